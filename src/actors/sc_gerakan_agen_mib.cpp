// Placeholder bodies so the game links while sc_gerakan_agen_mib is being written.
#include "actors/sc_gerakan_agen_mib.h"

namespace game {

void sc_gerakan_agen_mib::awake() {}
void sc_gerakan_agen_mib::update() {}
void sc_gerakan_agen_mib::agen_mib_masuk() {}
engine::Sequence sc_gerakan_agen_mib::proses_agen_mib_masuk() { co_return; }
void sc_gerakan_agen_mib::agen_mengeluarkan_flash() {}
void sc_gerakan_agen_mib::temen_lihat_agen() {}
void sc_gerakan_agen_mib::temen_lihat_player() {}
void sc_gerakan_agen_mib::agen_lihat_temen() {}
void sc_gerakan_agen_mib::agen_lihat_player() {}
void sc_gerakan_agen_mib::kamera_cinematik_muter_ke_agen() {}
void sc_gerakan_agen_mib::kamera_cinematik_muter_ke_temen() {}
void sc_gerakan_agen_mib::badan_agen_muter_ke_player() {}
void sc_gerakan_agen_mib::setelah_pakai_flash() {}

}
