// Resizing the window: the view is drawn at the new size and the UI is laid
// out again for it, anchored elements following the edges they are anchored to.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_assets.h"
#include "platform/render/renderer.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_layout.h"
#include "support/gl_driver_leaks.h"

namespace {

// A 100 x 40 box held to the top-right corner.
const char* kCorner = R"({"objects": [
  {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "corner", "components": [
      {"type": "UiRect", "anchor_min": [1, 1], "anchor_max": [1, 1], "pivot": [1, 1], "size_delta": [100, 40]},
      {"type": "Image"}]}]}
]})";

TEST(WindowResize, TheViewAndTheUiFollowTheNewSize) {
  test::ignore_gl_driver_leaks();
  engine::register_ui_components(engine::component_registry());
  engine::Engine e;
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  engine::install_render_assets(e);
  engine::Renderer* renderer = nullptr;
  try {
    renderer = &engine::install_renderer(e, {.width = 320, .height = 240, .vsync = false});
  } catch (const std::exception& err) {
    GTEST_SKIP() << "no window (run under xvfb-run): " << err.what();
  }
  engine::Input& input = engine::install_sdl_input(e).input();
  engine::install_ui(e);
  e.load_scene_document(engine::parse_scene_text(kCorner, "corner.json", "corner"));
  const struct {
    int w, h;
  } sizes[] = {{480, 360}, {640, 200}, {320, 240}};
  for (const auto& s : sizes) {
    SDL_SetWindowSize(renderer->window().handle(), s.w, s.h);
    for (int i = 0; i < 30 && renderer->window().size() != engine::Vec2(s.w, s.h); ++i) {
      SDL_Delay(10);
      e.step(1.f / 60);
    }
    for (int i = 0; i < 3; ++i) e.step(1.f / 60);  // the resize event pumped, then a frame laid out with it
    const engine::Vec2 size = renderer->window().size();
    ASSERT_EQ(size, engine::Vec2(s.w, s.h)) << "the window manager refused the size";
    EXPECT_EQ(input.screen_size(), size) << s.w << "x" << s.h;
    EXPECT_EQ(renderer->frame_size(), size) << s.w << "x" << s.h;
    const auto corner = engine::screen_rect_of(*e.scene()->find_any("corner"), input.screen_size());
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->max.x, size.x, 0.5f) << s.w << "x" << s.h;
    EXPECT_NEAR(corner->max.y, size.y, 0.5f) << s.w << "x" << s.h;
  }
}

}  // namespace
