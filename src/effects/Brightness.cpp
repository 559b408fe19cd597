// Placeholder bodies so the game links while Brightness is being written.
#include "effects/Brightness.h"

namespace game {

void Brightness::awake() {}
void Brightness::adjust_brigtness(float /*value*/) {}

}
