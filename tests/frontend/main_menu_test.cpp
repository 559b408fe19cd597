/*
 * Plays the menu the way its buttons would and checks captions, visible panels, stored values and
 * scene switches in the touch and desktop editions. A test writes to the store first and then
 * enters the menu, because waking is when the menu reads language, rating and checkpoint state.
 * Entering again in the same test replaces the scene but keeps the store, which is how a later
 * visit is simulated. Timed tests step the start sequence through its title and prologue up to the
 * continue hint.
 */
#include "frontend/sc_main_menu.h"

#include "frontend/main_menu_texts.h"
#include "frontend_fixture.h"
#include "platform/anim/animator.h"
#include "platform/core/settings.h"
#include "platform/ui/label.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"

namespace {

using frontendtest::FrontendTest;

class MainMenuTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // Gives the store its first-run values, so each test changes only the keys it cares about.
    game::progress::create_on_first_run(*store);
  }

  // A menu scene with every reference the menu is wired to.
  game::sc_main_menu& enter_menu(bool desktop = false) {
    e.load_empty_scene(desktop ? "main_menu_PC" : "main_menu");
    auto& o = inactive_object("menu");
    auto& m = o.add<game::sc_main_menu>();
    // Set while the object is inactive, so the menu already knows its edition when it wakes.
    m.desktop = desktop;
    // Objects are created active, so one that a test later finds inactive was hidden by the menu.
    m.Button2x_utama = &object("Button2x_utama");
    m.Button2x_pilih_bahasa = &object("Button2x_pilih_bahasa");
    m.panel_rating = &object("panel_rating");
    m.Image_tarsimbelo = &object("Image_tarsimbelo");
    m.Button2x_donate = &object("Button2x_donate");
    m.Panel_prolog = &object("Panel_prolog");
    m.Text_enter_continue = &object("Text_enter_continue");
    // Each entry pairs the address of a menu field with an object name, and the loop puts a label
    // on that object and stores it in the field. Only the first entry has to spell out std::pair;
    // the braced ones take their type from it.
    for (auto [field, name] : {std::pair{&m.text_new_game, "text_new_game"}, {&m.text_load_game, "text_load_game"},
                               {&m.text_test, "text_test"}, {&m.text_pilih_bahasa, "text_pilih_bahasa"},
                               {&m.text_exit_game, "text_exit_game"}, {&m.text_inggris, "text_inggris"},
                               {&m.text_indonesia, "text_indonesia"}, {&m.text_back, "text_back"},
                               {&m.text_judul_prolog, "text_judul_prolog"}, {&m.text_isi_prolog, "text_isi_prolog"}})
      *field = &object(name).add<engine::Label>();
    m.anim_cc_panel_hitam = &object("anim_panel_hitam").add<engine::Animator>();
    m.anim_cc_text_game = &object("anim_text_game").add<engine::Animator>();
    m.anim_cc_rate_us = &object("anim_rate_us").add<engine::Animator>();
    m.anim_cc_panel_prolog = &object("anim_panel_prolog").add<engine::Animator>();
    o.set_active(true);
    menu = &m;
    return m;
  }
  // Must find hidden objects too: otherwise asking about a hidden panel would create a second,
  // active one. A name that doesn't exist is created, so a misspelt name reads as active and
  // empty.
  engine::GameObject& object(const std::string& name) {
    if (auto* o = e.scene()->find_any(name)) return *o;
    return e.scene()->create_object(name);
  }
  const std::string& text(const std::string& label) { return object(label).get<engine::Label>()->text; }
  // The object's own flag, whatever its parents are set to.
  bool active(const std::string& name) { return object(name).active_self(); }
  // Seconds from now until the continue hint shows.
  float seconds_until_continue_hint() {
    // Counts from 1 because the frame is stepped before the check. After almost 20 s it gives up
    // with -1, which no expected time comes near.
    for (int frames = 1; frames < 60 * 20; ++frames) {
      frame();
      if (active("Text_enter_continue")) return frames / 60.f;
    }
    return -1.f;
  }

  game::sc_main_menu* menu = nullptr;
};

TEST_F(MainMenuTest, CaptionsFollowTheStoredLanguageInBothEditions) {
  struct Case {
    bool desktop;
    int bahasa;
    const char* new_game;
    const char* load_game;
    const char* pilih_bahasa;
    const char* exit_game;
    const char* inggris;
    const char* indonesia;
    const char* back;
  };
  // The editions differ in the first caption only: "PLAY GAME" or "MAINKAN" on touch, "NEW GAME"
  // or "MAIN BARU" on desktop.
  const Case cases[] = {
      {false, 0, "PLAY GAME", "CONTINUE", "LANGUAGE", "EXIT GAME", "ENGLISH", "INDONESIAN", "BACK"},
      {false, 1, "MAINKAN", "LANJUTKAN", "BAHASA", "KELUAR", "INGGRIS", "INDONESIA", "KEMBALI"},
      {true, 0, "NEW GAME", "CONTINUE", "LANGUAGE", "EXIT GAME", "ENGLISH", "INDONESIAN", "BACK"},
      {true, 1, "MAIN BARU", "LANJUTKAN", "BAHASA", "KELUAR", "INGGRIS", "INDONESIA", "KEMBALI"},
  };
  for (const auto& c : cases) {
    store->set_int("bahasa", c.bahasa);
    enter_menu(c.desktop);
    const std::string where = std::string(c.desktop ? "desktop" : "touch") + " bahasa " + std::to_string(c.bahasa);
    EXPECT_EQ(text("text_new_game"), c.new_game) << where;
    EXPECT_EQ(text("text_load_game"), c.load_game) << where;
    EXPECT_EQ(text("text_pilih_bahasa"), c.pilih_bahasa) << where;
    EXPECT_EQ(text("text_exit_game"), c.exit_game) << where;
    EXPECT_EQ(text("text_inggris"), c.inggris) << where;
    EXPECT_EQ(text("text_indonesia"), c.indonesia) << where;
    EXPECT_EQ(text("text_back"), c.back) << where;
    EXPECT_EQ(text("text_test"), "bahasa:" + std::to_string(c.bahasa)) << where;
  }
}

TEST_F(MainMenuTest, AnUnknownLanguageValueLeavesTheCaptionsAlone) {
  // Neither 0 nor 1, so no caption set applies and the labels keep the empty text they were made
  // with. The number itself is still shown in text_test.
  store->set_int("bahasa", 7);
  enter_menu();
  EXPECT_EQ(text("text_new_game"), "");
  EXPECT_EQ(text("text_test"), "bahasa:7");
}

TEST_F(MainMenuTest, StartsWithTheMainButtonsOnly) {
  enter_menu();
  EXPECT_FALSE(active("Text_enter_continue"));
  EXPECT_FALSE(active("Panel_prolog"));
  EXPECT_FALSE(active("Button2x_pilih_bahasa"));
}

TEST_F(MainMenuTest, ChoosingIndonesianStoresItAndSwitchesAtOnce) {
  enter_menu();
  menu->fungsi_tombol_pilih_bahasa();
  EXPECT_TRUE(active("Button2x_pilih_bahasa"));
  EXPECT_FALSE(active("Button2x_utama"));
  // One press has three effects: it stores the choice, rewrites the captions and goes back to the
  // main buttons.
  menu->fungsi_tombol_bahasa_indonesia();
  EXPECT_EQ(store->get_int("bahasa"), 1);
  EXPECT_EQ(text("text_new_game"), "MAINKAN");
  EXPECT_FALSE(active("Button2x_pilih_bahasa"));
  EXPECT_TRUE(active("Button2x_utama"));
  menu->fungsi_tombol_bahasa_inggris();
  EXPECT_EQ(store->get_int("bahasa"), 0);
  EXPECT_EQ(text("text_new_game"), "PLAY GAME");
}

TEST_F(MainMenuTest, NewGameResetsTheStoryButKeepsLanguageAndRatingFlags) {
  // Every story key gets a value other than 0, so each 0 found later was written by the reset.
  for (auto key : game::progress::kStoryKeys) store->set_int(key, 2);
  store->set_int("bahasa", 1);
  store->set_int("munculkan_rate_us", 1);
  store->set_int("sudah_rate_us", 1);
  // The advertising counter is not part of the story either and has to keep its 4.
  store->set_int("jumlah_iklan_inter", 4);
  enter_menu();
  menu->fungsi_tombol_new_game();
  for (auto key : game::progress::kStoryKeys) EXPECT_EQ(store->get_int(key), 0) << key;
  EXPECT_EQ(store->get_int("bahasa"), 1);
  EXPECT_EQ(store->get_int("munculkan_rate_us"), 1);
  EXPECT_EQ(store->get_int("sudah_rate_us"), 1);
  EXPECT_EQ(store->get_int("jumlah_iklan_inter"), 4);
  EXPECT_EQ(store->get_text("id_player"), "asd");
}

TEST_F(MainMenuTest, NewGameShowsTheTitleThenThePrologueForFiveSeconds) {
  // Left in place, this checkpoint would shorten the prologue to 2.5 s. The 5 s expected below
  // show that the reset happens before the duration is chosen.
  store->set_int("cek_point", 2);  // reset by the new game
  enter_menu();
  menu->fungsi_tombol_new_game();
  EXPECT_FALSE(active("Button2x_utama"));
  EXPECT_FALSE(active("Image_tarsimbelo"));
  EXPECT_FALSE(active("Button2x_donate"));
  // 63 frames, just past the first mark. The checks fall at 1.05, 2.55 and 4.05 s: the black panel
  // has started, then the title, then the prologue is up.
  run_for(1.05f);
  EXPECT_EQ(game::progress::aksi(object("anim_panel_hitam").get<engine::Animator>()), 1);
  EXPECT_EQ(game::progress::aksi(object("anim_text_game").get<engine::Animator>()), 0);
  run_for(1.5f);
  EXPECT_EQ(game::progress::aksi(object("anim_text_game").get<engine::Animator>()), 1);
  EXPECT_FALSE(active("Panel_prolog"));
  run_for(1.5f);
  EXPECT_TRUE(active("Panel_prolog"));
  EXPECT_EQ(text("text_judul_prolog"), "Prologue");
  EXPECT_EQ(text("text_isi_prolog"), game::menu_texts::prologue_text(false));
  EXPECT_FLOAT_EQ(menu->durasi, 5.f);
  // 4.05 s have passed already. The prologue opens at about 4 s and lasts 5, so the hint is due at
  // 9 s, give or take two frames.
  EXPECT_NEAR(4.05f + seconds_until_continue_hint(), 9.f, 2 / 60.f);
}

TEST_F(MainMenuTest, ContinueEntersTheGameSceneOfItsEditionAndKeepsTheStore) {
  struct Case {
    bool desktop;
    const char* game_scene;
  };
  // Values other than the defaults, so that a reset by the continue button would show up in the
  // dump.
  store->set_int("cek_point", 3);
  store->set_int("bekuan_es_1", 1);
  for (const Case c : {Case{false, "Scene_fps_fix"}, Case{true, "scene_gamePC"}}) {
    enter_menu(c.desktop);
    // Taken after the menu has opened, so only what the button changes can make a difference.
    const auto before = store->dump();
    menu->fungsi_tombol_load_game();
    // The button only asks for the scene; the switch takes place while the next frame is stepped.
    frame();
    EXPECT_EQ(scene_name(), c.game_scene);
    EXPECT_EQ(store->dump(), before);
  }
}

TEST_F(MainMenuTest, AStoredCheckpointShortensThePrologueToTwoAndAHalfSeconds) {
  store->set_int("cek_point", 2);
  store->set_int("bahasa", 1);
  enter_menu();
  // The new-game button would set the checkpoint back to 0 and bring the 5 s prologue, so the
  // sequence is started directly.
  menu->start_sequence(menu->proses_start_game());  // the start without the new-game reset
  // The same 4 s of lead-in as in a new game, then 2.5 s of prologue: 6.5 s.
  EXPECT_NEAR(seconds_until_continue_hint(), 4.f + 2.5f, 2 / 60.f);
  EXPECT_EQ(text("text_judul_prolog"), "Prolog");
  EXPECT_EQ(text("text_isi_prolog"), game::menu_texts::prologue_text(true));
}

TEST_F(MainMenuTest, TouchPrologueButtonEntersTheGame) {
  enter_menu();
  menu->fungsi_tombol_new_game();
  // A little past the 9 s at which the hint appears.
  run_for(9.1f);
  menu->fungsi_tombol_lanjut();
  // The panel closes within the call, while the scene changes a frame later.
  EXPECT_FALSE(active("Panel_prolog"));
  frame();
  EXPECT_EQ(scene_name(), "Scene_fps_fix");
}

TEST_F(MainMenuTest, DesktopReturnEntersTheGameOnlyOnceTheHintShows) {
  enter_menu(true);
  menu->fungsi_tombol_new_game();
  // In the middle of the prologue, which runs from about 4 to 9 s.
  run_for(5.f);
  input->press_key("return");
  frame();
  // Released again, so that the later press counts as a new one.
  input->release_key("return");
  frame();
  EXPECT_EQ(scene_name(), "main_menu_PC") << "Return is ignored during the prologue";
  // With the two frames above, this makes about 9.13 s, just after the hint and the flag that lets
  // Return through.
  run_for(4.1f);
  EXPECT_TRUE(menu->bs_lanjut);
  input->press_key("Return");
  frame();
  EXPECT_EQ(scene_name(), "scene_gamePC");
}

TEST_F(MainMenuTest, RatingPanelShowsOnlyAfterAnEndingUntilRated) {
  struct Case {
    int munculkan, sudah;
    bool shown;
  };
  // Of the four combinations, only "to be shown" with "not yet rated" opens the panel; a stored
  // rating outweighs the request.
  for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{0, 1, false}}) {
    store->set_int("munculkan_rate_us", c.munculkan);
    store->set_int("sudah_rate_us", c.sudah);
    enter_menu();
    EXPECT_EQ(active("panel_rating"), c.shown) << c.munculkan << c.sudah;
    EXPECT_EQ(game::progress::aksi(object("anim_rate_us").get<engine::Animator>()), c.shown ? 1 : 0);
  }
}

TEST_F(MainMenuTest, LaterHidesTheRatingPanelOnlyUntilTheNextVisit) {
  store->set_int("munculkan_rate_us", 1);
  enter_menu();
  menu->fungsi_tombol_later_rate_us();
  EXPECT_FALSE(active("panel_rating"));
  // Nothing is stored for "later", which is why the next visit shows the panel again.
  EXPECT_EQ(store->get_int("sudah_rate_us"), 0);
  enter_menu();
  EXPECT_TRUE(active("panel_rating"));
}

TEST_F(MainMenuTest, RatingStoresTheAnswerAndOpensTheStorePage) {
  e.settings().set("app_id", "com.example.firstday");
  // The {app_id} part is filled in from the setting above, giving the address that ends in
  // id=com.example.firstday.
  e.settings().set("rating_page", "https://store.example.com/details?id={app_id}");
  store->set_int("munculkan_rate_us", 1);
  enter_menu();
  menu->fungsi_tombol_rate_us();
  EXPECT_EQ(store->get_int("sudah_rate_us"), 1);
  EXPECT_FALSE(active("panel_rating"));
  EXPECT_TRUE(logged("log", "open link https://store.example.com/details?id=com.example.firstday"));
  // The request flag is still 1 on this second visit, so it is the stored answer that keeps the
  // panel hidden.
  enter_menu();
  EXPECT_FALSE(active("panel_rating"));
}

TEST_F(MainMenuTest, DesktopMenuLeavesTheRatingPanelAlone) {
  store->set_int("munculkan_rate_us", 1);
  enter_menu(true);
  // Still 0 although the stored flags would open the panel in the touch edition; the panel stays
  // active simply because it was created so.
  EXPECT_EQ(game::progress::aksi(object("anim_rate_us").get<engine::Animator>()), 0);
  EXPECT_TRUE(active("panel_rating")) << "neither shown nor hidden by the desktop menu";
}

TEST_F(MainMenuTest, LinksOpenTheirBuildSettingAddresses) {
  e.settings().set("link_store_page", "https://a.example/game");
  e.settings().set("link_donate_1", "https://b.example/maker");
  e.settings().set("link_donate_2", "https://c.example/maker");
  enter_menu();
  for (int id : {1, 2, 3, 4}) menu->OpenURL(id);
  int opened = 0;
  // A search limited to position 0 is a "starts with" test, so entries that merely contain the
  // words don't count.
  for (const auto& ev : e.transcript().events()) opened += ev.text.rfind("open link ", 0) == 0;
  EXPECT_EQ(opened, 3) << "id 4 only clicks";
  EXPECT_TRUE(logged("log", "open link https://b.example/maker"));
}

// The shipped build opens the project's own pages, never a placeholder host.
TEST(ShippedLinks, AreTheProjectsOwnPages) {
  // No engine or fixture is needed: the test reads the settings file in the source tree directly.
  engine::Settings settings;
  settings.load_file(std::string(FD_SOURCE_DIR) + "/assets/settings.json");
  for (const char* key : {"link_store_page", "link_donate_1", "link_donate_2", "rating_page"}) {
    const std::string url = settings.get(key);
    EXPECT_EQ(url.rfind("https://github.com/", 0), 0u) << key << " = " << url;
    EXPECT_EQ(url.find("example."), std::string::npos) << key << " = " << url;
  }
}

TEST_F(MainMenuTest, ExitQuits) {
  enter_menu();
  menu->fungsi_tombol_exit_game();
  // Quitting is only a request on the engine, which lets the test carry on and read it.
  EXPECT_TRUE(e.quit_requested());
}

}  // namespace
