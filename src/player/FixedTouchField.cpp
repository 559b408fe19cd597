#include "player/FixedTouchField.h"

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"

namespace game {

void FixedTouchField::on_pointer_down(const engine::PointerEvent& event) {
  Pressed = true;
  PointerId = event.id;
  PointerOld = event.position;
}

void FixedTouchField::on_pointer_up(const engine::PointerEvent& /*event*/) { Pressed = false; }

void FixedTouchField::update() {
  if (!Pressed) {
    TouchDist = {0.f, 0.f};
    return;
  }
  const auto* input = engine().service<engine::Input>();
  if (!input) return;
  const auto& touches = input->touches();
  // A finger is followed by its place in the touch list; the mouse (id below
  // 0) or a finger that has gone falls back to the mouse position.
  const engine::Vec2 now = PointerId >= 0 && PointerId < static_cast<int>(touches.size())
                               ? touches[static_cast<size_t>(PointerId)].position
                               : input->mouse_position();
  TouchDist = now - PointerOld;
  PointerOld = now;
}

void FixedTouchField::describe(engine::TypeBuilder<FixedTouchField>& t) {
  t.field("TouchDist", &FixedTouchField::TouchDist);
  t.field("PointerOld", &FixedTouchField::PointerOld);
  t.field("PointerId", &FixedTouchField::PointerId);
  t.field("Pressed", &FixedTouchField::Pressed);
}

}  // namespace game
