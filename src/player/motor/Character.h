// A character with gravity, jumping, ground contact, turning toward its
// movement, yaw operations and smoothed animation values ("Float", "MoveX",
// "MoveY"). It moves nothing itself; subclasses do.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"
#include "player/motor/SharedCharacter.h"

namespace game::Tellomark {

class Character : public Shared::Character {
 public:
  static constexpr float GRAVITY = -9.81f;

  engine::Vec3 velocity{0.f, 0.f, 0.f};
  bool isGrounded = false;
  bool wasGrounded = false;
  float smoothAnimValVelX = 0.f;
  float smoothAnimValVelY = 0.f;
  engine::Animator* animator = nullptr;
  engine::Collider* groundCollider = nullptr;
  int groundMask = 0;  // layer mask
  float gravityScale = 1.f;
  float jumpHeight = 5.f;
  float walkSpeed = 3.f;
  float runSpeed = 10.f;
  float smoothMoveTime = 0.3f;
  float smoothRotateTime = 3.f;
  engine::Vec2 _Move{0.f, 0.f};  // movement input that drives the animation values

  virtual bool IsRunning() const;  // false in the base
  virtual void set_IsRunning(bool value);
  virtual float Radius() const;  // 0.25 in the base
  float Speed() const;
  bool _IsGrounded() const;
  engine::Vec3 Velocity() const;

  bool IsFloating() const;
  void set_IsFloating(bool value);
  float Animator_MoveX() const;
  void set_Animator_MoveX(float value);
  float Animator_MoveY() const;
  void set_Animator_MoveY(float value);

  // Per frame: ground test, then gravity, then Move.
  void update() override;
  virtual void Move(engine::Vec3 displacement);
  virtual void Jump();
  virtual void IsGrounded();
  virtual void OnGrounded();

  float GetAnimMoveVal(float move, float currentVal, float& smoothVal);
  void LookAtMovementDirection(engine::Vec3& lastPos);
  void LookAtMovementDirection(engine::Vec3& lastPos, engine::Transform& target, float smoothTime);
  void LimitPositionX(float min, float max);
  void Rotate(float x);
  void LookAt(float angle);
  void LookAt(float angle, float t);

  static void describe(engine::TypeBuilder<Character>& t);
  // The same fields in the table of a class built on this one (PlayerController);
  // value types are spelled out so that table takes them.
  template <class Table>
  static void describe_fields(Table& t) {
    t.template field<engine::Animator*>("animator", &Character::animator);
    t.template field<engine::Collider*>("groundCollider", &Character::groundCollider);
    t.template field<int>("groundMask", &Character::groundMask);
    t.template field<float>("gravityScale", &Character::gravityScale);
    t.template field<float>("jumpHeight", &Character::jumpHeight);
    t.template field<float>("walkSpeed", &Character::walkSpeed);
    t.template field<float>("runSpeed", &Character::runSpeed);
    t.template field<float>("smoothMoveTime", &Character::smoothMoveTime);
    t.template field<float>("smoothRotateTime", &Character::smoothRotateTime);
  }

 private:
  bool running_ = false;
};

}  // namespace game::Tellomark
