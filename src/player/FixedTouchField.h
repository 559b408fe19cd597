// The touch-drag look area: measures how far the pressing finger (or the mouse)
// has moved since the last frame, in screen pixels.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"
#include "platform/ui/pointer.h"

namespace game {

class FixedTouchField : public engine::Component, public engine::PointerHandler {
 public:
  engine::Vec2 TouchDist{0.f, 0.f};
  engine::Vec2 PointerOld{0.f, 0.f};
  int PointerId = 0;
  bool Pressed = false;

  void update() override;

  void on_pointer_down(const engine::PointerEvent& event) override;
  void on_pointer_up(const engine::PointerEvent& event) override;

  static void describe(engine::TypeBuilder<FixedTouchField>& t);
};

}  // namespace game
