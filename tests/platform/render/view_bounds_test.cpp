#include "platform/render/view_bounds.h"

#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/mesh_primitives.h"

namespace {

using engine::Vec3;

// A corridor floor: a box 40 long, 2 wide, 0.2 thick along x, turned 90
// degrees so it runs along z. Its sphere is 20 across; its box is not.
engine::Mat4 floor_model() {
  const engine::Mat4 m = glm::rotate(engine::Mat4(1.f), glm::radians(90.f), Vec3(0.f, 1.f, 0.f));
  return glm::scale(m, Vec3(40.f, 0.2f, 2.f));
}

TEST(WorldBox, FollowsTheTurnAndScaleOfItsModel) {
  const auto mesh = engine::make_primitive_mesh("box");
  const engine::Bounds b = engine::world_box(*mesh, floor_model());
  EXPECT_NEAR(b.min.x, -1.f, 1e-4f);
  EXPECT_NEAR(b.max.x, 1.f, 1e-4f);
  EXPECT_NEAR(b.min.y, -0.1f, 1e-4f);
  EXPECT_NEAR(b.max.y, 0.1f, 1e-4f);
  EXPECT_NEAR(b.min.z, -20.f, 1e-4f);
  EXPECT_NEAR(b.max.z, 20.f, 1e-4f);
}

struct Reach {
  const char* where;
  Vec3 light;
  float range;
  bool lit;
};

class LightReach : public ::testing::TestWithParam<Reach> {};

// Lamps beside the corridor floor: inside its sphere, but only some reach it.
TEST_P(LightReach, OnlyWhenItsRangeTouchesTheBox) {
  const Reach& c = GetParam();
  const auto mesh = engine::make_primitive_mesh("box");
  const engine::Sphere s = engine::world_sphere(*mesh, floor_model());
  ASSERT_LT(glm::length(c.light - s.centre), s.radius + c.range) << c.where;  // the sphere alone would light it
  EXPECT_EQ(engine::reaches(engine::world_box(*mesh, floor_model()), c.light, c.range), c.lit) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LightReach,
    ::testing::Values(Reach{"above the floor's end", {0.f, 3.f, 19.f}, 5.f, true},
                      Reach{"beside the floor, out of range", {8.f, 1.f, 0.f}, 5.f, false},
                      Reach{"beside the floor, just in range", {5.9f, 0.f, 0.f}, 5.f, true},
                      Reach{"off the corner, out of range", {6.f, 0.f, 25.f}, 6.f, false},
                      Reach{"inside the floor", {0.f, 0.f, 10.f}, 0.5f, true}));

}  // namespace
