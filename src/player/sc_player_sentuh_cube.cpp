// Placeholder bodies so the game links while sc_player_sentuh_cube is being written.
#include "player/sc_player_sentuh_cube.h"

namespace game {

void sc_player_sentuh_cube::awake() {}
void sc_player_sentuh_cube::on_trigger_enter(engine::Collider& /*other*/) {}
void sc_player_sentuh_cube::on_trigger_stay(engine::Collider& /*other*/) {}
void sc_player_sentuh_cube::on_trigger_exit(engine::Collider& /*other*/) {}
void sc_player_sentuh_cube::invoke_pintu_tertutup() {}
void sc_player_sentuh_cube::invoke_pintu_freezer_tertutup() {}

}
