// Placeholder bodies so the game links while FirstPersonInput is being written.
#include "player/FirstPersonInput.h"

namespace game {

void FirstPersonInput::update() {}

}
