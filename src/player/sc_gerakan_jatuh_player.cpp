// Placeholder bodies so the game links while sc_gerakan_jatuh_player is being written.
#include "player/sc_gerakan_jatuh_player.h"

namespace game {

void sc_gerakan_jatuh_player::on_trigger_enter(engine::Collider& /*other*/) {}

}
