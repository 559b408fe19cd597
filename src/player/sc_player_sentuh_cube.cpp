// The trigger zones by volume name, in a fixed order per event so that a
// "contains" row and an "equals" row on one volume always run alike.
#include "player/sc_player_sentuh_cube.h"

#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/sc_dialog.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "player/player_control.h"
#include "player/scene_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {
// The room glass is the sixth material of the level model.
constexpr size_t kSlotKacaRuangan = 5;
}  // namespace

void sc_player_sentuh_cube::awake() {
  player::set_active(cekpoint_merah_ending, false);
  if (desktop) {
    player::set_active(Cube_ujung_lorong_1, false);
    player::set_active(Cube_ujung_lorong_2, false);
  }
}

void sc_player_sentuh_cube::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& volume = other.object();
  const std::string nama = volume.name();
  auto* aksi = sc_Aksi_Player;
  if (nama == "Cube_pemuncul_linggis_di_tanah") {
    if (desktop) engine().log("munculkan linggis");
    if (aksi) aksi->munculkan_linggis_di_tanah(true);
  }
  if (nama == "Cube_pemuncul_sakelar" && aksi) aksi->munculkan_sakelar(true);
  if (nama == "Cube_penghilang_fog") {
    player::set_active(efek_asep_kabut, false);
    ganti_kaca_ruangan(material_kaca_ruangan_1);
  }
  if (nama == "Cube_pemuncul_fog") {
    player::set_active(efek_asep_kabut, true);
    ganti_kaca_ruangan(material_kaca_ruangan_2);
  }
  if (nama == "Cube_penutup_pintu_rahasia" &&
      !(pintu_ruangan_rahasia && pintu_ruangan_rahasia->compare_tag("terkam"))) {
    player::set_aksi(anim_cc_pintu_ruangan_rahasia, 2);
    invoke("invoke_pintu_tertutup", 0.5f);
    player::set_active(Cube_pembuka_pintu_rahasia_monster, true);
  }
  if (nama == "Cube_penutup_pintu_freezer") {
    player::set_aksi(anim_cc_pintu_freezer, 2);
    invoke("invoke_pintu_freezer_tertutup", 0.25f);
  }
  if (nama == "Cube_pemuncul_monster") {
    if (aksi) aksi->denger_suara_monster_pertama();
    player::store_int(engine(), progress::key::cek_point, 1);
    player::store_int(engine(), progress::key::monster_muncul, 1);
    if (aksi) aksi->munculkan_anime_cekpoint_update();
  }
  if (nama == "Cube_penutup_pintu_freezer_luar") tutup_freezer_dari_luar(volume);
  if (nama == "cekpoint_merah_ending") {
    player::set_active(cekpoint_merah_ending, false);
    player::player_control_of(*this).set_walking_speed(0.f);
    player::set_tag(temen, "temen");
  }
  if (auto* monster = sc_Gerakan_Monster; monster && !monster->menemukan_player) {
    // The first bait only works on a monster standing still.
    const bool diam = monster->navMeshAgent && monster->navMeshAgent->speed == 0.f;
    if (nama == "cube2x_pemancing_1" && diam) monster->tempatkan_monster_di_lokasi_pemancing(1);
    if (nama == "cube2x_pemancing_2") monster->tempatkan_monster_di_lokasi_pemancing(2);
    if (nama == "cube2x_pemancing_3") monster->tempatkan_monster_di_lokasi_pemancing(3);
  }
}

void sc_player_sentuh_cube::on_trigger_stay(engine::Collider& other) {
  const std::string nama = other.object().name();
  if (nama.find("Cube_jongkok_lorong") != std::string::npos) di_dalam_lorong(nama);
  if (!desktop && nama == "Cube_awal_jongkok") di_awal_jongkok();
}

void sc_player_sentuh_cube::on_trigger_exit(engine::Collider& other) {
  const std::string nama = other.object().name();
  if (nama.find("Cube_jongkok_lorong") != std::string::npos) keluar_lorong(nama);
  if (desktop)
    keluar_ujung_lorong_PC(nama);
  else
    keluar_sebelum_sesudah_lorong(nama);
  if (nama == "Cube_pemuncul_linggis_di_tanah") {
    if (desktop) engine().log("hilangkan linggis");
    if (sc_Aksi_Player) sc_Aksi_Player->munculkan_linggis_di_tanah(false);
  }
  if (nama == "Cube_pemuncul_sakelar" && sc_Aksi_Player) sc_Aksi_Player->munculkan_sakelar(false);
}

void sc_player_sentuh_cube::invoke_pintu_tertutup() { player::set_aksi(anim_cc_pintu_ruangan_rahasia, 0); }

void sc_player_sentuh_cube::invoke_pintu_freezer_tertutup() {
  player::set_aksi(anim_cc_pintu_freezer, 0);
  if (sc_Gerakan_Temen) sc_Gerakan_Temen->ganti_animasi_temen(2);
}

void sc_player_sentuh_cube::ganti_kaca_ruangan(engine::Material* kaca) {
  auto* renderer = map ? map->get<engine::MeshRenderer>() : nullptr;
  if (!renderer) return;
  mats = renderer->materials;
  if (mats.size() <= kSlotKacaRuangan) mats.resize(kSlotKacaRuangan + 1, nullptr);
  mats[kSlotKacaRuangan] = kaca;
  renderer->set_materials(mats);
}

// The player has left the freezer: the door shuts behind him for good.
void sc_player_sentuh_cube::tutup_freezer_dari_luar(engine::GameObject& volume) {
  volume.set_active(false);
  player::set_aksi(anim_cc_pintu_freezer, 2);
  if (audio_suara_pintu_freezer) audio_suara_pintu_freezer->play_one_shot(suara_pintu_freezer);
  if (sc_Gerakan_Temen) sc_Gerakan_Temen->temen_berdiri_dari_kursi();
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->monster_menghilang_the_end(2.5f);
  if (desktop && audio_suara_freezer) audio_suara_freezer->pause();
  if (player::stored_int(engine(), progress::key::sudah_baca_buku) != 0) {
    player::set_tag(temen, "Untagged");
    player::set_active(cekpoint_merah_ending, true);
  } else {
    if (sc_Aksi_Player) sc_Aksi_Player->kosongkan_item_semua();
    player::set_tag(temen, "temen");
  }
  if (sc_Dialog) {
    sc_Dialog->munculkan_task(true, progress::indonesian(engine()) ? "Berbicara ke senior" : "Talk to senior", 2);
  }
}

void sc_player_sentuh_cube::set_menemukan_player(bool menemukan) {
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->menemukan_player = menemukan;
}

void sc_player_sentuh_cube::tandai_teralis() {
  if (player::stored_int(engine(), progress::key::buka_teralis_1) == 0) player::set_tag(teralis1, "pintu");
  if (player::stored_int(engine(), progress::key::buka_teralis_2) == 0) player::set_tag(teralis2, "pintu");
}

}  // namespace game
