// The ice blocks melted with the lit lighter (each attempt draws the monster),
// the lighter's flame, and the toolbox pried open with the crowbar.
#include "actors/sc_gerakan_monster.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/label.h"
#include "player/sc_rayacast.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

using progress::set_active;
using progress::set_tag;

// Until the dialogue has set its flag, a block gives just the introductory dialogue and the
// monster is not disturbed. Afterwards n is kept in id_bekuan_es to say which block is being
// worked on.
void sc_aksi_player::interaksi_batu_es(int n) {
  if (sc_Dialog && sc_Dialog->sudah_melihat_bekuan_es) {
    id_bekuan_es = n;
    proses_mencairkan_batu_es();
    // Every attempt is heard, with the lighter in the hand or not.
    if (sc_Gerakan_Monster) sc_Gerakan_Monster->ganggu_player_interak();
  } else {
    dialog_ketemu_batu_es_pertama();
  }
}

void sc_aksi_player::dialog_ketemu_batu_es_pertama() { mulai_dialog(71); }

void sc_aksi_player::proses_mencairkan_batu_es() {
  if (text_keterangan_progress) text_keterangan_progress->text = "melting the ice";
  // The refusal comes before the flame, the bar and lg_mencairkan are touched, so a wrong item
  // starts no melting.
  if (id_item != progress::korek) {
    tampilkan_notice(text_not_match, 0);
    return;
  }
  // The sound is tied to the change from unlit to lit, so pressing again with the flame burning
  // does not replay it.
  if (!nyalakan_korek) {
    progress::play_once(audio_suara_korek, suara_korek);
    nyalakan_korek = true;
  }
  if (sc_Rayacast) sc_Rayacast->hilangkan_tulisan_interact();
  set_active(bara_api, true);
  set_active(progressbarnya, true);
  lg_mencairkan = true;
}

// Advances one block by one step per call; id must be 1 to 3, since it indexes the table directly.
// The call that brings progress to 1 still only scales the block, and the next call does the
// release.
void sc_aksi_player::langkah_mencairkan(int id) {
  struct BatuEs {
    float* progres;
    float langkah;  // 201 steps for block 1, 286 for blocks 2 and 3
    engine::GameObject* bekuan;
    engine::GameObject* batu;
  };
  const BatuEs semua[] = {
      {&proses_beku_batuan_es_1, 0.005f, bekuan_es_1, batu_es_1},
      {&proses_beku_batuan_es_2, 0.0035f, bekuan_es_2, batu_es_2},
      {&proses_beku_batuan_es_3, 0.0035f, bekuan_es_3, batu_es_3},
  };
  const BatuEs& es = semua[id - 1];
  float& p = *es.progres;

  if (p < 1.f) {
    // Melting goes on only while the lighter is the item in hand and the pointer is still on the
    // target; losing either puts the flame out.
    if (id_item == progress::korek && sc_Rayacast && sc_Rayacast->lg_disorot) {
      p += es.langkah;
      // Block and bar move in opposite directions: at progress 0.25 the block is at 0.75 of its
      // scale and the bar at 0.25 of its width.
      if (es.bekuan) es.bekuan->transform().set_local_scale(engine::Vec3(1.f - p));
      if (progressbar) progressbar->transform().set_local_scale({p, 1.f, 0.f});
      lg_mencairkan = true;
    } else {
      korek_mati();  // the block keeps its progress
    }
    return;
  }

  // Melted: put the lighter away and release what the ice held.
  nyalakan_korek = false;
  set_active(bara_api, false);
  set_active(progressbarnya, false);
  // The lighter is lowered but stays in its slot, unlike a fitted fuse or a used key, so it can be
  // chosen again for the next block.
  start_sequence(proses_tangan_kebawah_setelah_pakai_item(korek_tangan));
  if (sc_Rayacast) sc_Rayacast->lg_proses_progressbar = false;
  hitamkan_border();
  // What lay behind the ice becomes usable through its tag. Block 3 also sets pintu_bs_dibuka,
  // without which interact ignores the secret-room door.
  switch (id) {
    case 1: set_tag(skeringnya_di_tanah_1, "sekering"); break;
    case 2: set_tag(toolboxnya, "toolbox"); break;
    case 3:
      set_tag(pintu_ruangan_rahasia, "pintu");
      pintu_bs_dibuka = true;
      break;
    default: break;
  }
  progress::remove_box_collider(es.batu);
  progress::remove_outline(es.batu);
  set_tag(es.batu, "Untagged");
  if (sc_Rayacast) sc_Rayacast->proses = false;
  progress::pause(audio_suara_korek);
}

// Progress lives in the proses_beku fields, which are left alone here, so relighting continues
// from the same value.
void sc_aksi_player::korek_mati() {
  nyalakan_korek = false;
  set_active(bara_api, false);
  set_active(progressbarnya, false);
  lg_mencairkan = false;
  progress::pause(audio_suara_korek);
}

// The crowbar is only checked, not used up: its slot and the hand stay as they are.
void sc_aksi_player::interaksi_toolbox() {
  if (id_item != progress::linggis) {
    tampilkan_notice(text_not_match, 0);
    return;
  }
  proses_membuka_toolbox();
  progress::set_outline_width(toolboxnya, 0.f);
}

void sc_aksi_player::proses_membuka_toolbox() {
  progress::remove_outline(toolboxnya);
  if (toolboxnya)
    if (auto* renderer = toolboxnya->get<engine::MeshRenderer>()) renderer->set_mesh(mesh_filter_toolbox_kebuka);
  set_tag(toolboxnya, "Untagged");
  progress::remove_box_collider(toolboxnya);
  set_tag(skeringnya_di_tanah_2, "sekering");  // fuse 2 can be picked up now
  progress::play_once(audio_suara_efek, suara_buka_box);
}

}  // namespace game
