// The interact control: the name under the pointer picks one step of the
// story (a dialogue, a pickup, a puzzle step) or a short refusal notice.
#include <string>

#include "actors/sc_gerakan_monster.h"
#include "dialogue/dialogue.h"
#include "dialogue/sc_isi_buku.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "player/sc_rayacast.h"
#include "progress/engine_calls.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"
#include "progress/sc_aksi_player_calls.h"

namespace game {

using progress::set_active;
using progress::set_tag;

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// An unknown id gives null, which makes the caller leave the label's text unchanged.
const char* teks_notice(int id) {
  switch (id) {
    case 0: return "*not match";
    case 1: return "*door is locked\nNeed a key to open it";
    case 2: return "*items full";
    default: return nullptr;
  }
}

}  // namespace

void sc_aksi_player::mulai_dialog(int id) {
  dialogue::mulai_dialog(sc_Dialog, id);
}

// The rows are separate tests rather than an else chain, so more than one can match in a single
// press. Rows using contains accept a name with the word anywhere in it, while the others need the
// exact name.
void sc_aksi_player::interact() {
  // Every row reads the name afresh: a step that clears it ends the dispatch.
  auto nama = [this]() -> std::string { return text_nama_interaksi ? text_nama_interaksi->text : std::string(); };
  if (nama().empty()) return;

  if (contains(nama(), "body_mayat")) {
    if (!sudah_cek_mayat_awal) {
      mulai_dialog(0);
    } else {
      progress::play_looped(audio_suara_efek, suara_cek_mayat);
      // 19 lies outside the block numbers 1 to 3 that interaksi_batu_es stores in the same field,
      // so the body check cannot be mistaken for a block.
      id_bekuan_es = 19;
      cek_mayat();
      if (sc_Rayacast) sc_Rayacast->hilangkan_tulisan_interact();
    }
  }
  // The book cannot be opened while the monster has found the player.
  if (nama() == "buku" && !(sc_Gerakan_Monster && sc_Gerakan_Monster->menemukan_player)) buka_buku();
  if (contains(nama(), "kadavirma")) interaksi_kadavirma();
  if (contains(nama(), "temen")) interaksi_temen();
  if (nama() == "pintu_freezer") mulai_dialog(1);
  // The flag is set by melting block 3 or by restoring an unlocked door; until then the press does
  // nothing.
  if (nama() == "pintu_ruangan_rahasia" && pintu_bs_dibuka) interaksi_pintu_rahasia();
  if (contains(nama(), "sakelar")) interaksi_sakelar();
  // The number in the name becomes the argument: "batu_es_2" calls interaksi_batu_es(2).
  for (int n = 1; n <= 3; ++n)
    if (nama() == "batu_es_" + std::to_string(n)) interaksi_batu_es(n);
  if (nama() == "toolboxnya") interaksi_toolbox();
  if (nama() == "linggis_di_tanah") ambil_linggis();
  for (int n = 1; n <= 3; ++n)
    if (nama() == "skeringnya_di_tanah_" + std::to_string(n)) ambil_skering(n);
  for (int n = 1; n <= 2; ++n)
    if (nama() == "teralis_" + std::to_string(n)) buka_teralis(n);
}

// The next press may act on the fuse box again.
void sc_aksi_player::fungsi_tombol_up_interak() { sekali = false; }

void sc_aksi_player::fungsi_tombol_next_dialog() {
  // Hidden before the dialogue advances, so whatever the next line does to this button comes later
  // and stands.
  set_active(tombol_next_dialog, false);
  dialogue::lanjut_dialog(sc_Dialog);
  progress::play_once(audio_suara_efek, suara_klik);
}

// Starts the notice and returns at once, so callers carry on while it is on screen.
void sc_aksi_player::tampilkan_notice(engine::GameObject* gonya, int id) {
  start_sequence(text_not_macth_muncul_atau_not_found(gonya, id));
}

engine::Sequence sc_aksi_player::text_not_macth_muncul_atau_not_found(engine::GameObject* gonya, int id) {
  // The text is set before the object is shown, and before it is read back for the transcript.
  if (const char* teks = teks_notice(id); teks && ini_text_not_match) ini_text_not_match->text = teks;
  // The player sees the text of the object shown: the nothing-found notice has its own.
  std::string terlihat;
  if (gonya == text_not_match && ini_text_not_match) {
    terlihat = ini_text_not_match->text;
  } else if (gonya) {
    if (auto* label = gonya->get_in_children<engine::Label>(true)) terlihat = label->text;
  }
  // The transcript gets the text actually on the label, and an empty one is not recorded.
  if (!terlihat.empty()) engine().transcript().emit("notice", terlihat);
  set_active(gonya, true);
  co_await engine::wait(0.5);
  set_active(gonya, false);
}

void sc_aksi_player::buka_buku() {
  if (sc_Isi_Buku) sc_Isi_Buku->munculkan_buku();
  // The monster is placed at position 2 before it is activated, so it does not appear at its old
  // place first.
  progress::tempatkan_monster(*this, 2, true);
  set_active(monster_baru, true);
  progress::kedua_tolah_toleh(*this);
  if (sc_Gerakan_Monster) sc_Gerakan_Monster->gerakan_monster_idle(0, 5);
}

void sc_aksi_player::interaksi_temen() {
  auto& store = engine().store();
  // 51 is used until the third fuse is fitted. With it fitted, 52 is used if the book has not been
  // read and 53 if it has.
  int dialog = 51;
  if (store.get_int(progress::key::sakelar_yg_terpasang_3) != 0)
    dialog = store.get_int(progress::key::sudah_baca_buku) == 1 ? 53 : 52;
  // Not addressable again until a later step tags him "temen".
  set_tag(temen, "Untagged");
  progress::set_outline_width(temen, 0.f);
  mulai_dialog(dialog);
}

// The trigger cube is hidden and renamed on both platforms; they differ in doing it before or
// after the slot scan and in the length of the new name.
void sc_aksi_player::ambil_linggis() {
  auto sembunyikan_pemicu = [this](const char* nama_baru) {
    set_active(Cube_pemuncul_linggis_di_tanah, false);
    if (Cube_pemuncul_linggis_di_tanah) Cube_pemuncul_linggis_di_tanah->set_name(nama_baru);
  };
  set_active(linggis_di_tanah, false);
  if (desktop) sembunyikan_pemicu("TTTTTTT");
  cek_item_yg_tersedia();
  if (!desktop) sembunyikan_pemicu("TTTTTTTT");
  if (jml_item_yg_avaiable == 0) {
    tampilkan_notice(text_not_match, 2);
    return;
  }
  // Saved later, when the dialogue after the opened fuse box ends.
  ganti_gambar_di_slot_item(sp_item_linggis);
  progress::play_once(audio_suara_efek, suara_ambil_item);
}

// Room is checked before anything changes, so with full slots the fuse stays where it lies. Fuses
// 1, 2 and 3 store checkpoints 2, 4 and 3, the values pulihkan_monster switches on.
void sc_aksi_player::ambil_skering(int n) {
  cek_item_yg_tersedia();
  if (jml_item_yg_avaiable == 0) {
    tampilkan_notice(text_not_match, 2);
    return;
  }
  auto& store = engine().store();
  auto checkpoint = [&](int nilai) {
    store.set_int(progress::key::cek_point, nilai);
    munculkan_anime_cekpoint_update();
  };
  switch (n) {
    case 1:
    case 2:
      set_active(n == 1 ? skeringnya_di_tanah_1 : skeringnya_di_tanah_2, false);
      set_active(cube2x_pemancing_monster, true);
      ganti_gambar_di_slot_item(n == 1 ? sp_item_skering_1 : sp_item_skering_2);
      // The saved list is built from the sprite names in the slots, so the picture has to be
      // changed before this call.
      update_database_item_list();
      store.set_int(n == 1 ? progress::key::bekuan_es_1 : progress::key::bekuan_es_2, 1);
      progress::play_once(audio_suara_efek, suara_ambil_item);
      checkpoint(n == 1 ? 2 : 4);
      store.set_int(progress::key::monster_muncul, 1);
      break;
    case 3:
      // Fuse 3 lies in the secret room: the monster now waits in front of it.
      set_active(monster_baru, false);
      set_active(skeringnya_di_tanah_3, false);
      set_active(cube2x_pemancing_monster, true);
      ganti_gambar_di_slot_item(sp_item_skering_3);
      // The grates get their tag at this pickup; a restore at checkpoint 3 gives it again to each
      // grate not yet opened.
      set_tag(teralis_1, "pintu");
      set_tag(teralis_2, "pintu");
      store.set_int(progress::key::bekuan_es_3, 1);
      progress::play_once(audio_suara_efek, suara_ambil_item);
      progress::tempatkan_monster(*this, 2, true);
      set_active(monster_baru, true);
      progress::kedua_tolah_toleh(*this);
      if (sc_Gerakan_Monster) sc_Gerakan_Monster->gerakan_monster_idle(0, 5);
      checkpoint(3);
      store.set_int(progress::key::monster_muncul, 1);
      // With this tag, opening the door makes interaksi_pintu_rahasia mark the player as found.
      set_tag(pintu_ruangan_rahasia, "terkam");
      set_active(Cube_pembuka_pintu_rahasia_monster, false);
      update_database_item_list();
      break;
    default: break;
  }
}

void sc_aksi_player::buka_teralis(int n) {
  if (id_item != progress::linggis) {
    tampilkan_notice(text_not_match, 0);
    return;
  }
  engine::GameObject* teralis = n == 1 ? teralis_1 : teralis_2;
  progress::remove_outline(teralis);
  // Without its collider the opened grate no longer blocks the way or takes pointer hits.
  progress::remove_box_collider(teralis);
  // State 1 is also what the restore sets for a grate stored as open, so both paths end alike.
  progress::set_aksi(progress::animator_of(teralis), 1);
  // Grate 2 stores 2, not 1; readers treat any value above 0 as open.
  if (n == 1) engine().store().set_int(progress::key::buka_teralis_1, 1);
  else engine().store().set_int(progress::key::buka_teralis_2, 2);
  progress::play_once(audio_suara_efek, suara_buka_teralis);
}

}  // namespace game
