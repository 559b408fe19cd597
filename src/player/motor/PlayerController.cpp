/*
 * Reads the keys each frame and moves the body through its character controller, on top of the
 * base class's gravity and ground test. Move runs twice per update: the base update calls it with
 * the fall, then this class calls it with the walk. A slot shared across the engine holds the
 * current player; awake claims it and on_destroy releases it.
 */
#include "player/motor/PlayerController.h"

#include "platform/anim/animator.h"
#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"

namespace game::Tellomark {

namespace {

// The classic movement axes: -1, 0 or 1 from the arrows or W A S D.
float axis(const engine::Input* input, const char* neg, const char* neg_alt, const char* pos, const char* pos_alt) {
  if (!input) return 0.f;
  const bool minus = input->key(neg) || input->key(neg_alt);
  const bool plus = input->key(pos) || input->key(pos_alt);
  // Opposite keys held together cancel to 0.
  return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

// Returns a reference to the slot itself, so awake and on_destroy can write through it.
PlayerController*& PlayerController::instance(engine::Engine& engine) {
  struct Shared {
    PlayerController* player = nullptr;
  };
  return engine::class_wide<Shared>(engine).player;
}

PlayerController* PlayerController::Instance(engine::Engine& engine) { return instance(engine); }

void PlayerController::awake() {
  // One player per scene: a second one removes its own object.
  PlayerController*& one = instance(engine());
  // The newcomer leaves before claiming the slot, so the first player stays registered.
  if (one && one != this) {
    scene().destroy(object());
    return;
  }
  one = this;
}

void PlayerController::on_destroy() {
  PlayerController*& one = instance(engine());
  // A rejected duplicate is destroyed too, and without this test it would clear the surviving
  // player's entry.
  if (one == this) one = nullptr;
}

void PlayerController::update() {
  Character::update();  // ground test and gravity, moving the body vertically
  const auto* input = engine().service<engine::Input>();
  const float horizontal = axis(input, "a", "left", "d", "right");
  const float vertical = axis(input, "s", "down", "w", "up");
  // Directions come from the body's own axes, so its yaw steers the walk. Running at speed 10 over
  // 0.02 s gives a step of 0.2.
  const engine::Vec3 displacement =
      (transform().right() * (Speed() * horizontal) + transform().forward() * (Speed() * vertical)) * time().delta;
  Move(displacement);
}

// The base ground test calls this too, so its sphere takes the controller's width.
float PlayerController::Radius() const { return controller ? controller->radius : Character::Radius(); }
bool PlayerController::IsRunning() const { return isRunning; }
void PlayerController::set_IsRunning(bool value) { isRunning = value; }

void PlayerController::Move(engine::Vec3 displacement) {
  if (controller) controller->move(displacement);
  Character::Move(displacement);
}

void PlayerController::OnGrounded() {}

void PlayerController::describe(engine::TypeBuilder<PlayerController>& t) {
  Character::describe_fields(t);
  t.field("controller", &PlayerController::controller);
  t.field("isRunning", &PlayerController::isRunning);
}

}  // namespace game::Tellomark
