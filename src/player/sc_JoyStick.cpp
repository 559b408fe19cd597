// Placeholder bodies so the game links while sc_JoyStick is being written.
#include "player/sc_JoyStick.h"

namespace game {

void sc_JoyStick::awake() {}
void sc_JoyStick::update() {}
void sc_JoyStick::on_pointer_down(const engine::PointerEvent& /*event*/) {}
void sc_JoyStick::on_drag(const engine::PointerEvent& /*event*/) {}
void sc_JoyStick::on_pointer_up(const engine::PointerEvent& /*event*/) {}
void sc_JoyStick::bisa_gerak(bool /*bisa*/) {}
void sc_JoyStick::stop_tekan_analog() {}

}
