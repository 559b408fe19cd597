#include "frontend/register.h"

#include "platform/core/type_registry.h"

namespace game {

void register_frontend_components(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
