// The motor library's keyboard-driven player: one per scene (a second one
// destroys its own object), moved by the engine's "Horizontal" and "Vertical"
// input axes through its character controller.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"
#include "player/motor/Character.h"

namespace game::Tellomark {

class PlayerController : public Character {
 public:
  // The one player of this Engine's run, or nullptr.
  static PlayerController* Instance(engine::Engine& engine);
  static constexpr float FALL_DISTANCE = -5.0f;  // no operation reads it

  float rotationY = 0.f;                  // not used
  engine::Vec3 lastPos{0.f, 0.f, 0.f};    // not used
  engine::Vec2 lastTouchPos{0.f, 0.f};    // not used
  engine::CharacterController* controller = nullptr;
  bool isRunning = true;

  void awake() override;
  void update() override;
  void on_destroy() override;  // clears Instance when it is this player

  float Radius() const override;  // the character controller's radius
  bool IsRunning() const override;
  void set_IsRunning(bool value) override;
  void Move(engine::Vec3 displacement) override;
  void OnGrounded() override;

  static void describe(engine::TypeBuilder<PlayerController>& t);

 private:
  static PlayerController*& instance(engine::Engine& engine);
};

}  // namespace game::Tellomark
