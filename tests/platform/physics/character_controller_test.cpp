/*
 * Walks character controllers through small levels of boxes and checks where they end up. Each
 * test places its pieces with the fixture's helpers, drives the controller through `move`, mostly
 * by way of `walk`, and then reads its position, ground state, contact flags or velocity. The two
 * table-driven tests build every case in the same scene, so they set the cases 100 apart along x
 * to keep them from touching.
 */
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class Controller : public PhysicsTest {
 protected:
  // Walks `frames` frames at `speed` along `dir` with a little gravity, as the game's movers do.
  void walk(engine::CharacterController& cc, Vec3 dir, float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      // `move` takes a displacement for the frame, not a velocity, hence the division by 60: speed
      // 4 for 60 frames asks for 4 units. The small downward part presses the controller onto the
      // ground.
      cc.move(dir * speed / 60.f + Vec3(0, -2.f / 60.f, 0));
      step();
    }
  }
  Vec3 pos(const engine::CharacterController& cc) const { return cc.object().transform().position(); }
};

TEST_F(Controller, StandsOnTheFloorAndFallsWithoutIt) {
  floor();
  auto& cc = controller("p", Vec3(0, 1, 0));
  // These calls ask for 5 units of fall in all from a height of 1, so the floor has to stop it. No
  // engine step runs, so the ground state must come from `move` alone.
  for (int i = 0; i < 60; ++i) cc.move(Vec3(0, -5.f / 60.f, 0));
  EXPECT_TRUE(cc.is_grounded());
  EXPECT_NEAR(pos(cc).y, 0.f, 0.05f);
  EXPECT_GE(pos(cc).y, 0.f);
  // The floor reaches only to x = 20, so nothing lies beneath this one.
  auto& high = controller("q", Vec3(30, 5, 0));
  high.move(Vec3(0, -1, 0));
  EXPECT_FALSE(high.is_grounded());
  EXPECT_NEAR(pos(high).y, 4.f, 1e-3f);
}

TEST_F(Controller, SlidesAlongAWallItWalksInto) {
  floor();
  box("wall", Vec3(0, 1, 3), Vec3(10, 2, 0.5f));  // face at z = 2.75
  auto& cc = controller("p", Vec3(0, 0, 0));
  // Diagonally into the wall: the z part is stopped, the x part goes on.
  walk(cc, glm::normalize(Vec3(1, 0, 1)), 4.f, 60);
  // The feet stop one radius (0.4) short of the face, at about z = 2.35.
  EXPECT_LT(pos(cc).z, 2.75f - 0.4f + 1e-3f);
  EXPECT_GT(pos(cc).z, 2.75f - 0.4f - 0.05f);
  EXPECT_GT(pos(cc).x, 2.f);
  EXPECT_TRUE(cc.collision_flags().sides);
  EXPECT_TRUE(cc.is_grounded());
  EXPECT_NEAR(cc.velocity().z, 0.f, 0.05f);
}

TEST_F(Controller, ClimbsStepsUpToItsStepOffset) {
  struct Case {
    float step_height;
    bool climbs;
  } cases[] = {{0.1f, true}, {0.25f, true}, {0.45f, false}, {1.f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step_height);
    // The index of the case, which works only because `c` is a reference into the array.
    const float x0 = 100.f * (&c - cases);
    box("ground", Vec3(x0, -0.5f, 0), Vec3(20, 1, 20));
    box("step", Vec3(x0, c.step_height / 2, 5), Vec3(20, c.step_height, 6));
    auto& cc = controller("p", Vec3(x0, 0, 0));
    cc.step_offset = 0.3f;
    // 90 frames at speed 4 ask for 6 units, which leaves a climber still on the step, whose top
    // spans z 2 to 8.
    walk(cc, Vec3(0, 0, 1), 4.f, 90);
    if (c.climbs) {
      EXPECT_GT(pos(cc).z, 3.f);
      EXPECT_NEAR(pos(cc).y, c.step_height, 0.05f);
    } else {
      EXPECT_LT(pos(cc).z, 2.f);
      EXPECT_NEAR(pos(cc).y, 0.f, 0.05f);
    }
  }
}

TEST_F(Controller, WalksUpGentleSlopesOnly) {
  struct Case {
    float degrees;
    bool climbs;
  } cases[] = {{20.f, true}, {35.f, true}, {55.f, false}, {70.f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    const float x0 = 100.f * (&c - cases);
    box("ground", Vec3(x0, -0.5f, 0), Vec3(20, 1, 40));
    // A long slab tilted about x, rising toward +z from z = 2.
    auto& ramp = box("ramp", Vec3(0), Vec3(6, 0.2f, 20));
    const float a = glm::radians(c.degrees);
    ramp.object().transform().set_rotation(glm::angleAxis(-a, Vec3(1, 0, 0)));
    // Puts the lower end of the slab's top face at y = 0, z just under 2, so there is no lip to
    // step over. The sine and cosine times 10 are half the slab's length; 0.1 is half its
    // thickness.
    ramp.object().transform().set_position(Vec3(x0, std::sin(a) * 10.f - 0.1f * std::cos(a), 2.f + std::cos(a) * 10.f));
    auto& cc = controller("p", Vec3(x0, 0, 0));
    cc.slope_limit = 45.f;
    walk(cc, Vec3(0, 0, 1), 4.f, 120);
    if (c.climbs)
      EXPECT_GT(pos(cc).y, 1.5f);
    else
      EXPECT_LT(pos(cc).y, 0.5f);
  }
}

TEST_F(Controller, PassesThroughTriggersAndTheyReportIt) {
  floor();
  auto& zone = box("zone", Vec3(0, 1, 3), Vec3(4, 2, 1), 0, true);
  auto& log = zone.object().add<EventLog>();
  auto& cc = controller("p", Vec3(0, 0, 0));
  walk(cc, Vec3(0, 0, 1), 4.f, 90);
  EXPECT_GT(pos(cc).z, 5.f);
  // The walk spends many frames inside the zone, yet entering is reported once.
  EXPECT_EQ(log.count("enter:p"), 1);
  EXPECT_GE(log.count("stay:p"), 1);
  EXPECT_EQ(log.count("exit:p"), 1);
}

TEST_F(Controller, VelocityIsTheMotionItMadeAndDisabledItStaysPut) {
  floor();
  auto& cc = controller("p", Vec3(0, 0, 0));
  step();
  cc.move(Vec3(0.1f, 0, 0));
  // 0.1 units in a frame of 1/60 s is 6 units per second.
  EXPECT_NEAR(cc.velocity().x, 6.f, 1e-3f);
  cc.set_enabled(false);
  cc.move(Vec3(1, 0, 0));
  EXPECT_NEAR(pos(cc).x, 0.1f, 1e-4f);
  // The ray ends at y = 0.5, above the floor but below the controller's top at 1.8, so a miss
  // shows that the disabled controller is no longer hit.
  EXPECT_FALSE(world->raycast(Vec3(0.1f, 5, 0), Vec3(0, -1, 0), 4.5f));
}

TEST_F(Controller, GetsOutOfAVolumeMadeSolidAroundIt) {
  floor();
  auto& gate = box("gate", Vec3(0, 1, 0), Vec3(1.2f, 2, 1.2f), 0, true);
  // Starts inside the gate, which spans z -0.6 to 0.6 and is still a trigger here.
  auto& cc = controller("p", Vec3(0, 0, 0.5f));
  step();
  gate.set_trigger(false);
  step();
  walk(cc, Vec3(0, 0, 1), 4.f, 30);
  EXPECT_GT(pos(cc).z, 1.5f);
}

}  // namespace
}  // namespace physics_test
