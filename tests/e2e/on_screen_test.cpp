// What a player sees in the shipped game scenes of both editions: the
// game-over panel of each ending, the pause panel's buttons, and the speaker
// label beside the line it belongs to. The scene objects being active is not
// enough: each element must be visible and not covered on screen.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/sc_dialog.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_visibility.h"
#include "progress/sc_aksi_player.h"
#include "support/headless_game.h"

namespace {

struct Edition {
  const char* name;
  const char* scene;
};

class OnScreen : public ::testing::TestWithParam<Edition> {
 protected:
  void SetUp() override {
    game.engine.load_scene_now(GetParam().scene);
    game.run(0.5);
    dialog = scene().find_any("sc_dialog")->get<game::sc_dialog>();
    player = scene().find_any("Player")->get<game::sc_aksi_player>();
    ASSERT_TRUE(dialog && player);
  }
  engine::Scene& scene() { return *game.engine.scene(); }
  engine::GameObject& obj(const char* name) {
    engine::GameObject* o = scene().find_any(name);
    if (!o) ADD_FAILURE() << "no " << name;
    return *o;
  }
  engine::Vec2 screen() { return game.engine.service<engine::Input>()->screen_size(); }
  engine::Visibility seen(const char* name) { return engine::visibility_of(scene(), obj(name), screen()); }
  std::string text_of(const char* name) { return obj(name).get<engine::Label>()->text; }
  // A click at the element's centre reaches it.
  bool clickable(const char* name) {
    auto& ui = *scene().system<engine::UiSystem>();
    auto centre = ui.screen_center(obj(name));
    return centre && ui.target_at(*centre) == &obj(name);
  }
  void line(int id, int index) {
    dialog->id_dialog = id;
    dialog->dialog_ke = index;
    dialog->ini_dialognya();
  }

  test::HeadlessGame game;
  game::sc_dialog* dialog = nullptr;
  game::sc_aksi_player* player = nullptr;
};

// Each ending the way the story reaches it; then the panel's texts and its
// button are on screen, over the black panels that close the story.
TEST_P(OnScreen, EveryEndingShowsTheGameOverPanel) {
  for (int ending = 1; ending <= 3; ++ending) {
    SetUp();
    if (ending == 1) player->start_sequence(player->proses_munculkan_game_over1());
    if (ending == 2) line(56, 1);
    if (ending == 3) line(55, 18);
    game.run(ending == 3 ? 9.5 : 3.5);
    if (std::string(GetParam().name) == "touch") game.run(5.5);  // its button comes 5 s after the panel
    EXPECT_EQ(text_of("text_ending_ke"), "Ending " + std::to_string(ending) + "/3");
    for (const char* name : {"text_ending_ke", "Text_pesan_game_over", "tombol_game_over"}) {
      const auto v = seen(name);
      EXPECT_TRUE(v) << "ending " << ending << ": " << name << " " << v.why;
    }
    EXPECT_TRUE(clickable("tombol_game_over")) << "ending " << ending;
  }
}

// The ending music plays from the scene's start at volume 0 and, once the
// gong has struck, fades in over 5 s.
TEST_P(OnScreen, EndingMusicFadesInAfterTheGong) {
  auto* music = obj("audio_cc_Bagian_suara_ending_2").get<engine::AudioSource>();
  ASSERT_TRUE(music && music->clip);
  EXPECT_EQ(music->clip->name, "musik_ending");
  EXPECT_TRUE(music->is_playing() && music->loop);
  EXPECT_EQ(music->volume, 0.f) << "silent in play";
  line(56, 1);
  game.run(2.1);  // 1 s, the black panel's second, then the gong
  EXPECT_LT(music->volume, 0.2f);
  game.run(5.0);
  EXPECT_TRUE(music->is_playing());
  EXPECT_EQ(music->volume, 1.f);
}

TEST_P(OnScreen, PausePanelButtonsCanBeSeenAndClicked) {
  game.run(3.0);  // the scene has opened from black
  dialog->fungsi_tombol_pause();
  game.run(0.1);
  for (const char* name : {"tombol_lanjut_pause", "tombol_home", "tombol_restart", "tombol_delete", "tombol_mati"}) {
    const auto v = seen(name);
    EXPECT_TRUE(v) << name << " " << v.why;
    EXPECT_TRUE(clickable(name)) << name;
  }
}

// Desktop: mouse look holds the pointer; every panel that takes clicks frees
// it, and a click on CONTINUE brings play (and the locked pointer) back.
TEST_P(OnScreen, DesktopPointerIsFreeWhileAPanelTakesClicks) {
  if (std::string(GetParam().name) != "desktop") GTEST_SKIP() << "the touch edition has no pointer to lock";
  auto* input = game.engine.service<engine::Input>();
  game.run(3.0);
  EXPECT_TRUE(input->cursor_locked()) << "in play";
  dialog->fungsi_tombol_pause();
  game.run(0.1);
  EXPECT_FALSE(input->cursor_locked()) << "paused";
  auto centre = scene().system<engine::UiSystem>()->screen_center(obj("tombol_lanjut_pause"));
  ASSERT_TRUE(centre);
  input->move_mouse_to(*centre);
  input->press_mouse();
  game.run(0.05);
  input->release_mouse();
  game.run(0.05);
  EXPECT_FALSE(obj("Panel_pause").active_self()) << "CONTINUE clicked";
  EXPECT_TRUE(input->cursor_locked()) << "back in play";
  dialog->munculkan_panel_dialog(true);
  line(53, 9);  // the choice
  game.run(0.1);
  EXPECT_FALSE(input->cursor_locked()) << "choosing";
  SetUp();
  line(56, 1);
  game.run(3.0);
  EXPECT_FALSE(input->cursor_locked()) << "game over";
}

// Switching away mid-play pauses (the panel, a stopped clock, a free pointer
// on the desktop); coming back, a controller picks CONTINUE from the panel,
// in the touch edition too.
TEST_P(OnScreen, LosingTheWindowMidPlayPausesAndTheControllerContinues) {
  auto* input = game.engine.service<engine::Input>();
  game.run(3.0);
  ASSERT_FALSE(obj("Panel_pause").active_self());
  input->lose_focus();
  game.run(0.1);
  EXPECT_TRUE(obj("Panel_pause").active_in_hierarchy());
  EXPECT_EQ(game.engine.time().scale, 0.f);
  input->lose_focus();  // again while paused: still paused, not toggled back
  game.run(0.1);
  EXPECT_TRUE(obj("Panel_pause").active_in_hierarchy());
  const bool desktop = std::string(GetParam().name) == "desktop";
  if (desktop) {
    EXPECT_FALSE(input->cursor_locked());
  }
  input->gamepad().connect("test pad");
  for (int press = 1; press <= 2; ++press) {
    input->gamepad().press("a");
    game.run(0.05);
    input->gamepad().release("a");
    game.run(0.1);
    // The first press only shows the focus, on CONTINUE; the second presses it.
    EXPECT_EQ(obj("Panel_pause").active_self(), press == 1) << "press " << press;
  }
  EXPECT_EQ(game.engine.time().scale, 1.f);
  if (desktop) {
    EXPECT_TRUE(input->cursor_locked()) << "back in play";
  }
}

// The desktop's key hints name the controller's buttons while it is the
// device in use, and the keys again once a key is pressed.
TEST_P(OnScreen, KeyHintsFollowTheDeviceInUse) {
  if (std::string(GetParam().name) != "desktop") GTEST_SKIP() << "the touch edition's controls are on screen";
  auto* input = game.engine.service<engine::Input>();
  game.run(3.0);
  EXPECT_EQ(text_of("hint_0"), "E  INTERACT");
  input->gamepad().connect("test pad");
  input->gamepad().set_axis("rightx", 0.9f);  // turning the view
  game.run(0.1);
  EXPECT_EQ(text_of("hint_0"), "A  INTERACT");
  EXPECT_EQ(text_of("hint_4"), "Start  PAUSE");
  input->gamepad().set_axis("rightx", 0.f);
  input->press_key("w");
  game.run(0.1);
  input->release_key("w");
  EXPECT_EQ(text_of("hint_0"), "E  INTERACT");
  EXPECT_EQ(text_of("hint_4"), "ESC  PAUSE");
}

// The step after a conversation's last line (a choice, a closing that keeps
// the panel, the flash) must not leave the line under another speaker's name.
TEST_P(OnScreen, SpeakerLabelBelongsToTheLineOnScreen) {
  struct Last {
    int id, index;
    const char* speaker;
  };
  for (const Last& c : {Last{53, 8, "Senior:"}, Last{54, 6, "Senior:"}, Last{55, 17, "Mysterious man:"}}) {
    SetUp();
    line(c.id, c.index);
    dialog->munculkan_panel_dialog(true);
    const std::string said = dialog->str_dialog;
    game.run(2.0);
    ASSERT_EQ(text_of("Text_dialognya"), said);
    ASSERT_TRUE(seen("Text_nama_orang")) << seen("Text_nama_orang").why;
    ASSERT_TRUE(seen("bg_dialog")) << seen("bg_dialog").why;
    EXPECT_EQ(text_of("Text_nama_orang"), c.speaker);
    line(c.id, c.index + 1);
    game.run(0.2);
    const bool label_seen = seen("Text_nama_orang").visible;
    if (seen("Text_dialognya") && text_of("Text_dialognya") == said)
      EXPECT_EQ(text_of("Text_nama_orang"), c.speaker) << c.id << "," << c.index + 1;
    else
      EXPECT_FALSE(label_seen) << c.id << "," << c.index + 1 << ": a name with no line, " << text_of("Text_nama_orang");
  }
}

// A task longer than the banner's first size widens it, then wraps into it.
TEST_P(OnScreen, TaskBannerGrowsWithItsText) {
  game.store->set_int("bahasa", 1);
  auto& ui = *scene().system<engine::UiSystem>();
  for (const char* task : {"Cari kotak pembuka pintu manual", "Pakai linggis untuk membuka kotak", "Talk to senior"}) {
    dialog->munculkan_task(true, task, 2);
    game.run(0.05);
    auto* label = obj("Text_task").get<engine::Label>();
    const engine::UiNode* node = nullptr;
    for (const auto& n : ui.nodes())
      if (n.object == &obj("Text_task")) node = &n;
    ASSERT_TRUE(node) << task;
    EXPECT_TRUE(engine::text_fits(*ui.default_font(false), *label, node->screen.size() / node->pixel_scale)) << task;
  }
}

// The language and checkpoint labels are the developer's: only --debug-hud shows them.
TEST(DebugLabels, HiddenInTheMenusAndTheGame) {
  for (const char* scene : {"main_menu", "main_menu_PC", "Scene_fps_fix", "scene_gamePC"}) {
    test::HeadlessGame game;
    game.engine.load_scene_now(scene);
    game.run(0.5);
    engine::GameObject* label = game.engine.scene()->find_any("text_test");
    ASSERT_TRUE(label) << scene;
    EXPECT_FALSE(label->get<engine::Label>()->text.empty()) << scene << ": still written";
    EXPECT_FALSE(engine::visibility_of(*game.engine.scene(), *label, {1280.f, 720.f})) << scene;
  }
}

// Our own captions (the ones the controllers write are tested with them)
// follow the stored language; a language picked on the menu applies at once.
TEST(OwnTexts, FollowTheLanguage) {
  struct Text {
    const char* scene;
    const char* object;
    const char* english;
    const char* indonesian;
  };
  const Text texts[] = {
      {"main_menu_PC", "teks_link_1", "RATE", "NILAI"},
      {"main_menu_PC", "teks_link_3", "DONATE", "DONASI"},
      {"main_menu_PC", "Image_tarsimbelo", "the First Day team", "tim First Day"},
      {"main_menu_PC", "teks_enter_continue", "Press Enter to continue", "Tekan Enter untuk lanjut"},
      {"main_menu", "teks_enter_continue", "Tap to continue", "Ketuk untuk lanjut"},
      {"main_menu", "teks_rating", "Enjoyed the game? Rate us!", "Suka permainannya? Beri kami nilai!"},
      {"scene_gamePC", "judul_pause", "PAUSE", "JEDA"},
      {"scene_gamePC", "tombol_delete_teks", "DELETE ALL DATA", "HAPUS SEMUA DATA"},
      {"scene_gamePC", "hint_0", "E  INTERACT", "E  INTERAKSI"},
      {"Scene_fps_fix", "tombol_lanjut_pause_teks", "CONTINUE", "LANJUTKAN"},
      {"Scene_fps_fix", "tombol_mati_teks", "GIVE UP", "MENYERAH"},
      {"Scene_fps_fix", "teks_cekpoint", "CHECKPOINT", "TITIK SIMPAN"},
      {"Scene_fps_fix", "tombol_tidak_hapus_teks", "NO", "TIDAK"},
  };
  for (int bahasa : {0, 1}) {
    for (const Text& t : texts) {
      test::HeadlessGame game;
      game.store->set_int("bahasa", bahasa);
      game.engine.load_scene_now(t.scene);
      game.run(0.1);
      engine::GameObject* o = game.engine.scene()->find_any(t.object);
      ASSERT_TRUE(o) << t.scene << " " << t.object;
      for (engine::GameObject* p = o; p; p = p->parent()) p->set_active(true);  // as when its panel is shown
      game.run(0.05);
      EXPECT_EQ(o->get<engine::Label>()->text, bahasa ? t.indonesian : t.english) << t.scene << " " << t.object;
      game.store->set_int("bahasa", 1 - bahasa);  // as the menu's language buttons do
      game.run(0.05);
      EXPECT_EQ(o->get<engine::Label>()->text, bahasa ? t.english : t.indonesian) << t.scene << " " << t.object;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, OnScreen,
                         ::testing::Values(Edition{"desktop", "scene_gamePC"}, Edition{"touch", "Scene_fps_fix"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
