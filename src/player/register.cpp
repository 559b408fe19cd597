#include "player/register.h"

#include "platform/core/type_registry.h"

namespace game {

void register_player_components(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
