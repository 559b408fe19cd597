// The desktop first-person controller: walks and sprints with acceleration,
// jumps, falls, checks the ground with a sphere, turns the body and pitches the
// camera target; story flags stop walking or looking, footsteps follow speed.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace game {
class FirstPersonInput;

class FirstPersonController : public engine::Component {
 public:
  // Settings.
  float MoveSpeed = 4.f;
  float SprintSpeed = 6.f;
  float RotationSpeed = 1.f;
  float SpeedChangeRate = 10.f;
  float JumpHeight = 1.2f;
  float Gravity = -15.f;
  float JumpTimeout = 0.1f;
  float FallTimeout = 0.15f;
  bool Grounded = true;
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.5f;
  int GroundLayers = -1;  // layer mask; the body's own colliders never count
  engine::GameObject* CameraTarget = nullptr;  // followed by the player's virtual camera
  float TopClamp = 90.f;
  float BottomClamp = -90.f;

  // Runtime state.
  float pitch = 0.f;
  float speed = 0.f;
  float rotation_velocity = 0.f;
  float vertical_velocity = 0.f;
  float _terminalVelocity = 53.f;
  float jump_timeout_left = 0.f;
  float fall_timeout_left = 0.f;

  // Added by the game.
  bool bisa_gerak = false;  // the scene sets it true
  bool cuma_bs_lihat = false;
  bool gak_bisa_kiri_kanan = false;
  engine::AudioSource* audio_s_melangkah = nullptr;
  engine::AudioClip* suara_langkah = nullptr;

  engine::Vec3 input_direction{0.f, 0.f, 0.f};
  game::FirstPersonInput* input = nullptr;                // taken at creation
  engine::CharacterController* controller = nullptr;      // taken at creation
  engine::GameObject* main_camera = nullptr;              // found by tag "MainCamera" if unset

  // Engine hooks.
  void awake() override;
  void start() override;
  void update() override;
  void late_update() override;

  void jump_and_gravity();
  void ground_check();
  void move();
  void turn_view();
  void hentikan_suara_langkah_kaki();

  // The footstep pitch (and volume) for a target speed; speeds outside the
  // table leave the sound as it was.
  void atur_suara_langkah(float target_speed);

  static void describe(engine::TypeBuilder<FirstPersonController>& t);
};

}  // namespace game
