#include "dialogue/register.h"

#include "platform/core/type_registry.h"

namespace game {

void register_dialogue_components(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
