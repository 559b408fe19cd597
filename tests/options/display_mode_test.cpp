// The display mode and window size: F11 and Alt+Enter switch it, the window
// follows, and the next start opens the window as it was left.
#include <gtest/gtest.h>

#include <SDL.h>

#include "options/display_options.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/render_assets.h"
#include "platform/render/renderer.h"
#include "platform/settings/player_settings.h"
#include "support/gl_driver_leaks.h"

namespace {

TEST(DisplayMode, TheNextStartOpensTheWindowAsTheSettingsLeftIt) {
  engine::PlayerSettings settings;
  // These differ from the values a fresh settings object gives, except where noted by the checks
  // below, and each must be accepted by name and value.
  for (auto [name, value] : {std::pair{"display_mode", "fullscreen"}, {"window_width", "1600"}, {"window_height", "900"},
                             {"vsync", "off"}})
    ASSERT_EQ(settings.set(name, value), std::nullopt);
  // The title and the hidden flag have no setting here: they come in through the base options and
  // must survive the merge.
  const engine::WindowOptions w = game::window_options_for(settings, {.title = "t", .hidden = true});
  // The "fullscreen" mode sets both flags, as exclusive full screen is a kind of full screen.
  EXPECT_TRUE(w.fullscreen && w.exclusive_fullscreen && !w.vsync);
  EXPECT_EQ(w.width, 1600);
  EXPECT_EQ(w.height, 900);
  EXPECT_EQ(w.title, "t");
  EXPECT_TRUE(w.hidden);
  const engine::WindowOptions defaults = game::window_options_for(engine::PlayerSettings(), {});
  EXPECT_FALSE(defaults.fullscreen);
  EXPECT_EQ(defaults.width, engine::WindowOptions{}.width) << "the defaults open the window as before";
  EXPECT_EQ(defaults.height, engine::WindowOptions{}.height);
  EXPECT_EQ(defaults.vsync, engine::WindowOptions{}.vsync);
}

TEST(DisplayMode, F11AndAltEnterSwitchBetweenWindowedAndBorderlessAndTheWindowFollows) {
  test::ignore_gl_driver_leaks();
  engine::Engine e;
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  auto& input = e.services().add(std::make_unique<engine::Input>());
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  engine::install_render_assets(e);
  engine::Renderer* renderer = nullptr;
  try {
    // The window is hidden, and with vsync off the steps do not wait for the display.
    renderer = &engine::install_renderer(e, {.width = 320, .height = 240, .vsync = false, .hidden = true});
  } catch (const std::exception& err) {
    GTEST_SKIP() << "no window (run under xvfb-run): " << err.what();
  }
  game::install_display_options(e);
  e.load_empty_scene();
  // Holds all the keys together for one frame, which is what makes Alt+Enter a chord, then
  // releases them and steps again so that the next press starts fresh.
  auto press = [&](std::initializer_list<const char*> keys) {
    for (const char* k : keys) input.press_key(k);
    e.step(1.f / 60);
    for (const char* k : keys) input.release_key(k);
    e.step(1.f / 60);
  };
  // Asks SDL about the real window, not the settings. SDL's borderless desktop mode includes this
  // flag's bit, so the test holds for borderless as well as exclusive full screen.
  auto fullscreen = [&] { return (SDL_GetWindowFlags(renderer->window().handle()) & SDL_WINDOW_FULLSCREEN) != 0; };
  e.step(1.f / 60);
  EXPECT_FALSE(fullscreen());
  press({"f11"});
  EXPECT_EQ(settings.choice("display_mode"), "borderless");
  EXPECT_TRUE(fullscreen());
  press({"left alt", "return"});
  EXPECT_EQ(settings.choice("display_mode"), "windowed");
  EXPECT_FALSE(fullscreen());
  // The mode is windowed at this point, so a switch made by Enter alone would show up as
  // borderless.
  press({"return"});
  EXPECT_EQ(settings.choice("display_mode"), "windowed") << "Enter alone is not a switch";
}

}  // namespace
