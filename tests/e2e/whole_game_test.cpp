// Whole-game runs: the first-day executable played by its playtest bot
// (--autoplay) from the splash scene on, checked by its transcript and the
// store it leaves (--dump-store).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using Run = test::ProgramRun;

Run play(const std::string& args) {
  return test::run_program("--headless --memory-store --transcript --dump-store --seed 1 " + args);
}

// The transcript without its time stamps, so lines compare as the player saw them.
bool shows(const Run& r, const std::string& kind_and_text) {
  return r.out.find(" " + kind_and_text + "\n") != std::string::npos;
}

bool stored(const Run& r, const std::string& key_value) { return r.out.find("\n" + key_value + "\n") != std::string::npos; }

struct MenuCase {
  const char* edition;
  const char* lang;
  const char* game_scene;
  const char* first_line;
  const char* bahasa;
};

class MenuIntoGame : public ::testing::TestWithParam<MenuCase> {};

// Splash, the language buttons, new game, the prologue and its continue
// control, then the co-worker's first line in the chosen language.
TEST_P(MenuIntoGame, ReachesTheCoWorkersFirstLine) {
  const auto& c = GetParam();
  auto r = play(std::string("--autoplay ending1 --max-seconds 20 --edition ") + c.edition + " --lang " + c.lang);
  EXPECT_TRUE(shows(r, std::string("scene ") + c.game_scene)) << r.out;
  EXPECT_TRUE(shows(r, std::string("dialogue ") + c.first_line)) << r.out;
  EXPECT_TRUE(stored(r, std::string("bahasa=") + c.bahasa)) << r.out;
  EXPECT_TRUE(stored(r, "cek_point=0")) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Table, MenuIntoGame,
                         ::testing::Values(MenuCase{"desktop", "en", "scene_gamePC", "Me: Excuse me, Sir", "0"},
                                           MenuCase{"desktop", "id", "scene_gamePC", "Saya Permisi pak", "1"},
                                           MenuCase{"touch", "en", "Scene_fps_fix", "Me: Excuse me, Sir", "0"},
                                           MenuCase{"touch", "id", "Scene_fps_fix", "Saya Permisi pak", "1"}),
                         [](const auto& p) { return std::string(p.param.edition) + "_" + p.param.lang; });

// From the co-worker to the pried-open fuse box: every task banner in order
// and checkpoint 1 stored with the crowbar in slot 1.
TEST(WholeGame, FirstHalfReachesCheckpointOne) {
  auto r = play("--autoplay ending1 --max-seconds 80 --edition desktop");
  size_t at = 0;
  for (const char* line : {"task Find kadavirma", "dialogue Me: What is this ?", "task Go back to freezer door",
                           "dialogue Me: It's locked !", "task Find manual door opener",
                           "task Find a tool to open the box", "dialogue Me: What the f#uck !!!!",
                           "dialogue Me: This thing doesn't work", "task Find 3 fuses", "checkpoint 1"}) {
    const size_t next = r.out.find(std::string(" ") + line + "\n", at);
    ASSERT_NE(next, std::string::npos) << line << " (in order)\n" << r.out;
    at = next;
  }
  EXPECT_TRUE(stored(r, "cek_point=1")) << r.out;
  EXPECT_TRUE(stored(r, "id_item_player_1=1")) << r.out;
}

class Death : public ::testing::TestWithParam<const char*> {};

// The monster takes the player once checkpoint 2 is stored: the game scene
// loads again with the store untouched, the bot finds the player on
// checkpoint 2's mark with the stored items (it fails the run otherwise), and
// play goes on to ending 1.
TEST_P(Death, ResumesAtTheStoredCheckpointAndPlaysOn) {
  const std::string game_scene = std::string(GetParam()) == "touch" ? "Scene_fps_fix" : "scene_gamePC";
  auto r = play(std::string("--autoplay death --edition ") + GetParam());
  EXPECT_EQ(r.status, 0) << r.out;
  const size_t caught = r.out.find(" log kena playerr\n");
  ASSERT_NE(caught, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" log kena playerr\n", caught + 1), std::string::npos) << "caught twice\n" << r.out;
  const size_t reloaded = r.out.find(" scene " + game_scene + "\n", caught);
  ASSERT_NE(reloaded, std::string::npos) << "the scene did not load again\n" << r.out;
  // (The touch edition's game-over advertisement counts itself; that is no progress.)
  const std::string between = r.out.substr(caught, reloaded - caught);
  for (size_t at = between.find(" store "); at != std::string::npos; at = between.find(" store ", at + 1))
    EXPECT_EQ(between.compare(at, 20, " store jumlah_iklan_"), 0)
        << "the store changed between the death and the reload\n" << between;
  // What checkpoint 2 stored last before the death: the crowbar, the lighter and fuse 1.
  const std::string before = r.out.substr(0, caught);
  for (const char* kv : {"cek_point=2", "id_item_player_1=1", "id_item_player_2=2", "id_item_player_3=3"})
    EXPECT_NE(before.rfind(std::string(" store ") + kv + "\n"), std::string::npos) << kv << "\n" << before;
  EXPECT_TRUE(shows(r, "ending 1")) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Editions, Death, ::testing::Values("desktop", "touch"));

struct EndingCase {
  const char* route;
  const char* edition;
  const char* lang;
  const char* ending;
  const char* last_line;  // said only on the way to this ending
  bool read_book;
};

class Endings : public ::testing::TestWithParam<EndingCase> {};

// The whole story, from the splash scene to the ending's game-over panel.
TEST_P(Endings, FinishOnTheGameOverPanel) {
  const auto& c = GetParam();
  auto r = play(std::string("--autoplay ") + c.route + " --edition " + c.edition + " --lang " + c.lang);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(shows(r, std::string("ending ") + c.ending)) << r.out;
  EXPECT_TRUE(shows(r, std::string("dialogue ") + c.last_line)) << r.out;
  for (const char* checkpoint : {"checkpoint 1", "checkpoint 2", "checkpoint 4", "checkpoint 3"})
    EXPECT_TRUE(shows(r, checkpoint)) << checkpoint << "\n" << r.out;
  for (const char* kv : {"sakelar_yg_terpasang_1=1", "sakelar_yg_terpasang_2=1", "sakelar_yg_terpasang_3=1",
                         "buka_teralis_2=2", "munculkan_rate_us=1"})
    EXPECT_TRUE(stored(r, kv)) << kv << "\n" << r.out;
  EXPECT_TRUE(stored(r, std::string("bahasa=") + (std::string(c.lang) == "id" ? "1" : "0"))) << r.out;
  EXPECT_EQ(stored(r, "sudah_baca_buku=1"), c.read_book) << r.out;
  EXPECT_EQ(r.out.find(" log kena playerr\n"), std::string::npos) << "the monster took the player\n" << r.out;
}

constexpr const char* kEnding1 = "Me: Whatever. I'd better hurry up and do this job";
constexpr const char* kEnding2 = "Me: Enjoy your meal, you ugly monster";
constexpr const char* kEnding3 = "Mysterious man: Now I ask your attention. Pay attention to this device";

INSTANTIATE_TEST_SUITE_P(
    Table, Endings,
    ::testing::Values(EndingCase{"ending1", "desktop", "en", "1", kEnding1, false},
                      EndingCase{"ending2", "desktop", "en", "2", kEnding2, true},
                      EndingCase{"ending3", "desktop", "en", "3", kEnding3, true},
                      EndingCase{"ending1", "touch", "en", "1", kEnding1, false},
                      EndingCase{"ending2", "touch", "en", "2", kEnding2, true},
                      EndingCase{"ending3", "touch", "en", "3", kEnding3, true},
                      EndingCase{"ending3", "desktop", "id", "3",
                                 "Pria misterius: Sekarang saya minta perhatian dari kalian. Perhatikan alat ini baik-baik",
                                 true},
                      EndingCase{"ending1", "touch", "id", "1", "Saya Sebaiknya saya cepat-cepat mengerjakan tugas ini",
                                 false}),
    [](const auto& p) { return std::string(p.param.route) + "_" + p.param.edition + "_" + p.param.lang; });

// The output without the summary's wall-clock seconds, the one thing a machine changes.
std::string without_wall_time(std::string out) {
  const size_t wall = out.rfind(" s wall\n");
  if (wall == std::string::npos) return out;
  const size_t from = out.rfind(", ", wall);
  return out.erase(from, wall + 8 - from);
}

// The whole of ending 1, three times with the same seed: the same story to the letter.
TEST(WholeGame, SameSeedSameStoryThreeTimes) {
  const std::string args = "--autoplay ending1 --edition desktop";
  const std::string first = without_wall_time(play(args).out);
  ASSERT_NE(first.find(" ending 1\n"), std::string::npos) << first;
  for (int run = 2; run <= 3; ++run) EXPECT_EQ(without_wall_time(play(args).out), first) << "run " << run;
}

// Every autoplay run ends with one line saying how it went.
TEST(WholeGame, AutoplayEndsWithItsSummary) {
  auto r = play("--autoplay death --edition touch");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("\nautoplay: death touch seed 1: finished, 1 death (step "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" s of story, "), std::string::npos) << r.out;
}

struct PanelCase {
  const char* route;
  const char* edition;
  const char* lang;
  std::vector<std::string> lines;  // kind and text, in the order shown
};

class Panels : public ::testing::TestWithParam<PanelCase> {};

// What the player reads on the prologue, the book, the choice and the
// game-over panels reaches the transcript, in the language and edition shown,
// each event on one line (the prologue's paragraph break written as \n).
TEST_P(Panels, EveryPanelTextIsInTheTranscript) {
  const auto& c = GetParam();
  auto r = play(std::string("--autoplay ") + c.route + " --edition " + c.edition + " --lang " + c.lang);
  ASSERT_EQ(r.status, 0) << r.out;
  size_t at = 0;
  for (const auto& line : c.lines) {
    const size_t next = r.out.find(" " + line + "\n", at);
    ASSERT_NE(next, std::string::npos) << line << " (in order)\n" << r.out;
    at = next;
  }
}

const std::string kPrologueEnglish =
    "panel My name is John, I have been unemployed for more than 2 years. And a few months ago I became homeless. "
    "My family left me. No money, no family, and no hope. I have been cursed by the world\\n\\nUntil one day, I "
    "met a good person.He offered me a job. I was offered a job in a warehouse. Of course I gladly accepted it. And "
    "today is my first day of work";

INSTANTIATE_TEST_SUITE_P(
    Table, Panels,
    ::testing::Values(
        PanelCase{"ending2", "desktop", "en",
                  {"panel Prologue", kPrologueEnglish, "book Mantra to summon God", "book He finally came",
                   "book The God who brings happiness", "book Happiness requires sacrifices",
                   "book Need 7 human sacrifices",
                   "book The smiling can grant all wishes if His people are able to provide 7 human sacrifices",
                   "panel What you choose ?", "panel [Y] Join Them", "panel [N] Hit Him", "panel Ending 2/3",
                   "panel \"Don't f*ck with me !\"", "ending 2"}},
        PanelCase{"ending3", "touch", "id",
                  {"panel Prolog", "book Dia akhirnya datang", "panel Apa pilihanmu ?", "panel Ikut bergabung",
                   "panel Pukul dia", "panel Ending 3/3",
                   "panel \"Saya tidak mengingat apa-apa yang terjadi di hari itu\"", "ending 3"}},
        PanelCase{"ending1", "touch", "en",
                  {"panel Prologue", "panel Ending 1/3", "panel \"Effect 2 year being jobless\"", "ending 1"}}),
    [](const auto& p) { return std::string(p.param.route) + "_" + p.param.edition + "_" + p.param.lang; });

class SameDeath : public ::testing::TestWithParam<const char*> {};

// A death reloads the game scene in the background; with one seed the reload,
// and all that follows it, lands on the same frame in every headless run.
// (Up to a minute after the reload: enough to show it, short under sanitizers.)
TEST_P(SameDeath, TwiceWithOneSeedLineForLine) {
  const std::string args = std::string("--autoplay death --max-seconds 190 --edition ") + GetParam();
  const std::string first = without_wall_time(play(args).out);
  ASSERT_NE(first.find(" log kena playerr\n"), std::string::npos) << first;
  ASSERT_NE(first.find(" scene ", first.find(" log kena playerr\n")), std::string::npos)
      << "the game scene loaded again\n" << first;
  const std::string second = without_wall_time(play(args).out);
  std::istringstream a(first), b(second);
  std::string line_a, line_b;
  for (int line = 1; std::getline(a, line_a); ++line) {
    ASSERT_TRUE(std::getline(b, line_b)) << "the second run ended before line " << line << ": " << line_a;
    ASSERT_EQ(line_a, line_b) << "line " << line;
  }
  EXPECT_FALSE(std::getline(b, line_b)) << "the second run went on: " << line_b;
}

INSTANTIATE_TEST_SUITE_P(Editions, SameDeath, ::testing::Values("desktop", "touch"));

// A player's own settings file, written where the run can read it.
std::string settings_file(const std::string& name, const std::string& json) {
  const auto path = std::filesystem::temp_directory_path() / ("fd_bot_" + std::to_string(::getpid()) + "_" + name + ".json");
  std::ofstream(path) << json;
  return path.string();
}

struct SettingsCase {
  const char* name;
  const char* json;
  bool same_story;  // as with the default settings, line for line
};

class PlayersSettings : public ::testing::TestWithParam<SettingsCase> {};

// The bot plays with the player's settings as they are: the keys each action
// is bound to, and a view that turns the other way or slower.
TEST_P(PlayersSettings, StillFinishEndingOne) {
  const auto& c = GetParam();
  const std::string config = settings_file(c.name, c.json);
  auto r = play("--autoplay ending1 --edition desktop --config " + config);
  std::filesystem::remove(config);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(shows(r, "ending 1")) << r.out;
  EXPECT_EQ(r.out.find(" log kena playerr\n"), std::string::npos) << "the monster took the player\n" << r.out;
  EXPECT_EQ(r.out.find("settings file"), std::string::npos) << "the file has a problem\n" << r.out;
  if (c.same_story) {
    EXPECT_EQ(without_wall_time(r.out), without_wall_time(play("--autoplay ending1 --edition desktop").out));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayersSettings,
    ::testing::Values(
        SettingsCase{"every_key_rebound",
                     R"({"key_forward": "i", "key_back": "k", "key_left": "j", "key_right": "l",
                         "key_run": "right shift", "key_crouch": "right ctrl", "key_interact": "f",
                         "key_item_1": "7", "key_item_2": "8", "key_item_3": "9", "key_next": "g",
                         "key_pause": "p", "key_confirm": "h", "key_choice_yes": "u", "key_choice_no": "o"})",
                     true},
        SettingsCase{"look_inverted_and_slow", R"({"invert_y": true, "mouse_sensitivity": 0.2})", false}),
    [](const auto& p) { return std::string(p.param.name); });

// --config is read under --autoplay too: a problem in the file is told.
TEST(WholeGame, AutoplayReadsTheSettingsFileItIsGiven) {
  const std::string config = settings_file("problem", R"({"key_interact": "f", "mouse_speed": 3})");
  auto r = play("--autoplay ending1 --max-seconds 1 --edition desktop --config " + config);
  std::filesystem::remove(config);
  EXPECT_NE(r.out.find("first-day: settings file " + config + ": unknown option \"mouse_speed\""), std::string::npos)
      << r.out;
}

TEST(WholeGame, UnknownRouteIsRefused) {
  auto r = play("--autoplay ending9 --edition desktop");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("--autoplay: ending9"), std::string::npos) << r.out;
}

}  // namespace
