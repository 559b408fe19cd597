// Scene start: the corpse draw, the checkpoint placement, and the small scene
// events other components trigger.
#include <string>

#include "actors/EnemyAI.h"
#include "actors/sc_gerakan_monster.h"
#include "dialogue/sc_dialog.h"
#include "frontend/inter_iklan.h"
#include "platform/core/engine.h"
#include "platform/render/virtual_camera.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "player/player_control.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

using progress::set_active;
using progress::set_tag;

namespace {

// Both values go into the player's local transform, so they are relative to its parent. The yaw is
// in degrees and fills only the y angle; pitch and roll become zero.
struct TempatCekPoint {
  engine::Vec3 posisi;
  float yaw;
};

// Where each stored checkpoint puts the player.
constexpr TempatCekPoint kTempatCekPoint[] = {
    {{12.f, 1.f, -10.67f}, -90.f}, {{-0.15f, 1.f, -3.11f}, 0.f}, {{-4.68f, 1.f, 88.56f}, 0.f},
    {{-27.72f, 1.f, 35.92f}, 90.f}, {{-7.25f, 1.f, 37.65f}, -90.f},
};

}  // namespace

// Switches off the controller and the player control. start() switches both back on near its end,
// after the checkpoint position is written, so an early return added there would leave the player
// unable to move.
void sc_aksi_player::awake() {
  if (desktop) progress::hold_cursor(engine());
  // The player neither collides nor moves while the scene is being set up.
  progress::set_controller_enabled(CC_player, false);
  player::player_control_of(*this).set_enabled(false);
}

// Works in a fixed order: draw or recall the corpse ids, reset the props, place the player, then
// hand back control. The opening sequence is only started here; its one-second wait does not hold
// up the lines after it.
void sc_aksi_player::start() {
  auto& store = engine().store();
  // A stored 0 means no draw has been made yet. Shuffle() stores the drawn ids, so later starts
  // keep the same corpses for as long as the store holds them.
  if (store.get_int(progress::key::id_mayat_yg_ada_korek) == 0) {
    for (const char* n : {"1", "2", "3", "4", "5"}) angka_acak.emplace_back(n);
    Shuffle(angka_acak);
  }
  // Read after the draw, so the fields match the store whether the ids are new or remembered.
  id_mayat_yg_ada_korek = store.get_int(progress::key::id_mayat_yg_ada_korek);
  id_mayat_yg_ada_kunci = store.get_int(progress::key::id_mayat_yg_ada_kunci);
  if (desktop)
    engine().log("id:" + std::to_string(id_mayat_yg_ada_korek) + ",id:" + std::to_string(id_mayat_yg_ada_kunci));
  pintu_terkunci = true;

  for (auto* o : {efek_kabut, linggis_di_tanah, Panel_hitam_penutup_cerita, cube2x_pemancing_monster,
                  cube_pemuncul_monster, camera_persembahan, Cube_pembuka_pintu_rahasia_monster,
                  Cube_penghalang_monster_keluar, Cube_penutup_pintu_freezer_luar, monster_baru, gembok_sakelar,
                  kunci_di_pintu, Text_nothing_found, Cube_bagian_atas_player, Cube_penanda_jatuh,
                  Cube_penangkap_radar_jongkok})
    set_active(o, false);
  // Has to follow the loop above, which has just hidden this same object.
  set_active(gembok_sakelar, true);
  set_active(linggis_tangan, false);
  set_active(korek_tangan, false);
  if (sc_Dialog) sc_Dialog->munculkan_panel_dialog(false);
  for (auto* o : {skering_tangan_1, skering_tangan_2, skering_tangan_3, text_not_match, progressbarnya, kunci_tangan,
                  Point_Light_hijau, Point_Light_merah, Point_Light_biru, bara_api, skering_1, skering_2, skering_3})
    set_active(o, false);

  id_item_yg_avaiable = 1;
  id_item = 0;
  load_database(0);
  load_database(1);
  load_database(2);

  const int cek_point = store.get_int(progress::key::cek_point);
  if (text_test && lokasi_lokasi_cek_point && cek_point >= 0) {
    if (auto* marker = lokasi_lokasi_cek_point->child(static_cast<size_t>(cek_point)))
      text_test->text = "CEK:" + marker->name();
  }
  if (!desktop && inter_Iklan) inter_Iklan->LoadInterstitialAd();

  // The bounds match the five rows of kTempatCekPoint and guard the index, so a new row also needs
  // a new upper bound. Checkpoint 2, for example, puts the player at (-4.68, 1, 88.56) with yaw 0;
  // a value out of range leaves the player's transform as it was.
  if (cek_point >= 0 && cek_point <= 4) {
    const auto& tempat = kTempatCekPoint[cek_point];
    transform().set_local_position(tempat.posisi);
    transform().set_local_euler_angles({0.f, tempat.yaw, 0.f});
    if (cek_point == 3) set_active(Cube_penutup_pintu_rahasia, false);
  }

  start_sequence(proses_mulai());
  progress::set_controller_enabled(CC_player, true);
  player::player_control_of(*this).set_enabled(true);
  if (desktop) {
    // Crouching moves this body's shoulder offset; (0, 0.3, 0) is standing.
    _3rdPersonFollow = virtual_camera_player;
    if (_3rdPersonFollow) _3rdPersonFollow->shoulder_offset = {0.f, 0.3f, 0.f};
  }
}

// Entry i swaps with one strictly below it, so every entry leaves its place:
// the lighter is never in corpse 1, the key never in corpse 2, and they differ.
void sc_aksi_player::Shuffle(std::vector<std::string>& a) {
  // From 1 2 3 4 5, picks of 0, 1, 0 and 0 give 5 2 3 4 1, then 5 4 3 2 1, 3 4 5 2 1 and 4 3 5 2
  // 1: the lighter goes to corpse 4 and the key to corpse 3.
  for (int i = static_cast<int>(a.size()) - 1; i >= 1; --i) {
    const int r = engine().random().range(0, i);
    std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(r)]);
  }
  // With fewer than two entries there is no pair to draw, so the id fields and the store stay as
  // they were.
  if (a.size() < 2) return;
  id_mayat_yg_ada_korek = std::stoi(a[0]);
  id_mayat_yg_ada_kunci = std::stoi(a[1]);
  engine().store().set_int(progress::key::id_mayat_yg_ada_korek, id_mayat_yg_ada_korek);
  engine().store().set_int(progress::key::id_mayat_yg_ada_kunci, id_mayat_yg_ada_kunci);
}

void sc_aksi_player::mulai() { start_sequence(proses_mulai()); }

engine::Sequence sc_aksi_player::proses_mulai() {
  co_await engine::wait(1.0);
  progress::set_aksi(anim_cc_hitam_pembuka, 1);  // the opening black panel fades out
}

// Only shows the notice; the caller has already stored "cek_point".
void sc_aksi_player::munculkan_anime_cekpoint_update() {
  engine().transcript().emit("checkpoint", std::to_string(engine().store().get_int(progress::key::cek_point)));
  start_sequence(proses_munculkan_anime_cekpoint_update());
}

engine::Sequence sc_aksi_player::proses_munculkan_anime_cekpoint_update() {
  progress::set_aksi(anim_cc_update_cekpoint, 1);
  co_await engine::wait(3.0);
  progress::set_aksi(anim_cc_update_cekpoint, 0);
}

void sc_aksi_player::munculkan_linggis_di_tanah(bool aktif) { set_active(linggis_di_tanah, aktif); }
void sc_aksi_player::munculkan_sakelar(bool aktif) { set_active(box_sakelar, aktif); }
void sc_aksi_player::munculkan_suara_freezer() { progress::play(audio_suara_ruangan_freezer); }
void sc_aksi_player::gedor2x_pintu() { progress::play_once(audio_suara_efek, suara_gedor2); }

void sc_aksi_player::denger_suara_monster_pertama() { start_sequence(proses_denger_suara_monster_pertama()); }

// Movement is stopped before the shake and the sound, so the player already stands still during
// the half second before dialogue 72.
engine::Sequence sc_aksi_player::proses_denger_suara_monster_pertama() {
  atur_kecepatan_jalan(0.f);
  player::player_control_of(*this).set_can_walk(false);
  progress::shake(efek_getar);
  progress::play_once(audio_suara_efek, suara_monster_awal);
  set_active(cube_pemuncul_monster, false);
  co_await engine::wait(0.5);
  mulai_dialog(72);  // its end brings the monster and gives movement back
}

// The desktop edition ignores the id, uses marker 0 and places the monster before showing it. The
// touch edition shows it first and then moves it to the marker with that id.
void sc_aksi_player::munculkan_monster(int id) {
  if (desktop) {
    tempatkan_monster(0, false);
    kedua_tolah_toleh();
    set_active(monster_baru, true);
    return;
  }
  set_active(monster_baru, true);
  tempatkan_monster(id, false);
  kedua_tolah_toleh();
}

void sc_aksi_player::tempatkan_monster(int marker, bool dengan_rotasi) {
  // The negative check must come before the cast to size_t, which would turn -1 into a huge index.
  // When the marker or a reference is missing, the monster keeps its place.
  if (!monster_baru || !lokasi_lokasi_monster || marker < 0) return;
  auto* m = lokasi_lokasi_monster->child(static_cast<size_t>(marker));
  if (!m) return;
  monster_baru->transform().set_position(m->transform().position());
  if (dengan_rotasi) monster_baru->transform().set_rotation(m->transform().rotation());
}

void sc_aksi_player::kedua_tolah_toleh() {
  if (enemyAI1) enemyAI1->kepala_tolah_toleh();
  if (enemyAI2) enemyAI2->kepala_tolah_toleh();
}

}  // namespace game
