/*
 * Sets its object's active state when awake runs; later setting changes have no effect here.
 */
#include "platform/ui/debug_overlay.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/settings.h"

namespace engine {

void DebugOverlay::awake() { object().set_active(engine().settings().get("debug_hud") == "1"); }

}  // namespace engine
