/*
 * Steps crates with rigid bodies and checks where they end up: falling, held as kinematic,
 * released, or drifting without gravity. The crate helper sets is_kinematic before the first step,
 * and set_kinematic switches a body that has already been stepped.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

class Bodies : public PhysicsTest {
 protected:
  engine::Rigidbody& crate(Vec3 pos, bool kinematic) {
    auto& b = box("crate", pos, Vec3(0.5f));
    auto& rb = b.object().add<engine::Rigidbody>();
    rb.is_kinematic = kinematic;
    return rb;
  }
};

TEST_F(Bodies, DynamicFallsOntoTheFloorKinematicStays) {
  floor();
  auto& falling = crate(Vec3(0, 3, 0), false);
  auto& held = crate(Vec3(2, 3, 0), true);
  step(180);
  // A crate with sides of 0.5 resting on a floor at y = 0 has its centre at 0.25.
  EXPECT_NEAR(falling.object().transform().position().y, 0.25f, 0.05f);
  EXPECT_NEAR(glm::length(falling.velocity()), 0.f, 0.05f);
  EXPECT_FLOAT_EQ(held.object().transform().position().y, 3.f);
}

TEST_F(Bodies, SwitchingKinematicOffLetsItFallAndGravityCanBeOff) {
  floor();
  auto& limb = crate(Vec3(0, 3, 0), true);
  auto& floating = crate(Vec3(3, 3, 0), false);
  floating.use_gravity = false;
  step(30);
  EXPECT_FLOAT_EQ(limb.object().transform().position().y, 3.f);
  limb.set_kinematic(false);
  step(120);
  EXPECT_LT(limb.object().transform().position().y, 0.5f);
  EXPECT_NEAR(floating.object().transform().position().y, 3.f, 1e-3f);
}

TEST_F(Bodies, VelocitySetBeforeTheFirstStepIsUsed) {
  auto& rb = crate(Vec3(0, 0, 0), false);
  rb.use_gravity = false;
  rb.set_velocity(Vec3(6, 0, 0));
  step(60);
  // Sixty steps make one second, so a speed of 6 should carry the body about 6 units.
  EXPECT_NEAR(rb.object().transform().position().x, 6.f, 0.2f);
}

}  // namespace
}  // namespace physics_test
