// Cameras, virtual cameras and shake, without a GL context.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/impulse_source.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "platform/render/virtual_camera.h"

namespace {

using engine::Vec3;

// Runs the camera code through a real engine and scene, with no drawing. Setup makes one camera
// tagged MainCamera. The tests then add virtual cameras or an impulse source, step the engine at
// 60 frames a second, and read the result from the main camera's transform or from the scene's
// director. A change to a virtual camera shows only after a step, so tests step before they check.
class CameraTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine::register_render_components(engine::component_registry());
    engine::install_render_assets(e);
    scene = &e.load_empty_scene();
    auto& o = scene->create_object("Main Camera");
    o.set_tag("MainCamera");
    main = &o.add<engine::Camera>();
  }
  engine::VirtualCamera& vcam(const std::string& name, int priority, Vec3 pos) {
    auto& o = scene->create_object(name);
    o.transform().set_position(pos);
    auto& v = o.add<engine::VirtualCamera>();
    v.priority = priority;
    return v;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.step(1.f / 60.f);
  }
  // Looked up through scene on each call, because one test swaps the scene midway and a kept
  // reference would belong to the old one.
  engine::CameraDirector& director() { return *scene->system<engine::CameraDirector>(); }
  engine::Engine e;
  engine::Scene* scene = nullptr;
  engine::Camera* main = nullptr;
};

TEST_F(CameraTest, MainIsTheTaggedCamera) {
  auto& other = scene->create_object("other");
  other.add<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(*scene), main);
  // An untagged camera is still active here, so null shows that it does not stand in for the
  // tagged one.
  main->object().set_active(false);
  EXPECT_EQ(engine::Camera::main(*scene), nullptr);
}

TEST_F(CameraTest, ScreenDirectionAndWorldToScreenAgree) {
  main->transform().set_position({1, 2, 3});
  main->transform().set_euler_angles({10, 30, 0});
  const engine::Vec2 screen{1280, 720};
  for (engine::Vec2 px : {engine::Vec2(640, 360), engine::Vec2(0, 0), engine::Vec2(1000, 100)}) {
    // The 7 units are arbitrary: points along one ray from the eye land on the same pixel.
    const Vec3 world = main->transform().position() + main->screen_direction(px, screen) * 7.f;
    const Vec3 back = main->world_to_screen(world, screen);
    EXPECT_NEAR(back.x, px.x, 0.01f);
    EXPECT_NEAR(back.y, px.y, 0.01f);
  }
  EXPECT_NEAR(glm::dot(main->screen_direction({640, 360}, screen), main->transform().forward()), 1.f, 1e-5f);
}

TEST_F(CameraTest, LiveVirtualCameraIsTheHighestActivePriority) {
  struct Case {
    const char* name;
    int a, b;
    bool a_active, b_enabled;
    int live;  // 0 none, 1 a, 2 b
  };
  const Case cases[] = {
      {"higher wins", 10, 20, true, true, 2},
      {"lower loses", 20, 10, true, true, 1},
      {"inactive does not count", 30, 10, false, true, 2},
      {"disabled does not count", 10, 30, true, false, 1},
      {"tie goes to the newest", 10, 10, true, true, 2},
      {"none", 10, 10, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene per case keeps earlier virtual cameras out of the contest. Both scene and main
    // must be set again, since vcam() and director() work on scene.
    scene = &e.load_empty_scene();
    auto& cam = scene->create_object("Main Camera");
    cam.set_tag("MainCamera");
    main = &cam.add<engine::Camera>();
    auto& a = vcam("a", c.a, {1, 0, 0});
    // Camera a gets a frame alone, so b is clearly the newer one in the tie case, and a must hand
    // over when it is switched off below.
    step();
    auto& b = vcam("b", c.b, {2, 0, 0});
    a.object().set_active(c.a_active);
    b.set_enabled(c.b_enabled);
    step();
    engine::VirtualCamera* expected = c.live == 1 ? &a : c.live == 2 ? &b : nullptr;
    EXPECT_EQ(director().live(), expected);
  }
}

TEST_F(CameraTest, RaisingPriorityBlendsTheMainCameraOver) {
  auto& normal = vcam("normal", 10, {0, 0, 0});
  auto& cinematic = vcam("cinematic", 5, {10, 0, 0});
  step();
  EXPECT_EQ(main->transform().position(), Vec3(0, 0, 0)) << "the first live camera takes over at once";
  cinematic.set_priority(20);
  step(9);  // 0.15 s of the 0.3 s blend
  // The wide bounds ask only that the camera is between the two ends, whatever easing the blend
  // uses.
  const float x = main->transform().position().x;
  EXPECT_GT(x, 1.f);
  EXPECT_LT(x, 9.f);
  // With the 9 frames before, 29 frames or about 0.48 s have passed, well beyond the 0.3 s blend.
  step(20);
  EXPECT_NEAR(main->transform().position().x, 10.f, 1e-4f);
  EXPECT_EQ(director().live(), &cinematic);
  (void)normal;
}

TEST_F(CameraTest, FollowAndLookAtMakeTheEyePose) {
  auto& target = scene->create_object("CameraTarget");
  target.transform().set_position({0, 1, 0});
  target.transform().set_euler_angles({0, 90, 0});
  auto& look = scene->create_object("look");
  // The same height as the eye, 1 + 0.3 = 1.3, so the line of sight is exactly +z.
  look.transform().set_position({0, 1.3f, 10});
  auto& v = vcam("PlayerFollowCamera", 10, {});
  v.follow = &target;
  v.shoulder_offset = {0, 0.3f, 0};
  step();
  EXPECT_NEAR(glm::length(main->transform().position() - Vec3(0, 1.3f, 0)), 0.f, 1e-4f);
  EXPECT_NEAR(glm::dot(main->transform().forward(), Vec3(1, 0, 0)), 1.f, 1e-4f) << "follows the target's turn";
  // With both set, the look-at target decides the turn and follow still gives the position.
  v.look_at = &look;
  step();
  EXPECT_NEAR(glm::dot(main->transform().forward(), Vec3(0, 0, 1)), 1.f, 1e-4f);
}

TEST_F(CameraTest, ImpulseShakesThenComesToRest) {
  auto& src = scene->create_object("bergetar").add<engine::ImpulseSource>();
  step();
  EXPECT_FALSE(director().shaking());
  src.generate_impulse(1.f);
  float peak = 0.f;
  for (int i = 0; i < 20; ++i) {
    step();
    // The offset changes from frame to frame, so the largest one is kept rather than a single
    // sample.
    peak = std::max(peak, glm::length(director().shake_position()));
  }
  EXPECT_GT(peak, 0.2f * src.amplitude);
  step(60);
  EXPECT_FALSE(director().shaking());
  EXPECT_EQ(director().shake_position(), Vec3(0.f));
  EXPECT_EQ(main->transform().position(), Vec3(0.f)) << "the shake never moves the camera object";
}

TEST_F(CameraTest, StrongerImpulseShakesMore) {
  auto& src = scene->create_object("bergetar").add<engine::ImpulseSource>();
  // The 60 frames also give the weak shake a full second to fade before the strong one starts.
  auto peak_of = [&](float force) {
    src.generate_impulse(force);
    float peak = 0.f;
    for (int i = 0; i < 60; ++i) {
      step();
      peak = std::max(peak, glm::length(director().shake_position()));
    }
    return peak;
  };
  const float weak = peak_of(0.5f);
  const float strong = peak_of(2.f);
  // The force is four times as large, but only a doubling is asked for, as peaks are sampled once
  // a frame.
  EXPECT_GT(strong, 2.f * weak);
}

}  // namespace
