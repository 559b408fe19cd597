/*
 * Fires rays from a table at engine::ray_box, ray_sphere and ray_capsule, all in the shape's own
 * frame with the shape at the origin. A row holds the ray, its limit and the expected hit. The
 * function under test fills a fresh ShapeHit, and check compares the two. The rows treat t as a
 * multiple of the direction vector, not as a length. A ray that starts inside a shape is expected
 * to report no hit.
 */
#include "platform/physics/ray_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace physics_test {
namespace {

using engine::ShapeHit;
using engine::Vec3;

struct Case {
  const char* what;
  Vec3 origin, direction;
  float t_max;
  std::optional<float> t;  // none: no hit
  Vec3 normal{0.f};        // the outward direction, any length; checked when there is a hit
};

// The ASSERT leaves this helper, not the calling loop, so later rows still run after a failed one.
// Both normals are normalised first, so their lengths don't matter, but neither may be zero on a
// hit.
void check(const Case& c, bool met, const ShapeHit& h) {
  ASSERT_EQ(met, c.t.has_value()) << c.what;
  if (!met) return;
  EXPECT_NEAR(h.t, *c.t, 1e-5f) << c.what;
  const Vec3 n = glm::normalize(h.normal);
  EXPECT_NEAR(glm::distance(n, glm::normalize(c.normal)), 0.f, 1e-4f) << c.what;
}

TEST(RayShapes, Box) {
  const Vec3 half(1.f, 2.f, 0.5f);
  // In the slanted row y falls from 4 to the top face at 2, so t is 2 although the path is
  // slightly longer.
  const Case cases[] = {
      {"face on", Vec3(0, 0, -5), Vec3(0, 0, 1), 10.f, 4.5f, Vec3(0, 0, -1)},
      {"long direction keeps its parameter", Vec3(0, 0, -5), Vec3(0, 0, 2), 10.f, 2.25f, Vec3(0, 0, -1)},
      {"slanted onto the top", Vec3(0.5f, 4, 0), Vec3(0, -1, 0.1f), 10.f, 2.f, Vec3(0, 1, 0)},
      {"parallel to a face, inside its slab", Vec3(-5, 1.5f, 0.2f), Vec3(1, 0, 0), 10.f, 4.f, Vec3(-1, 0, 0)},
      {"parallel to a face, outside its slab", Vec3(-5, 2.5f, 0), Vec3(1, 0, 0), 10.f, std::nullopt},
      {"passes beside", Vec3(3, 0, -5), Vec3(0, 0, 1), 10.f, std::nullopt},
      {"too short", Vec3(0, 0, -5), Vec3(0, 0, 1), 4.f, std::nullopt},
      {"pointing away", Vec3(0, 0, -5), Vec3(0, 0, -1), 10.f, std::nullopt},
      {"starts inside", Vec3(0.2f, 0.3f, 0), Vec3(1, 0, 0), 10.f, std::nullopt},
  };
  for (const auto& c : cases) {
    ShapeHit h;
    check(c, engine::ray_box(c.origin, c.direction, half, c.t_max, h), h);
  }
}

TEST(RayShapes, Sphere) {
  const float s = std::sqrt(0.5f);
  // Off centre, 0.6 sideways leaves sqrt(1 - 0.36) = 0.8 of depth. In the squashed row a distance
  // of 4 at half a unit per t gives 8.
  const Case cases[] = {
      {"centre on", Vec3(0, 0, -5), Vec3(0, 0, 1), 10.f, 4.f, Vec3(0, 0, -1)},
      {"off centre", Vec3(0.6f, 0, -5), Vec3(0, 0, 1), 10.f, 5.f - 0.8f, Vec3(0.6f, 0, -0.8f)},
      {"squashed frame (ellipsoid)", Vec3(0, 0, -5), Vec3(0, 0, 0.5f), 20.f, 8.f, Vec3(0, 0, -1)},
      {"diagonal", Vec3(-3, -3, 0), Vec3(s, s, 0), 10.f, 3.f * std::sqrt(2.f) - 1.f, Vec3(-s, -s, 0)},
      {"misses", Vec3(1.2f, 0, -5), Vec3(0, 0, 1), 10.f, std::nullopt},
      {"behind", Vec3(0, 0, 5), Vec3(0, 0, 1), 10.f, std::nullopt},
      {"starts inside", Vec3(0, 0.5f, 0), Vec3(0, 0, 1), 10.f, std::nullopt},
  };
  for (const auto& c : cases) {
    ShapeHit h;
    check(c, engine::ray_sphere(c.origin, c.direction, 1.f, c.t_max, h), h);
  }
}

TEST(RayShapes, Capsule) {
  // Radius 0.5, segment from y = -1 to 1: two units of side between the caps.
  const float s = std::sqrt(0.5f);
  // The slanted ray covers 4.5 in x at s per unit of t and meets the side at y = 0.5, between the
  // caps. At y = 1.3 the cap is 0.3 above the segment's end, so its surface lies 0.4 from the
  // axis.
  const Case cases[] = {
      {"side", Vec3(0, 0.3f, -5), Vec3(0, 0, 1), 10.f, 4.5f, Vec3(0, 0, -1)},
      {"top cap from above", Vec3(0, 5, 0), Vec3(0, -1, 0), 10.f, 3.5f, Vec3(0, 1, 0)},
      {"bottom cap from below, off axis", Vec3(0.3f, -5, 0), Vec3(0, 1, 0), 10.f, 5.f - 1.f - 0.4f, Vec3(0.3f, -0.4f, 0)},
      {"cap from the side, above the side", Vec3(-5, 1.3f, 0), Vec3(1, 0, 0), 10.f, 5.f - 0.4f, Vec3(-0.4f, 0.3f, 0)},
      {"slanted onto the side", Vec3(-5, 5, 0), Vec3(s, -s, 0), 20.f, (4.5f) * std::sqrt(2.f), Vec3(-1, 0, 0)},
      {"just over the top", Vec3(-5, 1.6f, 0), Vec3(1, 0, 0), 10.f, std::nullopt},
      {"beside", Vec3(0.6f, 5, 0), Vec3(0, -1, 0), 10.f, std::nullopt},
      {"starts inside the side", Vec3(0.1f, 0.9f, 0), Vec3(0, 1, 0), 10.f, std::nullopt},
      {"starts inside a cap", Vec3(0, 1.4f, 0), Vec3(0, 1, 0), 10.f, std::nullopt},
  };
  for (const auto& c : cases) {
    ShapeHit h;
    check(c, engine::ray_capsule(c.origin, c.direction, 0.5f, 1.f, c.t_max, h), h);
  }
  ShapeHit h;
  EXPECT_TRUE(engine::ray_capsule(Vec3(0, 0, -5), Vec3(0, 0, 1), 0.5f, 0.f, 10.f, h)) << "no side: a ball";
  EXPECT_NEAR(h.t, 4.5f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
