/*
 * Runs the player's motor components inside a real engine and checks the speeds, positions and
 * rotations they leave behind. SetUp builds a scene with a floor, player() adds a wired controller
 * just above it, and frame() advances time. Jump, Rotate and the position limit act at once, while
 * grounding, duplicate removal and camera following are checked after stepped frames.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/register.h"
#include "player/motor/CameraFollow.h"
#include "player/motor/Character.h"
#include "player/motor/PlayerController.h"
#include "player/register.h"

namespace {

using engine::Vec3;

class MotorTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine::register_physics_components(engine::component_registry());
    game::register_player_components(engine::component_registry());
    e.services().add(std::make_unique<engine::Input>());
    engine::install_physics(e);
    s = &e.load_empty_scene();
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
    auto& floor = s->create_object("floor");
    floor.transform().set_position(Vec3(0.f, -0.5f, 0.f));
    floor.add<engine::BoxCollider>().size = Vec3(50.f, 1.f, 50.f);
  }
  game::Tellomark::PlayerController& player(const std::string& name) {
    auto& o = s->create_object(name);
    // The object stays off until the controller, ground collider and mask are set, so the
    // component wakes with them in place.
    o.set_active(false);
    auto& cc = o.add<engine::CharacterController>();
    cc.center = Vec3(0.f, 1.f, 0.f);
    auto& p = o.add<game::Tellomark::PlayerController>();
    p.controller = &cc;
    p.groundCollider = &cc;
    p.groundMask = -1;
    o.transform().set_position(Vec3(0.f, 0.05f, 0.f));
    o.set_active(true);
    return p;
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(1.f / 60.f);
  }

  engine::Engine e;
  engine::Scene* s = nullptr;
};

TEST_F(MotorTest, JumpSpeedFromHeightAndGravity) {
  auto& c = s->create_object("c").add<game::Tellomark::Character>();
  c.Jump();
  EXPECT_NEAR(c.velocity.y, 9.905f, 1e-3);
}

TEST_F(MotorTest, OnTheFloorTheFallSpeedNeverPilesUp) {
  auto& p = player("player");
  frame(120);
  EXPECT_TRUE(p._IsGrounded());
  // Two seconds of unchecked fall would reach about -19.6; the expected -2.1635 is a resting -2
  // plus one frame of gravity, 9.81 / 60 = 0.1635.
  EXPECT_NEAR(p.velocity.y, -2.f - 9.81f / 60.f, 1e-4);
}

TEST_F(MotorTest, SecondPlayerRemovesItsOwnObject) {
  auto& first = player("first");
  auto& second = player("second");
  frame();
  EXPECT_EQ(game::Tellomark::PlayerController::Instance(e), &first);
  EXPECT_TRUE(second.object().destroyed());
  EXPECT_FALSE(first.object().destroyed());
}

TEST_F(MotorTest, LookAtMovementDirectionWithoutMovementFacesWorldForward) {
  auto& c = s->create_object("c").add<game::Tellomark::Character>();
  c.transform().set_euler_angles(Vec3(0.f, 90.f, 0.f));
  Vec3 last = c.transform().position();
  for (int i = 0; i < 120; ++i) {
    frame();
    // `last` still equals the position, so the direction is zero and the turn from 90 degrees must
    // end at the identity rotation.
    c.LookAtMovementDirection(last);
  }
  EXPECT_NEAR(engine::angle_between(c.transform().rotation(), engine::Quat(1.f, 0.f, 0.f, 0.f)), 0.f, 0.1f);
}

TEST_F(MotorTest, YawOperationsDropPitchAndRoll) {
  auto& c = s->create_object("c").add<game::Tellomark::Character>();
  c.transform().set_euler_angles(Vec3(20.f, 30.f, 10.f));
  c.Rotate(15.f);
  // Yaw 30 + 15 = 45; the pitch of 20 and roll of 10 are gone.
  EXPECT_NEAR(engine::angle_between(c.transform().rotation(), engine::euler_degrees({0.f, 45.f, 0.f})), 0.f, 1e-2);
  c.LookAt(90.f, 1.f);
  EXPECT_NEAR(c.transform().euler_angles().y, 90.f, 1e-2);
  c.transform().set_position(Vec3(7.f, 0.f, 0.f));
  c.LimitPositionX(-2.f, 3.f);
  EXPECT_EQ(c.transform().position().x, 3.f);
}

TEST_F(MotorTest, CameraKeepsItsStartingOffset) {
  auto& target = s->create_object("target");
  auto& cam_obj = s->create_object("cam");
  cam_obj.set_active(false);
  cam_obj.transform().set_position(Vec3(0.f, 5.f, -4.f));
  auto& follow = cam_obj.add<game::Tellomark::CameraFollow>();
  follow.target = &target;
  cam_obj.set_active(true);
  // Moved after the camera woke: the offset (0, 5, -4) was taken with the target at the origin, so
  // the camera must end at (3, 5, -2).
  target.transform().set_position(Vec3(3.f, 0.f, 2.f));
  frame();
  EXPECT_EQ(cam_obj.transform().position(), Vec3(3.f, 5.f, -2.f));
}

}  // namespace
