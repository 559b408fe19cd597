#include "progress/register.h"

#include "platform/core/type_registry.h"

namespace game {

void register_progress_components(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
