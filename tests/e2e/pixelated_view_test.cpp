// The game scene drawn the fast ways looks as drawn the plain ways: at the
// pixelation's own resolution as when the scene was drawn at the window's
// size and pixelated afterwards, and with the still pieces merged by material
// as when each is drawn alone. The same fixed views are drawn both ways in
// one window and compared pixel by pixel.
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
#include "support/windowed_game.h"

namespace {

// The old way: the look's shader pixelates a full-size picture.
class FullSizePsx : public game::sc_psx_shader {
 public:
  int image_lines() const override { return 0; }
};

// The look drawn at its lines and enlarged by the frame's copy afterwards.
class CopyEnlargedPsx : public game::sc_psx_shader {
 public:
  bool enlarges_itself() const override { return false; }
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

// The desktop game scene in a hidden window, past its fade from black, with
// game time stopped so views hold still while they are drawn twice.
struct GameView {
  test::WindowedGame game;
  engine::Engine& e = game.engine;
  engine::Renderer* renderer = nullptr;

  // False without a GL context.
  bool open() {
    try {
      game.open();
    } catch (const std::exception&) {
      return false;
    }
    renderer = e.service<engine::Renderer>();
    renderer->keep_frame = true;
    e.load_scene_now("scene_gamePC");
    for (int i = 0; i < 400; ++i) e.step(1.f / 60.f);  // past the fade from black
    e.set_time_scale(0.f);
    return true;
  }
  std::vector<uint8_t> frame() {
    e.step(1.f / 60.f);
    return renderer->read_frame();
  }
};

TEST(PixelatedView, LowResolutionSceneMatchesThePixelatedFullSizeOne) {
  GameView view;
  if (!view.open()) GTEST_SKIP() << "no GL 3.3 context (run under xvfb-run)";
  engine::Engine& e = view.e;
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
    const auto low = view.frame();
    full.set_enabled(true);
    psx->set_enabled(false);
    const auto reference = view.frame();
    // The yardstick: the same view with no pixelation at all.
    full.set_enabled(false);
    const auto smooth = view.frame();
    const Difference d = compare(low, reference);
    EXPECT_LT(d.mean, 1.6);
    EXPECT_LT(d.changed, 0.01);
    EXPECT_LT(d.mean, compare(smooth, reference).mean * 0.6) << "nearer the old look than an unpixelated view";
  }
}

TEST(PixelatedView, MergedStillPiecesMatchThePiecesDrawnOneByOne) {
  GameView view;
  if (!view.open()) GTEST_SKIP() << "no GL 3.3 context (run under xvfb-run)";
  engine::GameObject* player = view.e.scene()->find("Player");
  ASSERT_NE(player, nullptr);
  for (const float yaw : {0.f, 90.f, 150.f, 260.f}) {
    SCOPED_TRACE("view turned " + std::to_string(yaw));
    player->transform().set_euler_angles({0.f, yaw, 0.f});
    view.renderer->batching = false;
    const auto alone = view.frame();
    const int alone_draws = view.renderer->stats().draw_calls;
    view.renderer->batching = true;
    const auto merged = view.frame();
    const Difference d = compare(merged, alone);
    EXPECT_LT(d.mean, 0.2);
    EXPECT_LT(d.changed, 0.001);
    EXPECT_LT(view.renderer->stats().draw_calls, alone_draws);
  }
}

// The look as the frame's last pass draws the window's picture itself: the
// same pixels as drawn at its lines and enlarged by a copy.
TEST(PixelatedView, PixelationThatEnlargesItselfMatchesTheCopiedEnlargement) {
  GameView view;
  if (!view.open()) GTEST_SKIP() << "no GL 3.3 context (run under xvfb-run)";
  engine::Scene& scene = *view.e.scene();
  engine::GameObject& camera = engine::Camera::main(scene)->object();
  auto* psx = camera.get<game::sc_psx_shader>();
  ASSERT_NE(psx, nullptr);
  auto& copied = camera.add<CopyEnlargedPsx>();
  copied.material = psx->material;
  engine::GameObject* player = scene.find("Player");
  ASSERT_NE(player, nullptr);
  for (const float yaw : {0.f, 150.f, 260.f}) {
    SCOPED_TRACE("view turned " + std::to_string(yaw));
    player->transform().set_euler_angles({0.f, yaw, 0.f});
    copied.set_enabled(false);
    psx->set_enabled(true);
    const auto itself = view.frame();
    copied.set_enabled(true);
    psx->set_enabled(false);
    const auto by_copy = view.frame();
    EXPECT_EQ(compare(itself, by_copy).mean, 0.0);
  }
  copied.set_enabled(false);
  psx->set_enabled(true);
}

}  // namespace
