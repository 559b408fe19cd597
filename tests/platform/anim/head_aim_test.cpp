/*
 * Checks how far a head-aim component turns a head toward a target, alone and on top of an
 * animated pose. The aim component sits on a child of the rig object, while the head it turns
 * belongs to a separate body, so both the aim's weight and the rig's weight act on it.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/rig.h"

namespace {

using animtest::AnimTest;

// Degrees the head's forward is turned from +z toward the target at +x.
float turned(engine::GameObject& head) {
  // Gives 0 for a head facing +z and 90 for one facing +x, with the sign showing the side.
  const engine::Vec3 f = head.transform().forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

class HeadAimTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    rig_object = &scene->create_object("sss");
    rig = &rig_object->add<engine::Rig>();
    body = &scene->create_object("temen");
    head = &scene->create_object("kepala", body);
    target = &scene->create_object("player");
    // The head is at the origin facing +z, so a full turn to this target is 90 degrees.
    target->transform().set_position({10.f, 0.f, 0.f});
    aim = &scene->create_object("HeadAim_temen", rig_object).add<engine::HeadAim>();
    aim->constrained = head;
    aim->target = target;
  }
  engine::GameObject* rig_object = nullptr;
  engine::Rig* rig = nullptr;
  engine::GameObject* body = nullptr;
  engine::GameObject* head = nullptr;
  engine::GameObject* target = nullptr;
  engine::HeadAim* aim = nullptr;
};

TEST_F(HeadAimTest, WeightBlendsTheTurnTowardTheTarget) {
  struct Case {
    float weight, rig_weight, max_angle, degrees;
  };
  // The full 90 is scaled by both weights: 1 x 0.5 gives 45. With full weights a max_angle of 30
  // stops the turn at 30.
  const Case cases[] = {
      {0.f, 1.f, 90.f, 0.f},  {0.5f, 1.f, 90.f, 45.f}, {1.f, 1.f, 90.f, 90.f},
      {1.f, 0.5f, 90.f, 45.f}, {1.f, 0.f, 90.f, 0.f},  {1.f, 1.f, 30.f, 30.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weight << " x rig " << c.rig_weight << " max " << c.max_angle);
    aim->weight = c.weight;
    rig->weight = c.rig_weight;
    aim->max_angle = c.max_angle;
    run(0.1f);  // several frames: the turn must not pile up
    EXPECT_NEAR(turned(*head), c.degrees, 0.1f);
  }
}

TEST_F(HeadAimTest, TurnSitsOnTopOfTheAnimatedPoseAndFollowsTheBody) {
  animator_on(*body, R"({"states": [{"name": "nod", "tracks": [
      {"path": "kepala", "property": "rotation", "keys": [[0, [0, 20, 0]]]}]}]})");
  aim->weight = 0.5f;
  run(0.1f);
  // Animated to 20, then half way from there to the target's 90.
  EXPECT_NEAR(turned(*head), 55.f, 0.1f);
  aim->weight = 0.f;
  run(0.02f);
  EXPECT_NEAR(turned(*head), 20.f, 0.1f);
  body->transform().set_euler_angles({0.f, -90.f, 0.f});  // the target is now 180 behind the animated head
  // The body's turn puts the animated head at 20 - 90 = -70 while the target stays at 90. That gap
  // of 160 is cut to 90, which ends at 20.
  aim->weight = 1.f;
  run(0.02f);
  EXPECT_NEAR(turned(*head), -70.f + 90.f, 0.1f);  // only max_angle (90) of the way
}

TEST_F(HeadAimTest, TakesItselfOffWhenDisabledWithoutAnimation) {
  aim->weight = 1.f;
  run(0.05f);
  EXPECT_NEAR(turned(*head), 90.f, 0.1f);
  // No animator rewrites the head's pose here, so the aim has to remove its own turn.
  aim->set_enabled(false);
  run(0.02f);
  EXPECT_NEAR(turned(*head), 0.f, 0.1f);
}

}  // namespace
