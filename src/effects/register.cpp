#include "effects/register.h"

#include "platform/core/type_registry.h"

namespace game {

void register_effects_components(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
