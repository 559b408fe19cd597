/*
 * Gathers the current frame's debug lines in a component found, or made, per scene.
 */
#include "platform/render/debug_lines.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace engine {

void DebugLines::add(Vec3 from, Vec3 to, Color color) {
  const uint64_t now = engine().time().frame;
  if (now != frame_) {
    lines_.clear();
    frame_ = now;
  }
  lines_.push_back({from, to, color});
}

// A disabled or inactive list is passed over, and a new object is then made beside it.
DebugLines& DebugLines::of(Scene& scene) {
  for (DebugLines* d : scene.find_components<DebugLines>())
    if (d->active_and_enabled()) return *d;
  return scene.create_object("debug_lines").add<DebugLines>();
}

}  // namespace engine
