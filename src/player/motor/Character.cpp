/*
 * Runs vertical speed, ground contact and animation smoothing for a character whose subclasses do
 * the moving. Each update tests the ground, settles the vertical speed, then hands the frame's
 * displacement to the virtual Move, which here only eases the animation values. Jump just sets an
 * upward speed that later updates wear down. The turning helpers act directly on transforms and
 * are left to callers.
 */
#include "player/motor/Character.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game::Tellomark {

namespace {

// A critically damped spring toward `target` (no speed limit, no overshoot).
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  if (dt <= 0.f) return current;
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.f / smooth_time;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True once the result has reached or passed the target from either side; it then lands exactly
  // there and drops its speed, so it cannot swing back.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = 0.f;
  }
  return out;
}

}  // namespace

bool Character::IsRunning() const { return running_; }
void Character::set_IsRunning(bool value) { running_ = value; }
float Character::Radius() const { return 0.25f; }
float Character::Speed() const { return IsRunning() ? runSpeed : walkSpeed; }
bool Character::_IsGrounded() const { return isGrounded; }
engine::Vec3 Character::Velocity() const { return velocity; }

// The flag lives in the animator, so without one it reads false even in the air.
bool Character::IsFloating() const { return animator && animator->get_bool("Float"); }
void Character::set_IsFloating(bool value) {
  if (animator) animator->set_bool("Float", value);
}
float Character::Animator_MoveX() const { return animator ? animator->get_float("MoveX") : 0.f; }
void Character::set_Animator_MoveX(float value) {
  if (animator) animator->set_float("MoveX", value);
}
float Character::Animator_MoveY() const { return animator ? animator->get_float("MoveY") : 0.f; }
void Character::set_Animator_MoveY(float value) {
  if (animator) animator->set_float("MoveY", value);
}

void Character::update() {
  IsGrounded();
  // Needs this frame's ground test first. Only downward speed is reset, so a jump just begun
  // survives while the sphere still touches the floor.
  if (isGrounded && velocity.y < 0.f) velocity.y = -2.f;  // pressed to the floor, never piling up
  velocity.y += gravityScale * GRAVITY * time().delta;
  Move(velocity * time().delta);
}

// The displacement is ignored: the animation follows _Move, doubled when running, so a full push
// eases toward 2 instead of 1.
void Character::Move(engine::Vec3 /*displacement*/) {
  const float m = IsRunning() ? 2.f : 1.f;
  set_Animator_MoveX(GetAnimMoveVal(_Move.x * m, Animator_MoveX(), smoothAnimValVelX));
  set_Animator_MoveY(GetAnimMoveVal(_Move.y * m, Animator_MoveY(), smoothAnimValVelY));
}

// The launch speed that peaks at jumpHeight under the scaled gravity: height 5 at scale 1 gives
// the root of 98.1, about 9.9 per second. The product of scale and height must not be negative.
void Character::Jump() { velocity.y = std::sqrt(gravityScale * jumpHeight * -2.f * GRAVITY); }

void Character::IsGrounded() {
  isGrounded = groundCollider && IsGroundedSphere(*groundCollider, Radius(), groundMask, true);
  // Fires on the landing frame alone, which is why wasGrounded is updated afterwards; starting on
  // the ground counts as a landing.
  if (isGrounded && !wasGrounded) OnGrounded();
  wasGrounded = isGrounded;
  set_IsFloating(!isGrounded);
}

void Character::OnGrounded() {}

float Character::GetAnimMoveVal(float move, float currentVal, float& smoothVal) {
  return smooth_damp(currentVal, move, smoothVal, smoothMoveTime, time().delta);
}

void Character::LookAtMovementDirection(engine::Vec3& lastPos) { LookAtMovementDirection(lastPos, transform(), 10.f); }

// The caller keeps lastPos between calls, and it is overwritten here. Movement is measured on this
// character though another transform may be turned. smoothTime acts as a rate: 10 at 0.016 s
// covers 0.16 of the remaining turn.
void Character::LookAtMovementDirection(engine::Vec3& lastPos, engine::Transform& target, float smoothTime) {
  const engine::Vec3 position = transform().position();
  engine::Vec3 d = position - lastPos;
  d.y = 0.f;
  // A zero vector has no heading, so standing still turns the target toward world forward.
  if (glm::length(d) <= std::numeric_limits<float>::denorm_min()) d = engine::kForward;
  target.set_rotation(engine::slerp_clamped(target.rotation(), engine::look_rotation(d), time().delta * smoothTime));
  lastPos = position;
}

// min must not exceed max, as std::clamp requires.
void Character::LimitPositionX(float min, float max) {
  engine::Vec3 p = transform().position();
  p.x = std::clamp(p.x, min, max);
  transform().set_position(p);
}

// Rebuilds the rotation from yaw alone, so any pitch or roll is dropped.
void Character::Rotate(float x) {
  const float yaw = transform().euler_angles().y;
  transform().set_rotation(engine::euler_degrees({0.f, yaw + x, 0.f}));
}

void Character::LookAt(float angle) { LookAt(angle, smoothRotateTime * time().delta); }

void Character::LookAt(float angle, float t) {
  transform().set_rotation(engine::slerp_clamped(transform().rotation(), engine::euler_degrees({0.f, angle, 0.f}), t));
}

void Character::describe(engine::TypeBuilder<Character>& t) { describe_fields(t); }
}  // namespace game::Tellomark
