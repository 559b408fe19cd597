/*
 * Checks what the splash screen does to the player's store at launch and which menu it hands over
 * to. Each test calls launch, which loads an empty scene named for the edition and activates an
 * object carrying the splash component; the tests then read the store or advance the clock. An
 * empty store gets its starting keys, while one already filled is left alone.
 */
#include "frontend/sc_splashscreen.h"

#include "frontend_fixture.h"
#include "progress/progress_keys.h"

namespace {

using frontendtest::FrontendTest;

class SplashTest : public FrontendTest {
 protected:
  void launch(bool desktop) {
    e.load_empty_scene(desktop ? "splash_screen_PC" : "splash_screen");
    auto& o = inactive_object("splash");
    // Set while the object is still inactive, so the edition is known before activation.
    o.add<game::sc_splashscreen>().desktop = desktop;
    o.set_active(true);
  }
};

TEST_F(SplashTest, FirstLaunchCreatesTheStoreInEnglish) {
  launch(false);
  EXPECT_EQ(store->get_text("id_player"), "asd");
  const auto stored = store->dump();
  EXPECT_EQ(stored.size(), 25u) << "the marker and 24 integer keys";
  for (const auto& [key, value] : stored) {
    if (key == "id_player") continue;
    EXPECT_EQ(value, "0") << key;
  }
  EXPECT_EQ(store->get_int("bahasa"), 0);
  for (const auto& [key, value] : stored) EXPECT_NE(key, "jumlah_iklan_inter") << "never created";
}

TEST_F(SplashTest, SecondLaunchWritesNothing) {
  game::progress::create_on_first_run(*store);
  store->set_int("bahasa", 1);
  store->set_int("cek_point", 3);
  int writes = 0;
  // Attached after the store is filled, so it counts only the writes made by the launch.
  store->set_observer([&](const engine::StoreEvent&) { ++writes; });
  launch(false);
  run_for(1.f);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(store->get_int("bahasa"), 1);
  EXPECT_EQ(store->get_int("cek_point"), 3);
}

TEST_F(SplashTest, MovesOnToTheMenuOfItsEditionAfterFiveSeconds) {
  struct Case {
    bool desktop;
    const char* menu;
  };
  for (const Case c : {Case{false, "main_menu"}, Case{true, "main_menu_PC"}}) {
    launch(c.desktop);
    run_for(4.9f);
    EXPECT_NE(scene_name(), c.menu) << "still showing the splash";
    run_for(0.2f);
    EXPECT_EQ(scene_name(), c.menu);
  }
}

}  // namespace
