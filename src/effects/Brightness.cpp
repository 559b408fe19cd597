#include "effects/Brightness.h"
#include "platform/core/type_registry.h"

namespace game {

void Brightness::awake() { exposure = brightness ? brightness->exposure() : nullptr; }

void Brightness::adjust_brigtness(float value) {
  if (!exposure) return;
  // A slider at its very bottom would black the screen out.
  exposure->compensation = value == 0.f ? 0.5f : value;
}

void Brightness::describe(engine::TypeBuilder<Brightness>& t) {
  t.field("brightness", &Brightness::brightness);
  t.field("layer", &Brightness::layer);
  t.method("adjust_brigtness", &Brightness::adjust_brigtness);
}

}  // namespace game
