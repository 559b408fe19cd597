// Debug lines from physics queries (rays of the vision cone and ground tests).
// The renderer may install a hook that draws them in its development view;
// until then, and in headless runs, drawing does nothing.
#pragma once

#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace engine {

using DebugLineHook = void (*)(Scene& scene, Vec3 from, Vec3 to, Color color);

void set_debug_line_hook(DebugLineHook hook);  // nullptr: draw nothing
DebugLineHook debug_line_hook();
void draw_debug_line(Scene& scene, Vec3 from, Vec3 to, Color color);

}  // namespace engine
