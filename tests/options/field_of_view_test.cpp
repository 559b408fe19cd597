// The field-of-view option widens every camera's view in proportion, and
// picking through the screen agrees with what is drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/settings/player_settings.h"

namespace {

TEST(FieldOfView, TheOptionScalesEachCamerasOwnViewAndItsProjection) {
  engine::Engine e;
  auto& settings = e.services().add(std::make_unique<engine::PlayerSettings>());
  auto& scene = e.load_empty_scene();
  auto& camera = scene.create_object("cam").add<engine::Camera>();
  struct Case {
    float scene_fov;
    const char* option;
    float seen;  // vertical degrees drawn
  };
  for (const Case c : {Case{60, "60", 60}, Case{65, "60", 65}, Case{60, "90", 90}, Case{50, "90", 75}}) {
    SCOPED_TRACE(std::string(c.option) + " over " + std::to_string(c.scene_fov));
    camera.fov = c.scene_fov;
    ASSERT_EQ(settings.set("field_of_view", c.option), std::nullopt);
    EXPECT_FLOAT_EQ(camera.view_fov(), c.seen);
    const float focal = camera.projection(16.f / 9.f)[1][1];
    EXPECT_NEAR(focal, 1.f / std::tan(c.seen * 3.14159265f / 360.f), 1e-4f);
    // The top edge of the screen looks up by half the view.
    const engine::Vec3 top = camera.screen_direction({640.f, 720.f}, {1280.f, 720.f});
    EXPECT_NEAR(std::atan2(top.y, top.z) * 180.f / 3.14159265f, c.seen / 2.f, 1e-3f);
  }
}

}  // namespace
