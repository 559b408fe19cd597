// Placeholder bodies so the game links while sc_player_melihat_target is being written.
#include "player/sc_player_melihat_target.h"

namespace game {

void sc_player_melihat_target::update() {}
void sc_player_melihat_target::melihat_target(engine::GameObject* /*targetnya*/, float /*kec_speed*/) {}
void sc_player_melihat_target::stop_melihat_target() {}
void sc_player_melihat_target::bisa_gerak_lg() {}

}
