// Placeholder bodies so the game links while EnemyAI is being written.
#include "actors/EnemyAI.h"

namespace game {

void EnemyAI::awake() {}
void EnemyAI::update() {}
void EnemyAI::kepala_tolah_toleh() {}
void EnemyAI::kepala_ke_temen() {}
void EnemyAI::kepala_makan_player() {}
engine::Sequence EnemyAI::ganti_putaran() { co_return; }

}
