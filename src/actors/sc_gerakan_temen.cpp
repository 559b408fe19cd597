// Placeholder bodies so the game links while sc_gerakan_temen is being written.
#include "actors/sc_gerakan_temen.h"

namespace game {

void sc_gerakan_temen::awake() {}
void sc_gerakan_temen::update() {}
void sc_gerakan_temen::on_trigger_enter(engine::Collider& /*other*/) {}
void sc_gerakan_temen::ganti_animasi_temen(int /*id*/) {}
void sc_gerakan_temen::temen_berdiri_dari_kursi() {}
void sc_gerakan_temen::temen_mati() {}
void sc_gerakan_temen::temen_nav_jalan() {}
void sc_gerakan_temen::invoke_temen_anim_idle() {}
engine::Sequence sc_gerakan_temen::proses_buka_pintu_freezer() { co_return; }

}
