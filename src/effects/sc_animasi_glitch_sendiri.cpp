// Placeholder bodies so the game links while sc_animasi_glitch_sendiri is being written.
#include "effects/sc_animasi_glitch_sendiri.h"

namespace game {

void sc_animasi_glitch_sendiri::awake() {}
void sc_animasi_glitch_sendiri::update() {}
engine::Sequence sc_animasi_glitch_sendiri::mulai_glithnya_1() { co_return; }

}
