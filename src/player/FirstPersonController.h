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

  template <class Table>
  static void describe(Table& t) {
    t.field("MoveSpeed", &FirstPersonController::MoveSpeed);
    t.field("SprintSpeed", &FirstPersonController::SprintSpeed);
    t.field("RotationSpeed", &FirstPersonController::RotationSpeed);
    t.field("SpeedChangeRate", &FirstPersonController::SpeedChangeRate);
    t.field("JumpHeight", &FirstPersonController::JumpHeight);
    t.field("Gravity", &FirstPersonController::Gravity);
    t.field("JumpTimeout", &FirstPersonController::JumpTimeout);
    t.field("FallTimeout", &FirstPersonController::FallTimeout);
    t.field("Grounded", &FirstPersonController::Grounded);
    t.field("GroundedOffset", &FirstPersonController::GroundedOffset);
    t.field("GroundedRadius", &FirstPersonController::GroundedRadius);
    t.field("GroundLayers", &FirstPersonController::GroundLayers);
    t.field("CameraTarget", &FirstPersonController::CameraTarget);
    t.field("TopClamp", &FirstPersonController::TopClamp);
    t.field("BottomClamp", &FirstPersonController::BottomClamp);
    t.field("pitch", &FirstPersonController::pitch);
    t.field("speed", &FirstPersonController::speed);
    t.field("rotation_velocity", &FirstPersonController::rotation_velocity);
    t.field("vertical_velocity", &FirstPersonController::vertical_velocity);
    t.field("_terminalVelocity", &FirstPersonController::_terminalVelocity);
    t.field("jump_timeout_left", &FirstPersonController::jump_timeout_left);
    t.field("fall_timeout_left", &FirstPersonController::fall_timeout_left);
    t.field("bisa_gerak", &FirstPersonController::bisa_gerak);
    t.field("cuma_bs_lihat", &FirstPersonController::cuma_bs_lihat);
    t.field("gak_bisa_kiri_kanan", &FirstPersonController::gak_bisa_kiri_kanan);
    t.field("audio_s_melangkah", &FirstPersonController::audio_s_melangkah);
    t.field("suara_langkah", &FirstPersonController::suara_langkah);
    t.field("main_camera", &FirstPersonController::main_camera);
    t.method("hentikan_suara_langkah_kaki", &FirstPersonController::hentikan_suara_langkah_kaki);
  }
};

}  // namespace game
