// Placeholder bodies so the game links while sc_camera is being written.
#include "player/sc_camera.h"

namespace game {

void sc_camera::ganti_kamera(engine::VirtualCamera* /*newCam*/) {}
void sc_camera::berbicara_ke_cewek_penunggu_nenek() {}
engine::Sequence sc_camera::proses_player_jatoh() { co_return; }

}
