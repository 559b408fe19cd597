/*
 * Checks the angle, vector and raycast helpers against values worked out by hand. Angles are in
 * degrees: the 2D helpers work on x and y, the 3D ones on x and z. The raycast test builds a
 * one-wall scene and counts debug lines through g_lines, which the hook raises, so the counter is
 * zeroed before the first cast and the hook is cleared at the end.
 */
#include <gtest/gtest.h>

#include "actors/MathfX.h"
#include "actors/PhysicsX.h"
#include "actors/Vector3X.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/debug_draw.h"
#include "platform/physics/register.h"

namespace {

using engine::Vec3;
namespace MathfX = game::Tellomark::MathfX;
namespace PhysicsX = game::Tellomark::Methods::PhysicsX;
namespace Vector3X = game::Tellomark::Methods::Vector3X;

// The two ranges differ: straight down gives 270 in 2D, while -z gives -90 in 3D. The zero vector
// gives 0 in both.
TEST(MathfX, VectorToAngle) {
  struct Case {
    Vec3 v;
    float angle2d, angle3d;
  } cases[] = {
      {Vec3(1, 0, 0), 0.f, 0.f},     {Vec3(0, -1, 0), 270.f, 0.f}, {Vec3(0, 0, -1), 0.f, -90.f},
      {Vec3(-1, 0, 0), 180.f, 180.f}, {Vec3(0, 0, 0), 0.f, 0.f},    {Vec3(0, 5, 5), 90.f, 90.f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MathfX::VectorToAngle2D(c.v), c.angle2d, 1e-3f) << c.v.x << "," << c.v.y << "," << c.v.z;
    EXPECT_NEAR(MathfX::VectorToAngle3D(c.v), c.angle3d, 1e-3f) << c.v.x << "," << c.v.y << "," << c.v.z;
  }
}

TEST(MathfX, AngleToVectorAndBack) {
  const Vec3 v = MathfX::AngleToVector3D(90.f);
  EXPECT_NEAR(v.x, 0.f, 1e-6f);
  EXPECT_EQ(v.y, 0.f);
  EXPECT_NEAR(v.z, 1.f, 1e-6f);
  EXPECT_NEAR(MathfX::AngleToVector2D(90.f).y, 1.f, 1e-6f);
  for (float a : {0.f, 45.f, 179.f, 181.f, 270.f, -90.f, 405.f, -200.f}) {
    // fmod keeps the sign, so the result is then brought into (-180, 180]: 405 becomes 45, 270
    // becomes -90 and -200 becomes 160.
    float reduced = std::fmod(a, 360.f);
    if (reduced > 180.f) reduced -= 360.f;
    if (reduced <= -180.f) reduced += 360.f;
    EXPECT_NEAR(MathfX::VectorToAngle3D(MathfX::AngleToVector3D(a)), reduced, 1e-3f) << a;
  }
}

TEST(Vector3X, ReplacesOneComponent) {
  const Vec3 v(1, 2, 3);
  EXPECT_EQ(Vector3X::IgnoreX(v, 9), Vec3(9, 2, 3));
  EXPECT_EQ(Vector3X::IgnoreY(v, 9), Vec3(1, 9, 3));
  EXPECT_EQ(Vector3X::IgnoreZ(v, 9), Vec3(1, 2, 9));
}

int g_lines = 0;
void count_line(engine::Scene&, Vec3, Vec3, engine::Color) { ++g_lines; }

TEST(PhysicsX, RaycastHitsTheSameWithOrWithoutDebugAndOnlyDebugDraws) {
  engine::register_physics_components(engine::component_registry());
  engine::Engine e;
  engine::install_physics(e);
  auto& s = e.load_empty_scene();
  auto& wall = s.create_object("wall");
  wall.transform().set_position(Vec3(0, 0, 5));
  wall.set_layer(6);
  wall.add<engine::BoxCollider>();
  engine::set_debug_line_hook(&count_line);
  g_lines = 0;
  // The direction has length 3, yet the distance is in world units: the wall's near face is at 5 -
  // 0.5 = 4.5, not 1.5.
  const auto quiet = PhysicsX::Raycast(e, Vec3(0), Vec3(0, 0, 3), 1 << 6, 20.f, false);
  EXPECT_EQ(g_lines, 0);
  const auto drawn = PhysicsX::Raycast(e, Vec3(0), Vec3(0, 0, 3), 1 << 6, 20.f, true);
  EXPECT_EQ(g_lines, 1);
  ASSERT_TRUE(quiet.collider);
  EXPECT_EQ(quiet.collider, drawn.collider);
  EXPECT_FLOAT_EQ(quiet.distance, drawn.distance);
  EXPECT_NEAR(quiet.distance, 4.5f, 1e-3f);
  // The wall is on layer 6, so a mask of layer 2 alone misses it.
  EXPECT_FALSE(PhysicsX::Raycast(e, Vec3(0), Vec3(0, 0, 1), 1 << 2, 20.f, false).collider);
  engine::set_debug_line_hook(nullptr);
}

}  // namespace
