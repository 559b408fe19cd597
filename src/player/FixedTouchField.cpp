// Placeholder bodies so the game links while FixedTouchField is being written.
#include "player/FixedTouchField.h"

namespace game {

void FixedTouchField::update() {}
void FixedTouchField::on_pointer_down(const engine::PointerEvent& /*event*/) {}
void FixedTouchField::on_pointer_up(const engine::PointerEvent& /*event*/) {}

}
