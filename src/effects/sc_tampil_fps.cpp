// Placeholder bodies so the game links while sc_tampil_fps is being written.
#include "effects/sc_tampil_fps.h"

namespace game {

void sc_tampil_fps::awake() {}
void sc_tampil_fps::update() {}
void sc_tampil_fps::cetak_fps() {}

}
