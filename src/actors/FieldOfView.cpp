// Placeholder bodies so the game links while FieldOfView is being written.
#include "actors/FieldOfView.h"

namespace game {

void FieldOfView::awake() {}
void FieldOfView::late_update() {}
void FieldOfView::SetOrigin(engine::Vec3 /*origin_point*/) {}
void FieldOfView::SetDirection(engine::Vec3 /*direction*/) {}
engine::Sequence FieldOfView::cek_keberadaan_player_yang_ketemu() { co_return; }

}
