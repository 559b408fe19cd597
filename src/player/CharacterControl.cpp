// Placeholder bodies so the game links while CharacterControl is being written.
#include "player/CharacterControl.h"

namespace game {

void CharacterControl::awake() {}
void CharacterControl::update() {}
void CharacterControl::bisa_gerak(bool /*bisa*/) {}

}
