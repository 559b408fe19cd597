/*
 * Each update builds a velocity from RunAxis along the body's own axes, applies gravity and moves
 * the controller, then turns the body for yaw and the camera for pitch. The y part of
 * moveDirection carries the fall speed between frames, while x and z are rewritten.
 */
#include "player/CharacterControl.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/settings/key_bindings.h"
#include "platform/render/camera.h"
#include "player/sc_JoyStick.h"

namespace game {

void CharacterControl::awake() { characterController = object().get<engine::CharacterController>(); }

void CharacterControl::update() {
  const engine::Vec3 forward = transform().forward();
  const engine::Vec3 right = transform().right();
  const auto* input = engine().service<engine::Input>();
  const float speed = input && input->key(engine::bound_key(engine(), "run")) ? runningSpeed : walkingSpeed;
  const float v_forward = canMove ? speed * RunAxis.y : 0.f;
  const float v_right = canMove ? speed * RunAxis.x : 0.f;
  moveDirection.x = right.x * v_right + forward.x * v_forward;
  moveDirection.z = right.z * v_right + forward.z * v_forward;
  // The fall speed is kept on landing: it keeps the body pressed to the floor.
  const bool grounded = characterController && characterController->is_grounded();
  // Delta is applied here and again in the move: gravity 20 over 0.1 s adds 2 to the fall speed,
  // which then moves the body 0.2.
  if (!grounded) moveDirection.y -= gravity * time().delta;
  if (characterController) characterController->move(moveDirection * time().delta);

  if (!canMove) return;
  // Pitch is accumulated here, not read back from the camera, so the limit holds: 46 becomes 45
  // when lookXLimit is 45.
  rotationX = std::clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
  if (playerCamera) playerCamera->transform().set_local_rotation(engine::euler_degrees({rotationX, 0.f, 0.f}));
  transform().set_local_rotation(transform().local_rotation() *
                                 engine::euler_degrees({0.f, LookAxis.x * lookSpeed, 0.f}));
}

void CharacterControl::bisa_gerak(bool bisa) {
  canMove = bisa;
  if (bisa) return;
  moveDirection = engine::Vec3(0.f);
  if (sc_JoyStick) sc_JoyStick->stop_tekan_analog();
  walkingSpeed = 0.f;
}

}  // namespace game
