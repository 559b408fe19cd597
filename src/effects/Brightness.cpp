#include "effects/Brightness.h"

namespace game {

void Brightness::awake() { exposure = brightness ? brightness->exposure() : nullptr; }

void Brightness::adjust_brigtness(float value) {
  if (!exposure) return;
  // A slider at its very bottom would black the screen out.
  exposure->compensation = value == 0.f ? 0.5f : value;
}

}  // namespace game
