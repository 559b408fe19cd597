// The game scene drawn at the pixelation's own resolution looks as it did
// when the scene was drawn at the window's size and pixelated afterwards: the
// same fixed views are drawn both ways in one window and compared pixel by
// pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/modules.h"
#include "app/options.h"
#include "effects/sc_psx_shader.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"
#include "support/gl_driver_leaks.h"

namespace {

// The old way: the look's shader pixelates a full-size picture.
class FullSizePsx : public game::sc_psx_shader {
 public:
  int image_lines() const override { return 0; }
};

struct Difference {
  double mean = 0;     // mean absolute difference per channel, 0..255
  double changed = 0;  // share of pixels where a channel differs by more than 24
};

Difference compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  Difference d;
  size_t changed = 0;
  double sum = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int diff = std::abs(a[i + c] - b[i + c]);
      sum += diff;
      worst = std::max(worst, diff);
    }
    if (worst > 24) ++changed;
  }
  d.mean = sum / static_cast<double>(a.size() / 4 * 3);
  d.changed = static_cast<double>(changed) / static_cast<double>(a.size() / 4);
  return d;
}

TEST(PixelatedView, LowResolutionSceneMatchesThePixelatedFullSizeOne) {
  test::ignore_gl_driver_leaks();
  app::register_all_components();
  engine::Engine e;
  auto store = engine::Store::open_memory();
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  e.set_scene_folder(FD_SOURCE_DIR "/assets/scenes");
  e.set_store(store.get());
  game::progress::create_on_first_run(*store);
  e.edition = engine::Edition::desktop;
  e.headless = false;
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
  renderer->keep_frame = true;
  e.load_scene_now("scene_gamePC");
  for (int i = 0; i < 400; ++i) e.step(1.f / 60.f);  // past the fade from black
  e.set_time_scale(0.f);  // the views hold still while they are drawn twice

  engine::Scene& scene = *e.scene();
  engine::GameObject& camera = engine::Camera::main(scene)->object();
  auto* psx = camera.get<game::sc_psx_shader>();
  ASSERT_NE(psx, nullptr);
  auto& full = camera.add<FullSizePsx>();
  full.material = psx->material;
  engine::GameObject* player = scene.find("Player");
  ASSERT_NE(player, nullptr);

  for (const float yaw : {0.f, 150.f, 260.f}) {
    SCOPED_TRACE("view turned " + std::to_string(yaw));
    player->transform().set_euler_angles({0.f, yaw, 0.f});
    full.set_enabled(false);
    psx->set_enabled(true);
    e.step(1.f / 60.f);
    const auto low = renderer->read_frame();
    full.set_enabled(true);
    psx->set_enabled(false);
    e.step(1.f / 60.f);
    const auto reference = renderer->read_frame();
    // The yardstick: the same view with no pixelation at all.
    full.set_enabled(false);
    e.step(1.f / 60.f);
    const auto smooth = renderer->read_frame();
    const Difference d = compare(low, reference);
    EXPECT_LT(d.mean, 1.6);
    EXPECT_LT(d.changed, 0.01);
    EXPECT_LT(d.mean, compare(smooth, reference).mean * 0.6) << "nearer the old look than an unpixelated view";
  }
}

}  // namespace
