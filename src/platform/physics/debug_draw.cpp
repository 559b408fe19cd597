/*
 * Passes debug lines to a single process-wide hook, and drops them while that hook is null.
 */
#include "platform/physics/debug_draw.h"

namespace engine {

namespace {
DebugLineHook g_hook = nullptr;
}

void set_debug_line_hook(DebugLineHook hook) { g_hook = hook; }
DebugLineHook debug_line_hook() { return g_hook; }

void draw_debug_line(Scene& scene, Vec3 from, Vec3 to, Color color) {
  if (g_hook) g_hook(scene, from, to, color);
}

}  // namespace engine
