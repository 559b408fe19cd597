// The options screen in the shipped scenes, headless: opened from the menu and
// from the pause panel, each kind of row changes its option and shows it in
// the player's language, the keyboard drives it through the menu actions, and
// a rebound key moves the action and every hint that names it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/dialog_actions.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/settings/player_settings.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "progress/sc_aksi_player.h"
#include "support/headless_game.h"

namespace {

struct OptionsGame : test::HeadlessGame {
  engine::PlayerSettings& settings = engine.services().add(std::make_unique<engine::PlayerSettings>());
  engine::Input& input = *engine.service<engine::Input>();

  void open(const std::string& scene, bool indonesian) {
    store->set_int("bahasa", indonesian ? 1 : 0);
    engine.load_scene_now(scene);
    run(0.5);
  }
  engine::GameObject& find(const std::string& name) {
    engine::GameObject* o = engine.scene()->find_any(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  void click(const std::string& name) {
    ASSERT_TRUE(engine.scene()->system<engine::UiSystem>()->press(find(name))) << name << " is not on screen";
    run(0.1);
  }
  void tap(const std::string& key) {
    input.press_key(key);
    run(0.05);
    input.release_key(key);
    run(0.05);
  }
  void pad_tap(const std::string& button) {
    input.gamepad().press(button);
    run(0.05);
    input.gamepad().release(button);
    run(0.05);
  }
  void pad_push(const std::string& axis, float value) {
    input.gamepad().set_axis(axis, value);
    run(0.05);
    input.gamepad().set_axis(axis, 0.f);
    run(0.05);
  }
  std::string text(const std::string& name) { return find(name).get<engine::Label>()->text; }
  // A label on a panel that is not up (the dialogue, the book, game over), as
  // it reads when its panel opens.
  std::string text_when_shown(const std::string& name) {
    std::vector<engine::GameObject*> opened;
    for (engine::GameObject* o = &find(name); o; o = o->parent())
      if (!o->active_self()) {
        o->set_active(true);
        opened.push_back(o);
      }
    run(0.05);
    const std::string t = text(name);
    for (engine::GameObject* o : opened) o->set_active(false);
    return t;
  }
  bool shown(const std::string& name) { return find(name).active_in_hierarchy(); }
  void pause_and_open_options() {
    tap("escape");
    ASSERT_TRUE(shown("Panel_pause"));
    click("tombol_opsi_pause");
  }
};

TEST(OptionsScreen, EachKindOfRowChangesItsOptionAndShowsItInThePlayersLanguage) {
  struct Case {
    const char* scene;
    bool indonesian;
    const char* tab;
    const char* button;
    const char* option;
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"main_menu_PC", false, "tab_bagian_tampilan", "opsi_field_of_view_tambah", "field_of_view", "65", "65\u00b0"},
      {"main_menu_PC", false, "tab_bagian_tampilan", "opsi_display_mode_kurang", "display_mode", "fullscreen", "FULL SCREEN"},
      {"main_menu_PC", true, "tab_bagian_tampilan", "opsi_reduce_effects_nilai", "reduce_effects", "on", "AKTIF"},
      {"main_menu_PC", false, "tab_bagian_suara", "opsi_music_volume_kurang", "music_volume", "0.9", "90 %"},
      {"main_menu_PC", false, "tab_bagian_kontrol", "opsi_mouse_sensitivity_tambah", "mouse_sensitivity", "1.1", "1.1\u00d7"},
      {"main_menu_PC", false, "tab_bagian_tampilan", "opsi_shadow_quality_kurang", "shadow_quality", "low", "LOW"},
      {"Scene_fps_fix", true, "tab_bagian_tampilan", "opsi_shadow_quality_tambah", "shadow_quality", "off", "MATI"},
      {"main_menu_PC", false, "tab_bagian_kontrol", "opsi_stick_sensitivity_tambah", "stick_sensitivity", "1.1", "1.1\u00d7"},
      {"main_menu", true, "tab_bagian_kontrol", "opsi_stick_invert_y_nilai", "stick_invert_y", "on", "AKTIF"},
      {"scene_gamePC", false, "tab_bagian_kontrol", "opsi_stick_dead_zone_kurang", "stick_dead_zone", "0.15", "15 %"},
      {"main_menu_PC", true, "tab_bagian_teks", "opsi_text_size_nilai", "text_size", "large", "BESAR"},
      {"main_menu", true, "tab_bagian_kontrol", "opsi_touch_stick_opacity_kurang", "touch_stick_opacity", "0.9", "90 %"},
      {"scene_gamePC", false, "tab_bagian_tampilan", "opsi_render_scale_kurang", "render_scale", "90", "90 %"},
      {"Scene_fps_fix", true, "tab_bagian_tampilan", "opsi_brightness_tambah", "brightness", "1.05", "105 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    OptionsGame g;
    g.open(c.scene, c.indonesian);
    const bool game = std::string(c.scene).rfind("main_menu", 0) != 0;
    if (game && std::string(c.scene) == "scene_gamePC") g.pause_and_open_options();
    else if (game) {
      g.click("tombol_pause");
      g.click("tombol_opsi_pause");
    } else {
      g.click("tombol_opsi");
    }
    ASSERT_TRUE(g.shown("Panel_opsi"));
    g.click(c.tab);
    g.click(c.button);
    EXPECT_EQ(g.settings.text(c.option), c.stored);
    const std::string row = std::string(c.button).substr(0, std::string(c.button).rfind('_'));
    EXPECT_EQ(g.text(row + "_nilai"), c.shown);
    g.click("tombol_kembali_opsi");
    EXPECT_FALSE(g.shown("Panel_opsi"));
    // Back where it was opened: a paused game stays paused.
    if (game) {
      EXPECT_TRUE(g.shown("Panel_pause"));
      EXPECT_EQ(g.engine.time().scale, 0.f);
    }
  }
}

TEST(OptionsScreen, TheMenuActionsMoveTheFocusStepTheRowsChangeSectionsAndClose) {
  OptionsGame g;
  g.open("main_menu_PC", false);
  g.click("tombol_opsi");
  // The focus starts on the first row (the display mode).
  g.tap("right");
  EXPECT_EQ(g.settings.choice("display_mode"), "borderless");
  for (int i = 0; i < 3; ++i) g.tap("down");  // vsync, render scale, field of view
  g.tap("right");
  g.tap("right");
  EXPECT_EQ(g.settings.number("field_of_view"), 70);
  g.tap("left");
  EXPECT_EQ(g.settings.number("field_of_view"), 65);
  g.tap("up");
  g.tap("return");  // render scale is a number: accept steps it up, at its top it stays
  EXPECT_EQ(g.settings.number("render_scale"), 100);
  for (int i = 0; i < 3; ++i) g.tap("up");  // vsync, display mode, the tabs
  g.tap("right");
  EXPECT_TRUE(g.shown("bagian_suara"));
  EXPECT_FALSE(g.shown("bagian_tampilan"));
  g.tap("down");
  g.tap("left");
  EXPECT_DOUBLE_EQ(g.settings.number("master_volume"), 0.9);
  g.tap("escape");
  EXPECT_FALSE(g.shown("Panel_opsi"));
  EXPECT_TRUE(g.shown("Button2x_utama"));
}

TEST(OptionsScreen, APadsLeftStickAndDPadMoveTheFocusAndStepTheRowsAsTheArrowsDo) {
  OptionsGame g;
  g.open("main_menu_PC", false);
  g.input.gamepad().connect("test pad");
  g.click("tombol_opsi");
  g.pad_push("leftx", 1.f);  // the display mode, one step however long the stick is held
  EXPECT_EQ(g.settings.choice("display_mode"), "borderless");
  g.pad_tap("dpright");
  EXPECT_EQ(g.settings.choice("display_mode"), "fullscreen");
  for (int i = 0; i < 3; ++i) g.pad_push("lefty", 1.f);  // pulled back: down to the field of view
  g.input.gamepad().set_axis("leftx", 0.9f);
  g.run(0.5);
  EXPECT_EQ(g.settings.number("field_of_view"), 65) << "held over: still one step";
  g.input.gamepad().set_axis("leftx", 0.f);
  g.run(0.05);
  g.pad_push("leftx", -1.f);
  EXPECT_EQ(g.settings.number("field_of_view"), 60);
  g.pad_push("lefty", -1.f);  // up to the render scale
  g.pad_push("leftx", -1.f);
  EXPECT_EQ(g.settings.number("render_scale"), 90);
  g.pad_push("leftx", 0.3f);  // not past half way
  EXPECT_EQ(g.settings.number("render_scale"), 90);
}

// The touch edition keeps its pause panel for fingers, but a controller's
// Start both opens and closes it.
TEST(OptionsScreen, TouchAPadsStartOpensAndClosesThePausePanel) {
  OptionsGame g;
  g.open("Scene_fps_fix", false);
  g.input.gamepad().connect("test pad");
  for (int i = 0; i < 2; ++i) {
    g.pad_tap("start");
    EXPECT_TRUE(g.shown("Panel_pause"));
    EXPECT_EQ(g.engine.time().scale, 0.f);
    g.pad_tap("start");
    EXPECT_FALSE(g.shown("Panel_pause"));
    EXPECT_EQ(g.engine.time().scale, 1.f);
  }
}

TEST(OptionsScreen, AReboundKeyMovesTheActionAndEveryHintShowsTheNewKey) {
  OptionsGame g;
  g.open("scene_gamePC", false);
  g.pause_and_open_options();
  g.click("tab_bagian_tombol");
  struct Case {
    const char* action;
    const char* key;
    std::vector<std::pair<const char*, const char*>> hints;  // object, text
  };
  const Case cases[] = {
      {"interact", "f", {{"hint_0", "F  INTERACT"}}},
      {"item_1", "z", {{"hint_3", "Z 2 3  ITEMS"}, {"kunci_slot_1", "Z"}}},
      {"next", "return", {{"hint_next", "ENTER"}, {"hint_next_buku", "ENTER"}}},
      {"confirm", "right shift", {{"hint_home", "[R SHIFT]"}, {"hint_game_over", "[R SHIFT]"}}},
      {"pause", "p", {{"hint_4", "P  PAUSE"}, {"hint_lanjut_pause", "[P]"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const std::string row = std::string("opsi_key_") + c.action;
    g.click(row + "_tombol");
    EXPECT_EQ(g.text(row + "_nilai"), "PRESS A KEY...");
    g.tap(c.key);
    EXPECT_EQ(g.settings.choice("key_" + std::string(c.action)), c.key);
    EXPECT_TRUE(g.shown("Panel_opsi")) << "the key was taken, not acted on";
    for (const auto& [hint, text] : c.hints) EXPECT_EQ(g.text_when_shown(hint), text) << hint;
  }
  // The game's own prompts name the bound keys too.
  auto* dialog = g.find("sc_dialog").get<game::sc_dialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->munculkan_panel_dialog(false);
  EXPECT_EQ(dialog->text_interact->text, "[F] Interact");
  g.click("opsi_key_choice_no_tombol");
  g.tap("h");
  game::naskah::tampilkan_pilihan_keyboard(*dialog);
  EXPECT_EQ(dialog->Text_join_them->text, "[Y] Join Them");
  EXPECT_EQ(dialog->Text_hit_him->text, "[H] Hit Him");
  // Put back as it was: no choice open.
  dialog->bg_dialog_pilihan->set_active(false);
  dialog->munculkan_panel_dialog(false);
  if (dialog->sc_Aksi_Player) dialog->sc_Aksi_Player->memilih_ending = false;
  // Escape while waiting keeps the key.
  g.click("opsi_key_run_tombol");
  g.tap("escape");
  EXPECT_EQ(g.settings.choice("key_run"), "left shift");
  EXPECT_TRUE(g.shown("Panel_opsi"));
  // A key bound twice is marked on both rows and named.
  g.click("opsi_key_crouch_tombol");
  g.tap("f");
  EXPECT_EQ(g.text("teks_peringatan_opsi"), "F does two things: CROUCH, INTERACT");
  g.click("opsi_key_crouch_tombol");
  g.tap("c");
  EXPECT_EQ(g.text("teks_peringatan_opsi"), "");

  // The moved pause: Escape closes the options screen, then continue, and
  // only the new key pauses the game.
  g.tap("escape");
  EXPECT_FALSE(g.shown("Panel_opsi"));
  EXPECT_TRUE(g.shown("Panel_pause"));
  g.click("tombol_lanjut_pause");
  EXPECT_FALSE(g.shown("Panel_pause"));
  g.tap("escape");
  EXPECT_FALSE(g.shown("Panel_pause"));
  g.tap("p");
  EXPECT_TRUE(g.shown("Panel_pause"));

  // Reset: every key and hint as it was.
  g.click("tombol_opsi_pause");
  g.click("tab_bagian_tombol");
  g.click("tombol_reset_opsi");
  EXPECT_EQ(g.settings.choice("key_pause"), "escape");
  EXPECT_EQ(g.text("hint_0"), "E  INTERACT");
  EXPECT_EQ(g.text("hint_lanjut_pause"), "[ESC]");
}

}  // namespace
