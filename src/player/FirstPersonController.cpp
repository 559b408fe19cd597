/*
 * Drives a first-person body from its input component. Each update settles the vertical speed,
 * probes for ground and then moves, so jump_and_gravity works with the Grounded value of the
 * previous probe. Looking is handled in late_update, after the move. bisa_gerak gates both moving
 * and looking, while cuma_bs_lihat blocks only moving.
 */
#include "player/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "player/FirstPersonInput.h"
#include "player/scene_calls.h"
#include "progress/progress_keys.h"

namespace game {

namespace {

// A zero vector stays zero; dividing by its length would give NaN.
engine::Vec3 normalized_or_zero(engine::Vec3 v) {
  const float len = glm::length(v);
  return len > 0.f ? v / len : engine::Vec3(0.f);
}

// Halves go to the even neighbour: 12.5 thousandths become 12, 13.5 become 14.
float round_to_thousandths(float v) { return std::nearbyint(v * 1000.f) / 1000.f; }

float clamp_pitch(float angle, float lowest, float highest) {
  // Takes off one turn at most before clamping: 370 becomes 10.
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return std::clamp(angle, lowest, highest);
}

bool part_of(const engine::GameObject& object, const engine::GameObject& body) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == &body) return true;
  return false;
}

}  // namespace

void FirstPersonController::awake() {
  if (!main_camera) main_camera = scene().find_with_tag("MainCamera");
}

void FirstPersonController::start() {
  controller = object().get<engine::CharacterController>();
  input = object().get<FirstPersonInput>();
  jump_timeout_left = JumpTimeout;
  fall_timeout_left = FallTimeout;
  player::set_enabled(audio_s_melangkah, false);
}

void FirstPersonController::update() {
  jump_and_gravity();
  ground_check();
  if (bisa_gerak && !cuma_bs_lihat) move();
}

void FirstPersonController::late_update() {
  if (bisa_gerak)
    turn_view();
  else
    player::set_enabled(audio_s_melangkah, false);
}

void FirstPersonController::jump_and_gravity() {
  const float dt = time().delta;
  if (Grounded) {
    fall_timeout_left = FallTimeout;
    if (vertical_velocity < 0.f) vertical_velocity = -2.f;  // keeps the body on the floor
    // The launch speed that just reaches JumpHeight: 1.2 with Gravity -15 gives the root of 36,
    // which is 6. Gravity must be negative, or the root has no real value.
    if (input && input->jump && jump_timeout_left <= 0.f) vertical_velocity = std::sqrt(JumpHeight * -2.f * Gravity);
    // Runs down only on the ground and is refilled in the air, so each landing starts a new wait
    // before the next jump.
    if (jump_timeout_left >= 0.f) jump_timeout_left -= dt;
  } else {
    jump_timeout_left = JumpTimeout;
    if (fall_timeout_left >= 0.f) fall_timeout_left -= dt;
    // A jump asked for in the air is dropped, not saved for the landing.
    if (input) input->jump = false;
  }
  if (vertical_velocity < _terminalVelocity) vertical_velocity += Gravity * dt;
}

void FirstPersonController::ground_check() {
  auto* world = scene().system<engine::PhysicsWorld>();
  // Without a physics world Grounded keeps its last value.
  if (!world) return;
  engine::Vec3 centre = transform().position();
  centre.y -= GroundedOffset;
  const auto found = world->overlap_sphere(centre, GroundedRadius, static_cast<uint32_t>(GroundLayers),
                                           engine::QueryTriggers::ignore);
  // The probe sphere can touch the body's own colliders, which would count as ground in mid-air,
  // so these are left out.
  Grounded = std::any_of(found.begin(), found.end(),
                         [&](const engine::Collider* c) { return !part_of(c->object(), object()); });
}

void FirstPersonController::move() {
  if (!input) return;
  const float dt = time().delta;
  const bool moving = input->move != engine::Vec2(0.f);
  const float target_speed = !moving ? 0.f : input->sprint ? SprintSpeed : MoveSpeed;

  if (target_speed > 0.f) {
    // "id_skenario" is never written, so footsteps always follow movement.
    if (player::stored_int(engine(), progress::key::id_skenario) <= 8) player::set_enabled(audio_s_melangkah, true);
    atur_suara_langkah(target_speed);
  } else {
    player::set_enabled(audio_s_melangkah, false);
  }

  engine::Vec3 velocity = controller ? controller->velocity() : engine::Vec3(0.f);
  // Falling must not count towards the walking speed compared below.
  velocity.y = 0.f;
  const float current = glm::length(velocity);
  const float magnitude = input->analogMovement ? glm::length(input->move) : 1.f;
  if (current < target_speed - 0.1f || current > target_speed + 0.1f) {
    // Closes a fraction of the gap each frame: from 0 towards 4 with rate 10 and 0.02 s, t is 0.2
    // and speed becomes 0.8. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(dt * SpeedChangeRate, 0.f, 1.f);
    speed = round_to_thousandths(current + (target_speed * magnitude - current) * t);
  } else {
    // Within 0.1 of the target the speed snaps to it, which ends the easing.
    speed = target_speed;
  }

  // Sideways input is dropped before it can set a direction, so strafe keys
  // never move the body while sidesteps are off.
  if (gak_bisa_kiri_kanan) input->move.x = 0.f;
  input_direction = normalized_or_zero({input->move.x, 0.f, input->move.y});
  if (input->move != engine::Vec2(0.f))
    input_direction = transform().right() * input->move.x + transform().forward() * input->move.y;

  // The direction is normalised so that diagonal input is no faster than straight input; the
  // vertical speed is added separately and not scaled by the walking speed.
  if (controller)
    controller->move(normalized_or_zero(input_direction) * (speed * dt) + engine::Vec3(0.f, vertical_velocity, 0.f) * dt);
}

void FirstPersonController::atur_suara_langkah(float target_speed) {
  if (!audio_s_melangkah) return;
  // These are exact comparisons, so a speed other than the listed ones leaves the sound as it was.
  if (target_speed == 1.f) {
    audio_s_melangkah->pitch = 0.35f;
    audio_s_melangkah->volume = 0.5f;
  } else if (target_speed == 2.f) {
    audio_s_melangkah->pitch = 0.75f;
  } else if (target_speed == 4.f) {
    audio_s_melangkah->pitch = 1.f;
  } else if (target_speed == 6.f) {
    audio_s_melangkah->pitch = 1.25f;
  }
}

void FirstPersonController::turn_view() {
  if (!input) return;
  const engine::Vec2 look = input->look;
  // Compares the squared length, so looks shorter than 0.1 are ignored: (0.05, 0.05) gives 0.005
  // and does nothing.
  if (glm::dot(look, look) < 0.01f) return;
  // Mouse motion is already an amount per frame; a stick is a rate.
  const float factor = input->control_scheme == "KeyboardMouse" ? 1.f : time().delta;
  pitch += look.y * RotationSpeed * factor;
  rotation_velocity = look.x * RotationSpeed * factor;
  pitch = clamp_pitch(pitch, BottomClamp, TopClamp);
  if (CameraTarget) CameraTarget->transform().set_local_rotation(engine::euler_degrees({pitch, 0.f, 0.f}));
  // Multiplying on the left turns the body about the world's up axis. Pitch goes to CameraTarget
  // alone, so looking up or down does not tilt the body or its walking direction.
  transform().set_rotation(glm::angleAxis(glm::radians(rotation_velocity), engine::kUp) * transform().rotation());
}

void FirstPersonController::hentikan_suara_langkah_kaki() { player::set_enabled(audio_s_melangkah, false); }

}  // namespace game
