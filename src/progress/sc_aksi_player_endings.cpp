// This controller's share of the endings: the kadavirma boxes of ending 1 and
// the choice after the co-worker's offer (hit him: ending 2; join: ending 3).
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/dialogue.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "progress/engine_calls.h"
#include "progress/sc_aksi_player.h"

namespace game {

using progress::set_active;

namespace {
constexpr int kJumlahKadavirmaTamat = 3;
}

// The very first press opens dialogue 61 and sets the flag without counting anything, so ending 1
// takes at least four presses: one look and three pickups.
void sc_aksi_player::interaksi_kadavirma() {
  if (!menemukan_kadavirma) {
    mulai_dialog(61);  // the first box is only looked at
    menemukan_kadavirma = true;
    return;
  }
  // The label text doubles as the scene object's name, so the box to hide is found by looking that
  // text up.
  const std::string nama = text_nama_interaksi ? text_nama_interaksi->text : std::string();
  if (auto* kotak = scene().find(nama)) kotak->set_active(false);
  // No check for room: the trigger outside the freezer has emptied the slots.
  cek_item_yg_tersedia();
  // The picture goes into the slot chosen by the scan just above, so the scan has to run first.
  ganti_gambar_di_slot_item(sp_item_kadarvirma);
  progress::play_once(audio_suara_efek, suara_ambil_item);
  jml_item_kadarvirma += 1;
  // Tested for equality, so the sequence starts on the pickup that brings the count from 2 to 3
  // and not on a later one.
  if (jml_item_kadarvirma == kJumlahKadavirmaTamat) {
    if (!desktop) engine().log("The end");
    start_sequence(proses_munculkan_game_over1());
  }
}

engine::Sequence sc_aksi_player::proses_munculkan_game_over1() {
  set_active(Panel_hitam_penutup_cerita, true);
  progress::set_aksi(progress::animator_of(Panel_hitam_penutup_cerita), 1);
  co_await engine::wait(1.0);
  if (sc_Dialog) sc_Dialog->munculkan_game_over_1();
}

void sc_aksi_player::fungsi_tombol_join_them() {
  if (sc_Dialog) sc_Dialog->hilangkan_panel_dialog_pilihan();
  if (!sc_Dialog) return;
  dialogue::mulai_dialog(sc_Dialog, 54);
  if (!desktop) engine().log("Join them " + std::to_string(sc_Dialog->id_dialog));
}

void sc_aksi_player::fungsi_tombol_hit_him() {
  if (!desktop) engine().log("Hit him");
  start_sequence(proses_hit_him());
}

// Timed as one script: the waits add up to 12 seconds on desktop and 13 elsewhere, the difference
// being the longer look at the sacrifice.
engine::Sequence sc_aksi_player::proses_hit_him() {
  if (sc_Gerakan_Temen) sc_Gerakan_Temen->noleh = false;
  if (sc_Dialog) sc_Dialog->munculkan_panel_dialog(false);
  // Raise the crowbar if one of the slots holds it.
  int slot_linggis = 0;
  // Counting down without a break leaves the lowest matching slot. With no crowbar the result
  // stays 0, which fungsi_tombol_pilih_item rejects as out of range.
  for (int id = 3; id >= 1; --id)
    if (nama_sprite_slot(id).find("linggis") != std::string::npos) slot_linggis = id;
  fungsi_tombol_pilih_item(slot_linggis);
  co_await engine::wait(1.0);

  progress::play_once(audio_suara_efek, suara_pukul);
  if (sc_Gerakan_Temen) sc_Gerakan_Temen->temen_mati();
  co_await engine::wait(3.0);

  // The panel needs its second to reach state 1 before the actors are moved and the cameras
  // swapped.
  engine::Animator* panel_hitam = progress::animator_of(Panel_hitam_penutup_cerita);
  set_active(Panel_hitam_penutup_cerita, true);
  progress::set_aksi(panel_hitam, 1);
  co_await engine::wait(1.0);

  progress::set_aksi(anim_cc_pintu_freezer, 1);
  co_await engine::wait(1.0);

  // The sacrifice, seen through the sacrifice camera.
  set_active(monster_baru, true);
  set_active(Cube_pembatas_biar_monster_gak_keluar, false);
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->monster_navnya_jalan();
  // Both actors are moved to their markers before monster_makan_temen runs. No wait separates
  // these steps, so the moves, the fog and the camera swap all happen in one resumption, ahead of
  // the panel's return to state 0.
  if (temen && lokasi_temen_pingsan) temen->transform().set_position(lokasi_temen_pingsan->transform().position());
  if (monster_baru && lokasi_monster_pingsan_1)
    monster_baru->transform().set_position(lokasi_monster_pingsan_1->transform().position());
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->monster_makan_temen(lokasi_monster_pingsan_2);
  progress::set_scene_fog(scene(), true);
  set_active(efek_kabut, true);
  set_active(camera_persembahan, true);
  set_active(camera_player, false);
  progress::set_aksi(panel_hitam, 0);
  co_await engine::wait(desktop ? 4.5 : 5.5);

  if (sc_Gerakan_Monster) sc_Gerakan_Monster->menemukan_player = false;
  set_active(Panel_hitam_penutup_cerita, false);
  progress::set_aksi(anim_cc_pintu_freezer, 2);
  co_await engine::wait(1.0);

  if (sc_Gerakan_Monster) sc_Gerakan_Monster->monster_menghilang_the_end(0.5f);
  co_await engine::wait(0.5);

  if (desktop) set_active(monster_baru, false);
  // Without the dialogue object the scene has still played to its end; just the closing dialogue
  // is skipped.
  if (!sc_Dialog) co_return;
  sc_Dialog->hilangkan_panel_dialog_pilihan();
  dialogue::mulai_dialog(sc_Dialog, 56);  // "Ending 2/3"
  if (!desktop) engine().log("Join them " + std::to_string(sc_Dialog->id_dialog));
}

// Raises the same black panel as ending 1, but neither waits nor opens a game-over screen itself.
void sc_aksi_player::munculkan_game_over2() {
  set_active(Panel_hitam_penutup_cerita, true);
  progress::set_aksi(progress::animator_of(Panel_hitam_penutup_cerita), 1);
}

}  // namespace game
