// Placeholder bodies so the game links while FirstPersonController is being written.
#include "player/FirstPersonController.h"

namespace game {

void FirstPersonController::awake() {}
void FirstPersonController::start() {}
void FirstPersonController::update() {}
void FirstPersonController::late_update() {}
void FirstPersonController::jump_and_gravity() {}
void FirstPersonController::ground_check() {}
void FirstPersonController::move() {}
void FirstPersonController::turn_view() {}
void FirstPersonController::hentikan_suara_langkah_kaki() {}

}
