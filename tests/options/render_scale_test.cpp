// Render scale in a real window: the 3D picture is drawn with fewer lines (the
// window's, or a pixelation's, at the chosen share) while the frame and its UI
// stay at the window's full size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/settings/player_settings.h"
#include "support/windowed_game.h"

namespace {

TEST(RenderScale, TheSceneIsDrawnAtTheChosenShareOfItsLinesAndTheFrameStaysWhole) {
  test::WindowedGame game;
  engine::Engine& e = game.engine;
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  try {
    game.open();
  } catch (const std::exception& err) {
    GTEST_SKIP() << "no GL 3.3 context (run under xvfb-run): " << err.what();
  }
  auto* renderer = e.service<engine::Renderer>();
  struct Case {
    const char* scene;
    const char* scale;
    int share;      // percent
    bool pixelated; // the game's look draws 240 lines
  };
  for (const Case c : {Case{"main_menu_PC", "100", 100, false}, Case{"main_menu_PC", "50", 50, false},
                       Case{"main_menu_PC", "70", 70, false}, Case{"scene_gamePC", "100", 100, true},
                       Case{"scene_gamePC", "50", 50, true}}) {
    SCOPED_TRACE(std::string(c.scene) + " at " + c.scale + " %");
    if (!e.scene() || e.scene()->name() != c.scene) e.load_scene_now(c.scene);
    ASSERT_EQ(settings.set("render_scale", c.scale), std::nullopt);
    for (int i = 0; i < 3; ++i) e.step(1.f / 60.f);
    // The window may be smaller than asked for on a small display.
    const engine::Vec2 window = renderer->window().size();
    const int lines = (c.pixelated ? 240 : static_cast<int>(window.y)) * c.share / 100;
    EXPECT_EQ(renderer->stats().scene_height, lines);
    EXPECT_NEAR(renderer->stats().scene_width, lines * window.x / window.y, 0.5f) << "the shape is kept";
    EXPECT_EQ(renderer->frame_size(), window) << "the frame and its UI are drawn at the window's size";
  }
}

}  // namespace
