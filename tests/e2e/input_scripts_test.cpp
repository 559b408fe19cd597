// Small whole-game cases as input scripts (tests/e2e/*.script), played from a
// game saved at checkpoint 1 or 2: the playtest bot plays there once, into a
// store file that each case then copies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;

using Result = test::ProgramRun;

Result run(const std::string& args, const std::string& edition = "desktop") {
  return test::run_program("--headless --seed 1 --transcript --dump-store --edition " + edition + " " + args);
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const fs::path kDir = fs::temp_directory_path() / ("fd_scripts_" + std::to_string(::getpid()));

class InputScripts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::remove_all(kDir);
    fs::create_directories(kDir);
    // The bot's first stretch ends with checkpoint 1 stored (about 72 s of
    // game time); the lighter found stores checkpoint 2 (about 92 s).
    for (int checkpoint : {1, 2}) {
      const std::string file = "checkpoint" + std::to_string(checkpoint) + ".sqlite";
      const Result r = run("--store " + (kDir / file).string() + " --autoplay ending1 --max-seconds " +
                           (checkpoint == 1 ? "80" : "95"));
      saved_[checkpoint] = r.out.find(" store cek_point=" + std::to_string(checkpoint) + "\n") != std::string::npos;
    }
    // The whole of ending 3 (a few seconds) leaves checkpoint 3, the book read
    // and the fuses fitted: the lever and the co-worker's offer are next.
    const Result end = run("--store " + (kDir / "checkpoint3.sqlite").string() + " --autoplay ending3");
    saved_[3] = end.status == 0 && end.out.find(" store cek_point=3\n") != std::string::npos;
  }
  static void TearDownTestSuite() { fs::remove_all(kDir); }

  static fs::path saved_game(const std::string& name, int checkpoint = 1) {
    if (!saved_[checkpoint]) ADD_FAILURE() << "the bot did not reach checkpoint " << checkpoint;
    const fs::path store = kDir / (name + ".sqlite");
    fs::copy_file(kDir / ("checkpoint" + std::to_string(checkpoint) + ".sqlite"), store,
                  fs::copy_options::overwrite_existing);
    return store;
  }

  Result play(const std::string& script, const std::string& edition = "desktop", const std::string& more = "",
              int checkpoint = 1) {
    const std::string scene = edition == "touch" ? "Scene_fps_fix" : "scene_gamePC";
    return run("--store " + saved_game(script, checkpoint).string() + " --scene " + scene + " " + more +
                   " --script " + FD_SOURCE_DIR + "/tests/e2e/" + script + ".script",
               edition);
  }

  static bool saved_[4];
};
bool InputScripts::saved_[4] = {};

TEST_F(InputScripts, TheCrowbarDoesNotFitTheOpenFuseBox) {
  const Result r = play("refusal_notice");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, " notice *not match\n"), 1u) << r.out;
}

TEST_F(InputScripts, HoldingInteractActsOnTheFuseBoxOnce) {
  const Result r = play("fuse_box_press_guard");
  EXPECT_EQ(r.status, 0) << r.out;
  // Two seconds held, then a second press: two refusals, not one a frame.
  EXPECT_EQ(count(r.out, " notice *not match\n"), 2u) << r.out;
}

// The duct's crouch gate is checked in tests/scenes (CrouchGate): the duct is
// off the nav mesh, so walk_to cannot lead through it, and where the player
// ends up shows in no transcript line.

// From checkpoint 2 the baits are out: the one by the entrance puts the
// monster at its east mark, where it takes the player who goes there; the
// same walk south of the bait is safe. (The scripts walk with the W key, so
// they play the desktop edition; both editions share the bait volumes.)
TEST_F(InputScripts, TheEntranceBaitSendsTheMonsterToItsEastMark) {
  const Result baited = play("bait_volume", "desktop", "", 2);
  EXPECT_EQ(baited.status, 0) << baited.out;
  EXPECT_EQ(count(baited.out, " log kena playerr\n"), 1u) << baited.out;
  const Result round = play("bait_volume_skipped", "desktop", "", 2);
  EXPECT_EQ(round.status, 0) << round.out;
  EXPECT_EQ(count(round.out, " log kena playerr\n"), 0u) << round.out;
}

// A controller alone plays the touch edition's menus and its pause panel.
TEST(PadScripts, AControllerPlaysTheTouchMenusAndThePausePanel) {
  const Result r = run("--memory-store --script " + std::string(FD_SOURCE_DIR) + "/tests/e2e/pad_touch_menus.script",
                       "touch");
  EXPECT_EQ(r.status, 0) << r.out;
  const size_t game = r.out.find(" scene Scene_fps_fix\n");
  ASSERT_NE(game, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" scene main_menu\n", game), std::string::npos) << "MENU on the pause panel\n" << r.out;
}

bool stored(const Result& r, const std::string& key_value) {
  return r.out.find("\n" + key_value + "\n") != std::string::npos;
}

TEST_F(InputScripts, RestartBeginsTheStoryAgainInTheSameLanguage) {
  const Result r = play("restart", "desktop", "--lang id");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, " scene scene_gamePC\n"), 2u) << r.out;
  for (const char* kv : {"cek_point=0", "bahasa=1", "id_item_player_1=0", "id_interaksi_sakelar=0", "id_player=asd"})
    EXPECT_TRUE(stored(r, kv)) << kv << "\n" << r.out;
}

TEST_F(InputScripts, DeleteAllOnDesktopLeavesAnEmptyStoreAtTheMenu) {
  const Result r = play("delete_all_desktop");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" store (every key deleted)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" scene main_menu_PC\n"), std::string::npos) << r.out;
  EXPECT_FALSE(stored(r, "id_player=asd")) << r.out;
  EXPECT_EQ(r.out.find("\ncek_point="), std::string::npos) << r.out;
}

TEST_F(InputScripts, DeleteAllOnTouchHasTheSplashMakeTheStoreAgain) {
  const Result r = play("delete_all_touch", "touch");
  EXPECT_EQ(r.status, 0) << r.out;
  const size_t deleted = r.out.find(" store (every key deleted)\n");
  ASSERT_NE(deleted, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" scene splash_screen\n", deleted), std::string::npos) << r.out;
  for (const char* kv : {"id_player=asd", "cek_point=0", "bahasa=0", "id_item_player_1=0"})
    EXPECT_TRUE(stored(r, kv)) << kv << "\n" << r.out;
}

// The player's settings live in a file of their own: starting the story again
// or deleting every saved key leaves it as it was, even a hand-edited one, whose
// problem is told once on stderr and once in the transcript.
TEST_F(InputScripts, RestartAndDeleteAllLeaveThePlayersSettingsFileAlone) {
  const std::string edited = "{\"mouse_sensitivity\": 2, \"mouse_speed\": 3}";
  for (const char* script : {"restart", "delete_all_desktop"}) {
    SCOPED_TRACE(script);
    const fs::path config = kDir / (std::string(script) + "_settings.json");
    { std::ofstream(config) << edited; }
    const Result r = play(script, "desktop", "--config " + config.string());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(count(r.out, "first-day: settings file " + config.string()), 1u) << r.out;
    EXPECT_EQ(count(r.out, " log settings file " + config.string()), 1u) << r.out;
    std::ifstream in(config);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), edited);
  }
}

TEST_F(InputScripts, DeleteAllDeclinedKeepsTheStore) {
  const Result r = play("delete_all_declined");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find(" store (every key deleted)\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(" scene main_menu_PC\n"), std::string::npos) << r.out;
  EXPECT_TRUE(stored(r, "id_player=asd")) << r.out;
}

// Pressed while paused, GIVE UP does not wait for the player to resume.
TEST_F(InputScripts, GiveUpWhilePausedActsAtOnce) {
  const Result r = play("give_up_paused");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, " scene scene_gamePC\n"), 2u) << "the death reloads the scene\n" << r.out;
}

// The bot's menu part over a saved game: new game resets the progress and
// keeps the rating flags.
TEST_F(InputScripts, NewGameFromTheMenuResetsTheSavedProgress) {
  const Result r = run("--store " + saved_game("new_game").string() + " --autoplay ending1 --max-seconds 16");
  EXPECT_NE(r.out.find(" scene scene_gamePC\n"), std::string::npos) << r.out;
  for (const char* kv : {"cek_point=0", "id_item_player_1=0", "id_interaksi_sakelar=0", "id_player=asd"})
    EXPECT_TRUE(stored(r, kv)) << kv << "\n" << r.out;
}

}  // namespace

// The monster that comes for the co-worker passes a player who stands where
// the offer was made, in its view: it must neither chase nor catch them, so
// the game-over panel stays up instead of the scene reloading.
TEST_F(InputScripts, EndingTwoWatchedFromTheMonstersViewStaysOnItsPanel) {
  const Result r = play("ending2_watched", "desktop", "--max-seconds 45", 3);
  EXPECT_EQ(count(r.out, " ending 2\n"), 1u) << r.out;
  EXPECT_EQ(count(r.out, " log kena playerr\n"), 0u) << r.out;
  EXPECT_EQ(count(r.out, " scene scene_gamePC\n"), 1u) << r.out;
}
