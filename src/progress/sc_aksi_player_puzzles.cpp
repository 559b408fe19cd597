// The fuse box (padlock, three fuses, the lever that opens the freezer door)
// and the secret-room door (frozen, locked, unlocked with the key).
#include <string>

#include "actors/sc_gerakan_monster.h"
#include "dialogue/dialogue.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"
#include "progress/sc_aksi_player_calls.h"

namespace game {

using progress::set_active;
using progress::set_tag;

namespace {
const char* benar_salah(bool b) { return b ? "True" : "False"; }
}  // namespace

// The freezer lever wins over everything else once all three fuses are fitted. Otherwise the box
// can be worked on only after the dialogue allows it, and before that the press gives the
// locked-box dialogue.
void sc_aksi_player::interaksi_sakelar() {
  if (!desktop) {
    engine().log(std::string("TE:") + benar_salah(sc_Dialog && sc_Dialog->bisa_buka_sakelar) +
                 ",id:" + std::to_string(id_interaksi_sakelar) + ",kom:" + benar_salah(sekring_sudah_komplit));
  }
  // Recomputed from the store on each press, because the branch below relies on the flag. The log
  // above therefore shows the value of the previous check.
  cek_sekring_komplit();
  if (sekring_sudah_komplit) {
    start_sequence(proses_buka_pintu_freezer());
  } else if (sc_Dialog && sc_Dialog->bisa_buka_sakelar) {
    proses_interaksi_sakelar();
  } else {
    mulai_dialog(2);  // locked, needs a tool
    set_tag(linggis_di_tanah, "es");
  }
}

void sc_aksi_player::cek_sekring_komplit() {
  auto& store = engine().store();
  const int s1 = store.get_int(progress::key::sakelar_yg_terpasang[0]);
  const int s2 = store.get_int(progress::key::sakelar_yg_terpasang[1]);
  const int s3 = store.get_int(progress::key::sakelar_yg_terpasang[2]);
  if (!desktop) engine().log("A:" + std::to_string(s1) + "," + std::to_string(s2) + "," + std::to_string(s3));
  // Each of the three values must be exactly 1, the value written when a fuse is fitted.
  sekring_sudah_komplit = s1 == 1 && s2 == 1 && s3 == 1;
}

// One action per press of the interact control: `sekali` holds until release.
void sc_aksi_player::proses_interaksi_sakelar() {
  if (!desktop)
    engine().log("ZZ:" + std::to_string(id_interaksi_sakelar) + "," + std::to_string(id_item) + "," + benar_salah(sekali));
  // Stage 0 is the closed box, which needs the crowbar. From stage 1 on, the press tries to fit
  // the fuse in hand.
  if (id_interaksi_sakelar == 0) {
    if (id_item != progress::linggis || sekali) {
      tampilkan_notice(text_not_match, 0);
      return;
    }
    sekali = true;
    set_active(gembok_sakelar, false);
    progress::set_aksi(anim_cc_pintu_sakelar, 1);
    // The stage rises half a second later, through a call by name, so the string must match the
    // method's name exactly.
    invoke("invoke_penambahan_id_interaksi_sakelar", 0.5f);
    progress::play_once(audio_suara_efek, suara_buka_box);
    return;
  }

  const struct {
    engine::GameObject* dipegang;
    engine::GameObject* terpasang;
    engine::Material* nyala;
    engine::GameObject* cahaya;
  } sekring[] = {
      {skering_tangan_1, skering_1, material_lampu_skering_nyala_1, Point_Light_hijau},
      {skering_tangan_2, skering_2, material_lampu_skering_nyala_2, Point_Light_merah},
      {skering_tangan_3, skering_3, material_lampu_skering_nyala_3, Point_Light_biru},
  };
  // Relies on the three fuse ids being consecutive. They are saved as 3, 4 and 5, so fuse 2 gives
  // 4 - 3 = 1; an empty hand gives -3 and the key gives 3, both refused.
  const int index = id_item - progress::skering_1;
  if (index < 0 || index > 2) {
    tampilkan_notice(text_not_match, 0);
    sekali = true;
    return;
  }
  if (sekali) {
    tampilkan_notice(text_not_match, 0);
  } else {
    const auto& s = sekring[index];
    set_active(s.dipegang, false);
    set_active(s.terpasang, true);
    progress::nyalakan_lampu_sekring(*this, index, s.nyala);
    set_active(s.cahaya, true);
    // The fuse leaves its slot and is stored as fitted in one transaction: a
    // kill between the two writes would lose it.
    engine().store().transaction([&] {
      hilangkan_item_yg_terpakai();
      start_sequence(proses_tangan_kebawah_setelah_pakai_item(s.dipegang));
      engine().store().set_int(progress::key::sakelar_yg_terpasang[index], 1);
      progress::play_once(audio_suara_efek, suara_pasang_sekring);
      dialogue::munculkan_task(sc_Dialog, "Find 3 fuses", 1);
      // Counts from the store, so it has to come after the write that marks this fuse as fitted.
      cek_jumlah_sekring();
    });
    invoke("invoke_penambahan_id_interaksi_sakelar", 0.5f);
  }
  sekali = true;
}

// Runs after the box is opened and after each fuse, so the stored stage goes 1, 2, 3, 4. Only the
// step to 1 starts the dialogue and tags the body and the ice blocks.
void sc_aksi_player::invoke_penambahan_id_interaksi_sakelar() {
  id_interaksi_sakelar += 1;
  engine().store().set_int(progress::key::id_interaksi_sakelar, id_interaksi_sakelar);
  if (id_interaksi_sakelar != 1) return;
  // The box has just been pried open: it is empty.
  mulai_dialog(3);
  untagged_body_mayat("mayat");
  for (auto* es : {batu_es_1, batu_es_2, batu_es_3}) set_tag(es, "es");
}

// Called by name half a second after the key is used; until then the door still counts as locked
// in this session.
void sc_aksi_player::invoke_pintu_terbuka() { pintu_terkunci = false; }

// The third fuse leaves the checkpoint as it is.
void sc_aksi_player::cek_jumlah_sekring() {
  auto& store = engine().store();
  jml_sekring_terpasang = 0;
  for (auto key : progress::key::sakelar_yg_terpasang)
    if (store.get_int(key) == 1) ++jml_sekring_terpasang;
  // One or two fitted fuses set the checkpoint back to 1, replacing the 2, 3 or 4 stored when a
  // fuse was picked up.
  if (jml_sekring_terpasang <= 2) {
    store.set_int(progress::key::cek_point, 1);
    munculkan_anime_cekpoint_update();
  }
}

// The monster is placed and told it has found the player before the lever moves. The door follows
// 1.25 seconds later, after the lever's animation has started.
engine::Sequence sc_aksi_player::proses_buka_pintu_freezer() {
  if (desktop && sc_Gerakan_Monster) sc_Gerakan_Monster->gerakan_monster_idle(0, 2);
  set_active(Cube_penutup_pintu_freezer_luar, true);
  progress::tempatkan_monster(*this, 3, true);
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->menemukan_player = true;
  progress::set_aksi(anim_cc_tuas, 1);
  progress::play_once(audio_suara_efek, suara_tuas);
  co_await engine::wait(1.25);
  progress::set_aksi(anim_cc_pintu_freezer, 1);
  progress::play_once(audio_suara_pintu_freezer, suara_pintu_freezer);
}

// Unlocking and opening are two uses: the key unlocks, the next use opens.
void sc_aksi_player::interaksi_pintu_rahasia() {
  if (!pintu_terkunci) {
    start_sequence(buka_pintu_rahasia(1));
    progress::play_once(audio_suara_efek, suara_buka_pintu);
    // Opening it while the monster waits outside gives the player away.
    if (pintu_ruangan_rahasia && pintu_ruangan_rahasia->compare_tag("terkam") && sc_Gerakan_Monster)
      sc_Gerakan_Monster->menemukan_player = true;
    return;
  }
  if (id_item != progress::kunci) {
    tampilkan_notice(text_not_match, 1);
    return;
  }
  set_active(kunci_tangan, false);
  // Empties the slot last pressed, which holds the key now in the hand, and saves the slots.
  hilangkan_item_yg_terpakai();
  start_sequence(proses_tangan_kebawah_setelah_pakai_item(kunci_tangan));
  set_active(kunci_di_pintu, true);
  invoke("invoke_pintu_terbuka", 0.5f);
  hitamkan_border();
  update_database_item_list();
  // Stored at once, ahead of the delayed change to pintu_terkunci, so a reload finds the door
  // unlocked even if the delay never ran out.
  engine().store().set_int(progress::key::pintu_ruangan_rahasia_tidak_terkunci, 1);
}

// Only state 1 touches the collider: it becomes a trigger after 0.1 seconds and is solid again
// 0.35 seconds after the start. Other states just set the animation.
engine::Sequence sc_aksi_player::buka_pintu_rahasia(int id) {
  progress::set_aksi(anim_cc_pintu_rahasia, id);
  co_await engine::wait(0.1);
  if (id != 1) co_return;
  // Passable for a moment while it swings open.
  progress::set_box_trigger(pintu_ruangan_rahasia, true);
  co_await engine::wait(0.25);
  progress::set_box_trigger(pintu_ruangan_rahasia, false);
}

}  // namespace game
