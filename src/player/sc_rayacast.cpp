// Placeholder bodies so the game links while sc_rayacast is being written.
#include "player/sc_rayacast.h"

namespace game {

void sc_rayacast::awake() {}
void sc_rayacast::update() {}
void sc_rayacast::hilangkan_tulisan_interact() {}
void sc_rayacast::tombol_aktif(bool /*aktif*/) {}

}
