// Placeholder bodies so the game links while sc_gerakan_monster is being written.
#include "actors/sc_gerakan_monster.h"

namespace game {

void sc_gerakan_monster::awake() {}
void sc_gerakan_monster::update() {}
void sc_gerakan_monster::on_trigger_enter(engine::Collider& /*other*/) {}
void sc_gerakan_monster::gerakan_monster_idle(int /*id*/, int /*y*/) {}
void sc_gerakan_monster::ganggu_player_interak() {}
void sc_gerakan_monster::invoke_balik_ke_true() {}
void sc_gerakan_monster::kembali_ke_posisi_awal() {}
void sc_gerakan_monster::pause_gerakan_monster() {}
void sc_gerakan_monster::lanjutkan_gerakan_monster() {}
void sc_gerakan_monster::monster_makan_temen(engine::GameObject* /*targetnya*/) {}
void sc_gerakan_monster::monster_bersuara() {}
void sc_gerakan_monster::invoke_fade_in() {}
void sc_gerakan_monster::monster_menghilang_the_end(float /*durasi*/) {}
void sc_gerakan_monster::tempatkan_monster_di_lokasi_pemancing(int /*id*/) {}
void sc_gerakan_monster::monster_navnya_jalan() {}
engine::Sequence sc_gerakan_monster::ubah_wajah_monster() { co_return; }
engine::Sequence sc_gerakan_monster::FadeOut(engine::AudioSource* /*audioSource*/, float /*FadeTime*/, float /*target_vol*/) { co_return; }
engine::Sequence sc_gerakan_monster::FadeIn(engine::AudioSource* /*audioSource*/, float /*FadeTime*/) { co_return; }

}
