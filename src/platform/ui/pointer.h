// Pointer events: a finger (id = touch id) or the mouse (id -1) pressing,
// dragging and releasing over UI elements. Positions are screen pixels from
// the bottom-left.
#pragma once

#include "platform/core/math.h"

namespace engine {

constexpr int kMousePointer = -1;
constexpr int kScriptedPointer = -2;  // UiSystem::press

struct PointerEvent {
  int id = kMousePointer;
  Vec2 position{0.f};
  Vec2 delta{0.f};           // since the previous event of this pointer
  Vec2 press_position{0.f};  // where it went down
};

// Implemented by components that take pointer events from a PointerArea on
// their own object (the on-screen stick, the touch-drag look area).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void on_pointer_down(const PointerEvent&) {}
  virtual void on_drag(const PointerEvent&) {}
  virtual void on_pointer_up(const PointerEvent&) {}
};

}  // namespace engine
