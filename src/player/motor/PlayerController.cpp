// Placeholder bodies so the game links while PlayerController is being written.
#include "player/motor/PlayerController.h"

namespace game::Tellomark {

void PlayerController::awake() {}
void PlayerController::update() {}
void PlayerController::on_destroy() {}
float PlayerController::Radius() const { return 0; }
bool PlayerController::IsRunning() const { return false; }
void PlayerController::set_IsRunning(bool /*value*/) {}
void PlayerController::Move(engine::Vec3 /*displacement*/) {}
void PlayerController::OnGrounded() {}

}
