// The trigger zones by volume name, in a fixed order per event so that a
// "contains" row and an "equals" row on one volume always run alike.
#include "player/sc_player_sentuh_cube.h"

#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/dialogue.h"
#include "dialogue/sc_dialog.h"  // complete for the field table
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "player/player_control.h"
#include "player/scene_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {
// The room glass is the sixth material of the level model.
constexpr size_t kSlotKacaRuangan = 5;
}  // namespace

// The ending volume stays hidden until tutup_freezer_dari_luar() shows it. The two corridor end
// volumes are hidden only for the desktop edition.
void sc_player_sentuh_cube::awake() {
  player::set_active(cekpoint_merah_ending, false);
  if (desktop) {
    player::set_active(Cube_ujung_lorong_1, false);
    player::set_active(Cube_ujung_lorong_2, false);
  }
}

// The checks are separate ifs on the exact name, including case: the bait volumes begin with a
// small "cube2x". Most references are tested before use, so a scene that leaves one unset skips
// that effect and still runs the others.
void sc_player_sentuh_cube::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& volume = other.object();
  const std::string nama = volume.name();
  auto* aksi = sc_Aksi_Player;
  if (nama == "Cube_pemuncul_linggis_di_tanah") {
    if (desktop) engine().log("munculkan linggis");
    if (aksi) aksi->munculkan_linggis_di_tanah(true);
  }
  if (nama == "Cube_pemuncul_sakelar" && aksi) aksi->munculkan_sakelar(true);
  // Fog and room glass change together: material 1 goes with the fog off, material 2 with it on.
  // Entering the same volume again just sets the same state.
  if (nama == "Cube_penghilang_fog") {
    player::set_active(efek_asep_kabut, false);
    ganti_kaca_ruangan(material_kaca_ruangan_1);
  }
  if (nama == "Cube_pemuncul_fog") {
    player::set_active(efek_asep_kabut, true);
    ganti_kaca_ruangan(material_kaca_ruangan_2);
  }
  // The door shuts unless it carries the tag "terkam". With no door object set, the tag test is
  // skipped and the closing runs.
  if (nama == "Cube_penutup_pintu_rahasia" &&
      !(pintu_ruangan_rahasia && pintu_ruangan_rahasia->compare_tag("terkam"))) {
    player::set_aksi(anim_cc_pintu_ruangan_rahasia, 2);
    // The action goes to 2 now and back to 0 after 0.5 through the named method. The string must
    // match the name registered in describe(), so rename both together.
    invoke("invoke_pintu_tertutup", 0.5f);
    player::set_active(Cube_pembuka_pintu_rahasia_monster, true);
  }
  // Entering this volume also leads to the friend's animation change, which waits in the invoked
  // method until the door's action returns to 0.
  if (nama == "Cube_penutup_pintu_freezer") {
    player::set_aksi(anim_cc_pintu_freezer, 2);
    invoke("invoke_pintu_freezer_tertutup", 0.25f);
  }
  // Both progress values are stored even when sc_Aksi_Player is unset, and before the checkpoint
  // animation is requested.
  if (nama == "Cube_pemuncul_monster") {
    if (aksi) aksi->denger_suara_monster_pertama();
    player::store_int(engine(), progress::key::cek_point, 1);
    player::store_int(engine(), progress::key::monster_muncul, 1);
    if (aksi) aksi->munculkan_anime_cekpoint_update();
  }
  if (nama == "Cube_penutup_pintu_freezer_luar") tutup_freezer_dari_luar(volume);
  // Hides its own volume so that it fires once per showing. Speed 0 stops the walking but leaves
  // the controller enabled, and the tag "temen" replaces the "Untagged" set when the freezer was
  // closed.
  if (nama == "cekpoint_merah_ending") {
    player::set_active(cekpoint_merah_ending, false);
    player::player_control_of(*this).set_walking_speed(0.f);
    player::set_tag(temen, "temen");
  }
  // Bait is ignored once the monster has found the player. Without a navMeshAgent the monster
  // doesn't count as standing still, so bait 1 does nothing; baits 2 and 3 work at any speed.
  if (auto* monster = sc_Gerakan_Monster; monster && !monster->menemukan_player) {
    // The first bait only works on a monster standing still.
    const bool diam = monster->navMeshAgent && monster->navMeshAgent->speed == 0.f;
    if (nama == "cube2x_pemancing_1" && diam) monster->tempatkan_monster_di_lokasi_pemancing(1);
    if (nama == "cube2x_pemancing_2") monster->tempatkan_monster_di_lokasi_pemancing(2);
    if (nama == "cube2x_pemancing_3") monster->tempatkan_monster_di_lokasi_pemancing(3);
  }
}

// Runs repeatedly while the body is inside, so the corridor steps must bear being repeated.
void sc_player_sentuh_cube::on_trigger_stay(engine::Collider& other) {
  const std::string nama = other.object().name();
  // A partial match, so names with a suffix such as "Cube_jongkok_lorong_1" count too. The full
  // name is passed on so the handler can tell the boxes apart.
  if (nama.find("Cube_jongkok_lorong") != std::string::npos) di_dalam_lorong(nama);
  if (!desktop && nama == "Cube_awal_jongkok") di_awal_jongkok();
}

// Undoes what entering showed: the crowbar and the fuse box are switched on only while the body is
// in their volumes. The corridor exit runs before the edition's own exit step.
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

// Reached through the delayed call from "Cube_penutup_pintu_freezer"; the closing from outside
// doesn't schedule it.
void sc_player_sentuh_cube::invoke_pintu_freezer_tertutup() {
  player::set_aksi(anim_cc_pintu_freezer, 0);
  if (sc_Gerakan_Temen) sc_Gerakan_Temen->ganti_animasi_temen(2);
}

// Edits a copy of the renderer's material list and hands it back whole, since a change to `mats`
// alone would not reach the renderer.
void sc_player_sentuh_cube::ganti_kaca_ruangan(engine::Material* kaca) {
  auto* renderer = map ? map->get<engine::MeshRenderer>() : nullptr;
  if (!renderer) return;
  mats = renderer->materials;
  // Slot 5 needs at least six entries. A list of four grows to six, with slot 4 left null and slot
  // 5 taking the glass.
  if (mats.size() <= kSlotKacaRuangan) mats.resize(kSlotKacaRuangan + 1, nullptr);
  mats[kSlotKacaRuangan] = kaca;
  renderer->set_materials(mats);
}

// The player has left the freezer: the door shuts behind him for good.
void sc_player_sentuh_cube::tutup_freezer_dari_luar(engine::GameObject& volume) {
  // Switched off first, so walking back through the same place doesn't run the closing again.
  volume.set_active(false);
  // No delayed call sets this action back to 0 here, unlike the closing from inside.
  player::set_aksi(anim_cc_pintu_freezer, 2);
  if (audio_suara_pintu_freezer) audio_suara_pintu_freezer->play_one_shot(suara_pintu_freezer);
  if (sc_Gerakan_Temen) sc_Gerakan_Temen->temen_berdiri_dari_kursi();
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->monster_menghilang_the_end(2.5f);
  if (desktop && audio_suara_freezer) audio_suara_freezer->pause();
  // With the book read, the friend loses his tag and the ending volume appears; entering that
  // volume gives the tag back. Otherwise the player's items are emptied and the friend is tagged
  // at once. Both ways end with the same task.
  if (player::stored_int(engine(), progress::key::sudah_baca_buku) != 0) {
    player::set_tag(temen, "Untagged");
    player::set_active(cekpoint_merah_ending, true);
  } else {
    if (sc_Aksi_Player) sc_Aksi_Player->kosongkan_item_semua();
    player::set_tag(temen, "temen");
  }
  dialogue::munculkan_task(sc_Dialog, progress::indonesian(engine()) ? "Berbicara ke senior" : "Talk to senior", 2);
}

// Setting this to true also turns off the three bait volumes in on_trigger_enter().
void sc_player_sentuh_cube::set_menemukan_player(bool menemukan) {
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->menemukan_player = menemukan;
}

// A stored 0 means the grille has not been opened. Each grille is checked by itself, so one
// already opened keeps its present tag while the other becomes a "pintu".
void sc_player_sentuh_cube::tandai_teralis() {
  if (player::stored_int(engine(), progress::key::buka_teralis_1) == 0) player::set_tag(teralis1, "pintu");
  if (player::stored_int(engine(), progress::key::buka_teralis_2) == 0) player::set_tag(teralis2, "pintu");
}

// `desktop` and `mats` are left out: the first is set by the registration callback of the desktop
// name, the second is refilled at each glass change. The two methods listed are the ones started
// by name through invoke().
void sc_player_sentuh_cube::describe(engine::TypeBuilder<sc_player_sentuh_cube>& t) {
  t.field("efek_asep_kabut", &sc_player_sentuh_cube::efek_asep_kabut);
  t.field("map", &sc_player_sentuh_cube::map);
  t.field("main_camera", &sc_player_sentuh_cube::main_camera);
  t.field("cube_jongkok_lorong_1", &sc_player_sentuh_cube::cube_jongkok_lorong_1);
  t.field("cube_jongkok_lorong_2", &sc_player_sentuh_cube::cube_jongkok_lorong_2);
  t.field("Cube_penangkap_radar_jongkok", &sc_player_sentuh_cube::Cube_penangkap_radar_jongkok);
  t.field("Cube_penangkap_radar_berdiri", &sc_player_sentuh_cube::Cube_penangkap_radar_berdiri);
  t.field("pintu_ruangan_rahasia", &sc_player_sentuh_cube::pintu_ruangan_rahasia);
  t.field("teralis1", &sc_player_sentuh_cube::teralis1);
  t.field("teralis2", &sc_player_sentuh_cube::teralis2);
  t.field("cekpoint_merah_ending", &sc_player_sentuh_cube::cekpoint_merah_ending);
  t.field("temen", &sc_player_sentuh_cube::temen);
  t.field("Cube_pembuka_pintu_rahasia_monster", &sc_player_sentuh_cube::Cube_pembuka_pintu_rahasia_monster);
  t.field("cube_jongkok_lorong", &sc_player_sentuh_cube::cube_jongkok_lorong);
  t.field("Cube_ujung_lorong_1", &sc_player_sentuh_cube::Cube_ujung_lorong_1);
  t.field("Cube_ujung_lorong_2", &sc_player_sentuh_cube::Cube_ujung_lorong_2);
  t.field("anim_cc_pintu_ruangan_rahasia", &sc_player_sentuh_cube::anim_cc_pintu_ruangan_rahasia);
  t.field("anim_cc_pintu_freezer", &sc_player_sentuh_cube::anim_cc_pintu_freezer);
  t.field("material_kaca_ruangan_1", &sc_player_sentuh_cube::material_kaca_ruangan_1);
  t.field("material_kaca_ruangan_2", &sc_player_sentuh_cube::material_kaca_ruangan_2);
  t.field("sc_Aksi_Player", &sc_player_sentuh_cube::sc_Aksi_Player);
  t.field("characterControl", &sc_player_sentuh_cube::characterControl);
  t.field("firstPersonControl", &sc_player_sentuh_cube::firstPersonControl);
  t.field("efek_kabut", &sc_player_sentuh_cube::efek_kabut);
  t.field("sc_Gerakan_Temen", &sc_player_sentuh_cube::sc_Gerakan_Temen);
  t.field("sc_Gerakan_Monster", &sc_player_sentuh_cube::sc_Gerakan_Monster);
  t.field("sc_Dialog", &sc_player_sentuh_cube::sc_Dialog);
  t.field("audio_suara_pintu_freezer", &sc_player_sentuh_cube::audio_suara_pintu_freezer);
  t.field("audio_suara_freezer", &sc_player_sentuh_cube::audio_suara_freezer);
  t.field("suara_pintu_freezer", &sc_player_sentuh_cube::suara_pintu_freezer);
  t.method("invoke_pintu_tertutup", &sc_player_sentuh_cube::invoke_pintu_tertutup);
  t.method("invoke_pintu_freezer_tertutup", &sc_player_sentuh_cube::invoke_pintu_freezer_tertutup);
}

}  // namespace game
