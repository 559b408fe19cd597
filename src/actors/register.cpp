#include "actors/register.h"

#include "platform/core/type_registry.h"

namespace game {

void register_actors_components(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
