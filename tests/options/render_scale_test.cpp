// Render scale in a real window: the 3D picture is drawn with fewer lines (the
// window's, or a pixelation's, at the chosen share) while the frame and its UI
// stay at the window's full size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/settings/player_settings.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"
#include "support/gl_driver_leaks.h"

namespace {

TEST(RenderScale, TheSceneIsDrawnAtTheChosenShareOfItsLinesAndTheFrameStaysWhole) {
  test::ignore_gl_driver_leaks();
  app::register_all_components();
  engine::Engine e;
  auto store = engine::Store::open_memory();
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  e.set_scene_folder(FD_SOURCE_DIR "/assets/scenes");
  e.set_store(store.get());
  game::progress::create_on_first_run(*store);
  e.edition = "desktop";
  e.headless = false;
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  engine::WindowOptions w;
  w.hidden = true;
  w.vsync = false;
  w.resizable = false;
  try {
    app::install_services(e, app::Options{}, true, w);
  } catch (const std::exception& err) {
    GTEST_SKIP() << "no GL 3.3 context (run under xvfb-run): " << err.what();
  }
  auto* renderer = e.service<engine::Renderer>();
  struct Case {
    const char* scene;
    const char* scale;
    int lines;
  };
  // The menu draws at the window's 720 lines, the game at its pixelation's 240.
  for (const Case c : {Case{"main_menu_PC", "100", 720}, Case{"main_menu_PC", "50", 360}, Case{"main_menu_PC", "70", 504},
                       Case{"scene_gamePC", "100", 240}, Case{"scene_gamePC", "50", 120}}) {
    SCOPED_TRACE(std::string(c.scene) + " at " + c.scale + " %");
    if (!e.scene() || e.scene()->name() != c.scene) e.load_scene_now(c.scene);
    ASSERT_EQ(settings.set("render_scale", c.scale), std::nullopt);
    for (int i = 0; i < 3; ++i) e.step(1.f / 60.f);
    EXPECT_EQ(renderer->stats().scene_height, c.lines);
    EXPECT_EQ(renderer->stats().scene_width, (c.lines * 1280 + 360) / 720);  // rounded, the shape kept
    EXPECT_EQ(renderer->frame_size(), engine::Vec2(1280, 720)) << "the UI is drawn at the window's size";
  }
}

}  // namespace
