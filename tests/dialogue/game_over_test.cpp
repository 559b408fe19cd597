// The game-over panel of the endings, its sounds, pause and the way home.
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "dialog_fixture.h"
#include "platform/audio/audio_source.h"

namespace {

using uji::DialogScene;

// Empty menu scenes, so going home can be followed to its end.
// Empty stand-ins for the menu scenes, in a folder of this test's own: tests
// run side by side and must not read each other's half-written files.
std::string menu_scenes() {
  // The process id keeps test programs running at the same time apart, and the counter keeps calls
  // within one process apart, so a second call does not reuse the first one's folder.
  static int made = 0;
  const auto folder = std::filesystem::path(::testing::TempDir()) /
                      ("fd_dialog_menus_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
  std::filesystem::create_directories(folder);
  // Both names are needed because the touch edition goes home to main_menu and the desktop edition
  // to main_menu_PC. Each temporary stream closes at the end of its statement, so both files are
  // complete before the folder is handed out.
  for (const char* name : {"main_menu", "main_menu_PC"})
    std::ofstream(folder / (std::string(name) + ".json")) << R"({"objects": []})";
  return folder.string();
}

struct Timing {
  bool desktop;
  int wait_black;     // seconds before the black panel (the ending's durasi1)
  int ending;         // 1 kadavirma, 2 hit him, 3 the agent
};

// Ending 1 is called directly, while 2 and 3 are reached by playing dialogues 56 and 55 through.
// The caller's timetable counts from the return of this function.
void run_ending(DialogScene& t, int ending) {
  if (ending == 1) t.d->munculkan_game_over_1();
  if (ending == 2) t.play_through(56);
  if (ending == 3) t.play_through(55);
}

TEST(GameOver, PanelsAppearOnTheEditionsTimetable) {
  for (const Timing c : {Timing{false, 1, 1}, Timing{false, 1, 2}, Timing{false, 7, 3}, Timing{true, 1, 1},
                         Timing{true, 7, 3}}) {
    SCOPED_TRACE((c.desktop ? "desktop ending " : "touch ending ") + std::to_string(c.ending));
    DialogScene t({c.desktop, false});
    t.wake();
    // Must follow wake(), which hides this button. Turning it on here makes the later check prove
    // that touch hides it, not that it was off all along.
    t.d->tombol_game_over->set_active(true);
    run_ending(t, c.ending);
    EXPECT_EQ(t.store().get_int("munculkan_rate_us"), 1) << "written at once";
    EXPECT_EQ(t.d->text_ending_ke->text, "Ending " + std::to_string(c.ending) + "/3");
    EXPECT_EQ(t.d->tombol_game_over->active_self(), c.desktop) << "touch hides the button first";

    // Checks sit just before and after each due time. With wait_black 1 they fall at 0.95, 1.05,
    // 2.05, 6.95 and 7.15 s: black panel at 1 s, game-over panel at 2 s, touch button at 7 s.
    t.step_seconds(c.wait_black - 0.05);
    EXPECT_FALSE(t.d->Panel_hitam_aja->active_self());
    t.step_seconds(0.1);
    EXPECT_TRUE(t.d->Panel_hitam_aja->active_self());
    EXPECT_FALSE(t.d->Panel_game_over->active_self());

    t.step_seconds(1.0);
    EXPECT_TRUE(t.d->Panel_game_over->active_self());
    EXPECT_EQ(t.d->anim_cc_game_over->get_int("aksi"), 1);
    EXPECT_EQ(t.transcript("ending"), std::vector<std::string>{std::to_string(c.ending)});
    EXPECT_EQ(t.d->sudah_game_over, c.desktop);
    EXPECT_EQ(t.d->tombol_game_over->active_self(), c.desktop) << "desktop: with the panel";

    t.step_seconds(4.9);
    EXPECT_EQ(t.d->tombol_game_over->active_self(), c.desktop);
    t.step_seconds(0.2);
    EXPECT_TRUE(t.d->tombol_game_over->active_self()) << "touch: 5 s after the panel";
  }
}

TEST(GameOver, EndingOneSentenceInBothLanguages) {
  for (bool indonesian : {false, true}) {
    DialogScene t({false, indonesian});
    t.wake();
    t.d->munculkan_game_over_1();
    EXPECT_EQ(t.d->Text_pesan_game_over->text,
              indonesian ? "\"Efek 2 tahun menganggur\"" : "\"Effect 2 year being jobless\"");
  }
}

TEST(GameOver, EndingMusicFadesInOverFiveSecondsFromSilence) {
  DialogScene t;
  t.wake();
  auto* music = &t.obj("ending_music")->add<engine::AudioSource>();
  music->volume = 0.f;
  t.d->audio_cc_Bagian_suara_ending_2 = music;
  t.d->efek_suara_ending();
  // The fade rises by 0.2 a second, so 2.5 s gives 0.5. At 4.95 s it is still about 0.99, and at
  // 5.05 s it must have stopped at exactly 1.
  t.step_seconds(2.5);
  EXPECT_NEAR(music->volume, 0.5f, 0.02f);
  t.step_seconds(2.45);
  EXPECT_LT(music->volume, 1.f);
  t.step_seconds(0.1);
  EXPECT_EQ(music->volume, 1.f) << "ends exactly at full volume";

  music->volume = 0.8f;  // starts from wherever it stands
  t.d->efek_suara_ending();
  // The rate stays 0.2 a second, so the missing 0.2 takes one second. A fade that spread the
  // remainder over five seconds would only have reached 0.84.
  t.step_seconds(1.0);
  EXPECT_EQ(music->volume, 1.f);
}

TEST(Pause, HomeLeavesTheMenuRunningAtNormalSpeed) {
  for (bool desktop : {false, true}) {
    DialogScene t({desktop, false});
    t.wake();
    t.d->fungsi_tombol_pause();
    EXPECT_EQ(t.e.time().scale, 0.f);
    EXPECT_EQ(t.d->dlm_mode_pause, desktop);
    // Set before going home, so that the menu's name leads to the empty scenes. Pausing has put
    // the time scale at 0, and a menu entered without restoring it to 1 would stand still.
    t.e.set_scene_folder(menu_scenes());
    t.d->fungsi_tombol_home();
    t.step();
    EXPECT_EQ(t.e.scene()->name(), desktop ? "main_menu_PC" : "main_menu");
    EXPECT_EQ(t.e.time().scale, 1.f);
  }
}

class DesktopKeys : public ::testing::Test {
 protected:
  void SetUp() override { t.wake(); }
  // Leaves the key down after its one frame, so a test can hold it by stepping on and must call
  // release() before pressing it anew.
  void press(const char* key) {
    t.input->press_key(key);
    t.step();
  }
  void release(const char* key) {
    t.input->release_key(key);
    t.step();
  }
  DialogScene t{{true, false}};
};

TEST_F(DesktopKeys, HoldingEscapeTogglesThePauseOnce) {
  press("escape");
  EXPECT_TRUE(t.d->Panel_pause->active_self());
  t.step(30);
  EXPECT_TRUE(t.d->dlm_mode_pause) << "still held: no second toggle";
  release("escape");
  press("escape");
  EXPECT_FALSE(t.d->dlm_mode_pause);
  EXPECT_EQ(t.e.time().scale, 1.f);
}

TEST_F(DesktopKeys, ReturnGoesHomeOnlyFromThePauseOrTheFinishedGameOver) {
  t.e.set_scene_folder(menu_scenes());
  press("return");
  EXPECT_EQ(t.e.scene()->name(), "scene_gamePC") << "Return alone does nothing";
  release("return");
  press("escape");
  press("return");
  EXPECT_EQ(t.e.scene()->name(), "main_menu_PC");
  EXPECT_EQ(t.e.time().scale, 1.f);
}

TEST_F(DesktopKeys, ReturnGoesHomeFromTheFinishedGameOver) {
  t.e.set_scene_folder(menu_scenes());
  t.d->munculkan_game_over_1();
  // Pressed once and kept down: the panel is due at 2 s, so the held key must do nothing at 1.9 s
  // and lead home by 2.1 s without a second press.
  t.input->press_key("return");
  t.step_seconds(1.9);
  EXPECT_EQ(t.e.scene()->name(), "scene_gamePC") << "not before the panel is complete";
  t.step_seconds(0.2);
  EXPECT_EQ(t.e.scene()->name(), "main_menu_PC");
}

}  // namespace
