// The restore at scene start: fuses, doors, grates, slots and the monster as
// the saved progress says, so loading the game scene resumes a saved game.
#include <string>

#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

using progress::set_active;
using progress::set_tag;

void sc_aksi_player::load_database(int id) {
  auto& store = engine().store();
  id_interaksi_sakelar = store.get_int(progress::key::id_interaksi_sakelar);
  if (id_interaksi_sakelar > 0) {
    progress::set_aksi(anim_cc_pintu_sakelar, 1);
    if (sc_Dialog) sc_Dialog->bisa_buka_sakelar = true;
    set_active(gembok_sakelar, false);
    if (desktop) {
      untagged_body_mayat("mayat");
      for (auto* es : {batu_es_1, batu_es_2, batu_es_3}) set_tag(es, "es");
    }
  }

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
      {progress::key::sakelar_yg_terpasang_1, skering_1, skeringnya_di_tanah_1, 0, material_lampu_skering_nyala_1,
       Point_Light_hijau, batu_es_1},
      {progress::key::sakelar_yg_terpasang_2, skering_2, skeringnya_di_tanah_2, 1, material_lampu_skering_nyala_2,
       Point_Light_merah, batu_es_2},
      {progress::key::sakelar_yg_terpasang_3, skering_3, skeringnya_di_tanah_3, 2, material_lampu_skering_nyala_3,
       Point_Light_biru, batu_es_3},
  };
  for (const auto& s : sekring) {
    if (store.get_int(s.key) != 1) continue;
    set_active(s.terpasang, true);
    set_active(s.di_tanah, false);
    nyalakan_lampu_sekring(s.lampu, s.nyala);
    set_active(s.cahaya, true);
    set_active(s.batu_es, false);
    if (s.lampu == 2) set_active(Cube_pembuka_pintu_rahasia_monster, false);
  }

  if (store.get_int(progress::key::pintu_ruangan_rahasia_tidak_terkunci) == 1) {
    pintu_bs_dibuka = true;
    pintu_terkunci = false;
    set_active(kunci_di_pintu, true);
    set_tag(pintu_ruangan_rahasia, "pintu");
    set_active(batu_es_3, false);
  }
  if (store.get_int(progress::key::buka_teralis_1) > 0) progress::set_aksi(progress::animator_of(teralis_1), 1);
  if (store.get_int(progress::key::buka_teralis_2) > 0) progress::set_aksi(progress::animator_of(teralis_2), 1);
  if (store.get_int(progress::key::sudah_melihat_bekuan_es) == 1 && sc_Dialog)
    sc_Dialog->sudah_melihat_bekuan_es = true;

  // Refill one slot; items pack toward slot 1.
  const int v = store.get_int(progress::key::id_item_player[static_cast<size_t>(id)]);
  cek_item_yg_tersedia();
  switch (v) {
    case 0: ganti_gambar_di_slot_item(sp_item_kosong); break;
    case 1:
      ganti_gambar_di_slot_item(sp_item_linggis);
      set_active(linggis_di_tanah, false);
      set_active(Cube_pemuncul_linggis_di_tanah, false);
      // Renamed so the trigger zones no longer know it.
      if (!desktop && Cube_pemuncul_linggis_di_tanah) Cube_pemuncul_linggis_di_tanah->set_name("TTTTTTTT");
      break;
    case 2: ganti_gambar_di_slot_item(sp_item_korek); break;
    case 3:
      ganti_gambar_di_slot_item(sp_item_skering_1);
      set_active(skeringnya_di_tanah_1, false);
      set_active(batu_es_1, false);
      break;
    case 4:
      ganti_gambar_di_slot_item(sp_item_skering_2);
      set_active(skeringnya_di_tanah_2, false);
      set_active(batu_es_2, false);
      break;
    case 5:
      ganti_gambar_di_slot_item(sp_item_skering_3);
      set_active(skeringnya_di_tanah_3, false);
      set_active(batu_es_3, false);
      break;
    case 6: ganti_gambar_di_slot_item(sp_item_kunci); break;
    default: break;
  }
  if (sc_Dialog) {
    sc_Dialog->cek_punya_linggis();
    sc_Dialog->cek_punya_korek();
  }

  const int cek_point = store.get_int(progress::key::cek_point);
  if (!desktop && cek_point > 0) set_active(efek_kabut, true);
  if (store.get_int(progress::key::monster_muncul) != 1) return;
  if (cek_point < 1) {
    set_active(cube_pemuncul_monster, true);  // the monster comes when the player walks in
    return;
  }
  if (!desktop) set_active(efek_kabut, true);
  progress::play(audio_suara_ruangan_freezer);
  sudah_cek_mayat_awal = true;

  if (sc_Dialog && sc_Dialog->punya_linggis) {
    sc_Dialog->munculkan_task(true, "Find 3 fuses", 1);
    if (!desktop) untagged_body_mayat("mayat");
    for (auto* es : {batu_es_1, batu_es_2, batu_es_3}) set_tag(es, "es");
  } else {
    if (sc_Dialog)
      sc_Dialog->munculkan_task(true, progress::indonesian(engine()) ? "Cari alat untuk membuka kotak" : "Find a tool to open the box",
                                2);
    untagged_body_mayat("Untagged");
  }
  set_tag(linggis_di_tanah, "es");
  set_tag(box_sakelar, "sakelar");
  if (sc_Dialog) sc_Dialog->bisa_buka_sakelar = true;

  switch (cek_point) {
    case 1:
      tempatkan_monster(0, false);
      kedua_tolah_toleh();
      set_active(monster_baru, true);
      set_active(efek_kabut, true);
      break;
    case 2:
    case 4:
      tempatkan_monster(cek_point == 2 ? 1 : 5, true);
      kedua_tolah_toleh();
      set_active(monster_baru, true);
      set_active(efek_kabut, true);
      set_active(cube2x_pemancing_monster, true);
      break;
    case 3:
      tempatkan_monster(2, true);
      kedua_tolah_toleh();
      set_active(monster_baru, true);
      set_active(Cube_pembuka_pintu_rahasia_monster, false);
      if (store.get_int(progress::key::buka_teralis_1) == 0) set_tag(teralis_1, "pintu");
      if (store.get_int(progress::key::buka_teralis_2) == 0) set_tag(teralis_2, "pintu");
      set_tag(pintu_ruangan_rahasia, store.get_int(progress::key::sakelar_yg_terpasang_3) != 0 ? "pintu" : "terkam");
      set_active(efek_kabut, false);
      set_active(cube2x_pemancing_monster, true);
      break;
    default: break;
  }
}

void sc_aksi_player::nyalakan_lampu_sekring(int index, engine::Material* lit) {
  if (!mesh_lampu_skering) return;
  mats = mesh_lampu_skering->materials;
  if (static_cast<size_t>(index) >= mats.size()) mats.resize(static_cast<size_t>(index) + 1, nullptr);
  mats[static_cast<size_t>(index)] = lit;
  mesh_lampu_skering->set_materials(mats);
}

}  // namespace game
