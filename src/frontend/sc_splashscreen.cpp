// Placeholder bodies so the game links while sc_splashscreen is being written.
#include "frontend/sc_splashscreen.h"

namespace game {

void sc_splashscreen::awake() {}
void sc_splashscreen::buat_database() {}
void sc_splashscreen::invoke_ke_scene_selanjutnya() {}

}
