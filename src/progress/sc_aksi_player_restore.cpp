// The restore at scene start: fuses, doors, grates, slots and the monster as
// the saved progress says, so loading the game scene resumes a saved game.
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"
#include "progress/sc_aksi_player_calls.h"

namespace game {

using progress::set_active;
using progress::set_tag;

namespace {

using Player = sc_aksi_player;

// The fuse box opened before: its door open, its padlock gone.
void pulihkan_kotak_sekring(Player& p, const engine::Store& store) {
  p.id_interaksi_sakelar = store.get_int(progress::key::id_interaksi_sakelar);
  // Stage 0 means the padlock was never opened, so the box keeps its scene defaults.
  if (p.id_interaksi_sakelar <= 0) return;
  progress::set_aksi(p.anim_cc_pintu_sakelar, 1);
  dialogue::sakelar_boleh_dibuka(p.sc_Dialog);
  set_active(p.gembok_sakelar, false);
  // Desktop tags the body and ice blocks as soon as the box was opened. Elsewhere this is left to
  // pulihkan_monster, which does it when the dialogue knows of the crowbar.
  if (p.desktop) {
    p.untagged_body_mayat("mayat");
    for (auto* es : {p.batu_es_1, p.batu_es_2, p.batu_es_3}) set_tag(es, "es");
  }
}

// Each fitted fuse back in the box, its lamp and light on, its ice gone.
void pulihkan_sekring_terpasang(Player& p, const engine::Store& store) {
  // One row ties a stored key to the objects of that fuse; lampu is the zero-based position of its
  // lamp in the mesh's material list.
  struct Sekring {
    std::string_view key;
    engine::GameObject* terpasang;
    engine::GameObject* di_tanah;
    int lampu;
    engine::Material* nyala;
    engine::GameObject* cahaya;
    engine::GameObject* batu_es;
  };
  const Sekring sekring[] = {
      {progress::key::sakelar_yg_terpasang_1, p.skering_1, p.skeringnya_di_tanah_1, 0,
       p.material_lampu_skering_nyala_1, p.Point_Light_hijau, p.batu_es_1},
      {progress::key::sakelar_yg_terpasang_2, p.skering_2, p.skeringnya_di_tanah_2, 1,
       p.material_lampu_skering_nyala_2, p.Point_Light_merah, p.batu_es_2},
      {progress::key::sakelar_yg_terpasang_3, p.skering_3, p.skeringnya_di_tanah_3, 2,
       p.material_lampu_skering_nyala_3, p.Point_Light_biru, p.batu_es_3},
  };
  for (const auto& s : sekring) {
    // Only a stored 1 counts as fitted, the same test cek_sekring_komplit uses.
    if (store.get_int(s.key) != 1) continue;
    set_active(s.terpasang, true);
    set_active(s.di_tanah, false);
    progress::nyalakan_lampu_sekring(p, s.lampu, s.nyala);
    set_active(s.cahaya, true);
    set_active(s.batu_es, false);
    // Picking up fuse 3 switches this cube off, so a fitted fuse 3 implies it was already off.
    if (s.lampu == 2) set_active(p.Cube_pembuka_pintu_rahasia_monster, false);
  }
}

// The secret-room door unlocked with the key, the grates pried open, the ice seen.
void pulihkan_pintu_dan_teralis(Player& p, const engine::Store& store) {
  // An unlocked door means block 3 had been melted, so the block is hidden and the door is marked
  // both reachable and unlocked.
  if (store.get_int(progress::key::pintu_ruangan_rahasia_tidak_terkunci) == 1) {
    p.pintu_bs_dibuka = true;
    p.pintu_terkunci = false;
    set_active(p.kunci_di_pintu, true);
    set_tag(p.pintu_ruangan_rahasia, "pintu");
    set_active(p.batu_es_3, false);
  }
  if (store.get_int(progress::key::buka_teralis_1) > 0) progress::set_aksi(progress::animator_of(p.teralis_1), 1);
  if (store.get_int(progress::key::buka_teralis_2) > 0) progress::set_aksi(progress::animator_of(p.teralis_2), 1);
  if (store.get_int(progress::key::sudah_melihat_bekuan_es) == 1) dialogue::sudah_melihat_es(p.sc_Dialog);
}

// Slot `id` (0..2) refilled into the lowest free slot, so items pack toward slot 1;
// what the slot holds leaves the scene.
void isi_slot(Player& p, const engine::Store& store, int id) {
  // Here id is zero-based, while slot_item and the buttons number the slots 1 to 3.
  const int v = store.get_int(progress::key::id_item_player[static_cast<size_t>(id)]);
  // The scan picks the target slot for the write below. With empty slots and saved values 0, 1, 2
  // restored in order, the 0 leaves slot 1 free, the crowbar takes slot 1 and the lighter slot 2.
  p.cek_item_yg_tersedia();
  switch (v) {
    case 0: p.ganti_gambar_di_slot_item(p.sp_item_kosong); break;
    case 1:
      p.ganti_gambar_di_slot_item(p.sp_item_linggis);
      set_active(p.linggis_di_tanah, false);
      set_active(p.Cube_pemuncul_linggis_di_tanah, false);
      // Renamed so the trigger zones no longer know it.
      if (!p.desktop && p.Cube_pemuncul_linggis_di_tanah) p.Cube_pemuncul_linggis_di_tanah->set_name("TTTTTTTT");
      break;
    case 2: p.ganti_gambar_di_slot_item(p.sp_item_korek); break;
    case 3:
      // A fuse in a slot has already been freed, so both the one on the ground and its ice block
      // are hidden to keep it from being picked up twice.
      p.ganti_gambar_di_slot_item(p.sp_item_skering_1);
      set_active(p.skeringnya_di_tanah_1, false);
      set_active(p.batu_es_1, false);
      break;
    case 4:
      p.ganti_gambar_di_slot_item(p.sp_item_skering_2);
      set_active(p.skeringnya_di_tanah_2, false);
      set_active(p.batu_es_2, false);
      break;
    case 5:
      p.ganti_gambar_di_slot_item(p.sp_item_skering_3);
      set_active(p.skeringnya_di_tanah_3, false);
      set_active(p.batu_es_3, false);
      break;
    case 6: p.ganti_gambar_di_slot_item(p.sp_item_kunci); break;
    default: break;
  }
  // The dialogue rechecks for crowbar and lighter after each slot, since pulihkan_monster reads
  // punya_linggis next.
  if (p.sc_Dialog) {
    p.sc_Dialog->cek_punya_linggis();
    p.sc_Dialog->cek_punya_korek();
  }
}

// The monster as the checkpoint left it: not yet come, waiting to be walked
// into, or hunting from the checkpoint's marker. The fog follows it.
void pulihkan_monster(Player& p, const engine::Store& store) {
  const int cek_point = store.get_int(progress::key::cek_point);
  if (!p.desktop && cek_point > 0) set_active(p.efek_kabut, true);
  if (store.get_int(progress::key::monster_muncul) != 1) return;
  // The monster is due but no checkpoint was stored, so only its trigger is armed and the rest of
  // the restore is skipped.
  if (cek_point < 1) {
    set_active(p.cube_pemuncul_monster, true);  // the monster comes when the player walks in
    return;
  }
  if (!p.desktop) set_active(p.efek_kabut, true);
  progress::play(p.audio_suara_ruangan_freezer);
  p.sudah_cek_mayat_awal = true;

  // With the crowbar the task is to find the fuses and the ice blocks are tagged. Without it the
  // task is still to find a tool, and the body is left untagged.
  if (p.sc_Dialog && p.sc_Dialog->punya_linggis) {
    dialogue::munculkan_task(p.sc_Dialog, "Find 3 fuses", 1);
    if (!p.desktop) p.untagged_body_mayat("mayat");
    for (auto* es : {p.batu_es_1, p.batu_es_2, p.batu_es_3}) set_tag(es, "es");
  } else {
    dialogue::munculkan_task(
        p.sc_Dialog, progress::indonesian(p.engine()) ? "Cari alat untuk membuka kotak" : "Find a tool to open the box", 2);
    p.untagged_body_mayat("Untagged");
  }
  // Applies whichever task was chosen: the crowbar and the fuse box are both made reachable.
  set_tag(p.linggis_di_tanah, "es");
  set_tag(p.box_sakelar, "sakelar");
  dialogue::sakelar_boleh_dibuka(p.sc_Dialog);

  // Checkpoints 1, 2, 3 and 4 put the monster at positions 0, 1, 2 and 5. Position 2 is also the
  // one used when fuse 3 is picked up.
  switch (cek_point) {
    case 1:
      progress::tempatkan_monster(p, 0, false);
      progress::kedua_tolah_toleh(p);
      set_active(p.monster_baru, true);
      set_active(p.efek_kabut, true);
      break;
    case 2:
    case 4:
      progress::tempatkan_monster(p, cek_point == 2 ? 1 : 5, true);
      progress::kedua_tolah_toleh(p);
      set_active(p.monster_baru, true);
      set_active(p.efek_kabut, true);
      set_active(p.cube2x_pemancing_monster, true);
      break;
    case 3:
      progress::tempatkan_monster(p, 2, true);
      progress::kedua_tolah_toleh(p);
      set_active(p.monster_baru, true);
      set_active(p.Cube_pembuka_pintu_rahasia_monster, false);
      // An opened grate keeps its tag, so only closed ones are offered again.
      if (store.get_int(progress::key::buka_teralis_1) == 0) set_tag(p.teralis_1, "pintu");
      if (store.get_int(progress::key::buka_teralis_2) == 0) set_tag(p.teralis_2, "pintu");
      // Runs after pulihkan_pintu_dan_teralis and replaces the tag set there. Until fuse 3 is
      // fitted the tag is "terkam", so opening the door gives the player away, as it did before
      // the save.
      set_tag(p.pintu_ruangan_rahasia,
              store.get_int(progress::key::sakelar_yg_terpasang_3) != 0 ? "pintu" : "terkam");
      // Switches off the fog turned on earlier in this function, so checkpoint 3 resumes without
      // it.
      set_active(p.efek_kabut, false);
      set_active(p.cube2x_pemancing_monster, true);
      break;
    default: break;
  }
}

}  // namespace

// Restores one slot per call, with id from 0 to 2, and repeats the other steps each time with the
// same stored values. The slot comes before the monster because the monster's step depends on the
// items found.
void sc_aksi_player::load_database(int id) {
  const engine::Store& store = engine().store();
  pulihkan_kotak_sekring(*this, store);
  pulihkan_sekring_terpasang(*this, store);
  pulihkan_pintu_dan_teralis(*this, store);
  isi_slot(*this, store, id);
  pulihkan_monster(*this, store);
}

namespace progress {

void nyalakan_lampu_sekring(sc_aksi_player& p, int index, engine::Material* lit) {
  if (!p.mesh_lampu_skering) return;
  // The whole list is taken, changed in one place and set again, so lamps lit earlier keep their
  // material.
  p.mats = p.mesh_lampu_skering->materials;
  // A list too short for the index is padded with null: index 2 on a list of one grows it to
  // three, leaving entry 1 empty.
  if (static_cast<size_t>(index) >= p.mats.size()) p.mats.resize(static_cast<size_t>(index) + 1, nullptr);
  p.mats[static_cast<size_t>(index)] = lit;
  p.mesh_lampu_skering->set_materials(p.mats);
}

}  // namespace progress

}  // namespace game
