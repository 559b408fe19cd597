// Placeholder bodies so the game links while MobileInput is being written.
#include "player/MobileInput.h"

namespace game {

void MobileInput::update() {}

}
