// Placeholder bodies so the game links while sc_test is being written.
#include "actors/sc_test.h"

namespace game {

void sc_test::awake() {}
void sc_test::update() {}
void sc_test::on_trigger_enter(engine::Collider& /*other*/) {}
engine::Sequence sc_test::ganti_putaran(int /*id*/) { co_return; }

}
