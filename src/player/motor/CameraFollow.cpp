// Placeholder bodies so the game links while CameraFollow is being written.
#include "player/motor/CameraFollow.h"

namespace game::Tellomark {

void CameraFollow::awake() {}
void CameraFollow::late_update() {}

}
