// The dialogue presenter: preparing a line, typing it letter by letter, the
// next button and the dialogue panel.
#include "dialogue/sc_dialog.h"

#include <cstddef>

#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "dialogue/dialog_script.h"
#include "dialogue/panel_calls.h"
#include "frontend/inter_iklan.h"
#include "options/option_texts.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/nav/nav_agent.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/CharacterControl.h"
#include "player/FirstPersonController.h"
#include "player/pad_layout.h"
#include "player/player_control.h"
#include "progress/progress_keys.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {

// Lines are UTF-8; a "character" is one code point, never half of one.
bool continues_code_point(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int count_characters(const std::string& text) {
  int n = 0;
  for (char c : text)
    if (!continues_code_point(c)) ++n;
  return n;
}

std::string first_characters(const std::string& text, int n) {
  std::size_t end = 0;
  for (int seen = 0; end < text.size(); ++end) {
    if (!continues_code_point(text[end]) && seen++ == n) break;
  }
  return text.substr(0, end);
}

}  // namespace

void sc_dialog::awake() {
  if (desktop) sudah_game_over = false;
  bs_tekan_esc = true;  // read by the keys: the desktop's, and a controller's in either edition
  munculkan_task(false, "", 1);
  for (auto* o : {Cube_pemuncul_monster, map_kecil, bg_dialog_pilihan, Panel_putih_flash, Panel_game_over,
                  tombol_game_over, Panel_pause, Panel_hitam_aja, panel_konfirmasi_hapus})
    dialogue::set_active(o, false);
  cek_punya_linggis();
  cek_punya_korek();
}

void sc_dialog::update() {
  ketik_huruf();
  jeda_saat_jendela_ditinggal();
  if (reads_keys(engine().service<engine::Input>(), desktop)) baca_tombol_keyboard();
  if (desktop) atur_kursor();
}

void sc_dialog::ini_dialognya() {
  dialogue::set_active(tombol_next_dialog, false);
  nama_orangnya = naskah::kSaya.label(progress::indonesian(engine()));
  jumlah_kata = 0;
  // The monster stands still while anyone talks; most closings give the speed back.
  if (dialog_ke == 0 && nav_monster) {
    kec_awal_monster = nav_monster->speed;
    nav_monster->speed = 0.f;
  }
  const naskah::Entri* entri = naskah::cari(*this);
  if (entri) naskah::jalankan(*entri, *this);
  // A closing, a choice or the flash leaves the last line on screen: its
  // speaker stays with it rather than turning into "Me:".
  if (!entri || entri->baris()) dialogue::show_text(Text_nama_orang, nama_orangnya);
  if (entri && entri->baris()) engine().transcript().emit("dialogue", nama_orangnya + " " + str_dialog);
}

// At most one character per frame. A pause (frame time 0) types nothing. When
// time_perkata is longer than a frame the line waits for its next character;
// it is never left half typed, or the next button would never come.
void sc_dialog::ketik_huruf() {
  if (!ada_dialog || jumlah_kata >= count_characters(str_dialog)) return;
  if (time().delta <= 0.f) return;
  timer -= time().delta;
  if (timer > 0.f) return;
  jumlah_kata += 1;
  timer += time_perkata;
  const std::string shown = first_characters(str_dialog, jumlah_kata);
  dialogue::show_text(Text_dialognya, shown);
  if (shown == str_dialog) invoke("invoke_jeda_dialog", 0.75f);
}

void sc_dialog::invoke_jeda_dialog() {
  dialogue::set_active(tombol_next_dialog, true);
  bs_lanjut = true;  // read by the keys: the desktop's, and a controller's in either edition
}

void sc_dialog::invoke_munculkan_flash_mib() {
  if (sc_Gerakan_Agen_Mib) sc_Gerakan_Agen_Mib->badan_agen_muter_ke_player();
}

void sc_dialog::munculkan_panel_dialog(bool aktif) {
  ada_dialog = aktif;
  dialogue::set_active(panel_dialog, aktif);
  dialogue::set_active(bg_dialog, aktif);
  if (desktop) {
    dialogue::show_text(text_interact, aktif ? "" : key_in_brackets(engine(), "interact") + " Interact");
    // The player stands still while the panel is open.
    player::player_control_of(*this).set_can_walk(!aktif);
  } else {
    dialogue::set_active(tombol_2x_interact, !aktif);
    dialogue::show_text(text_interact, aktif ? "" : "Interact");
  }
}

void sc_dialog::describe(engine::TypeBuilder<sc_dialog>& t) {
  t.field("Text_nama_orang", &sc_dialog::Text_nama_orang);
  t.field("Text_dialognya", &sc_dialog::Text_dialognya);
  t.field("Text_task", &sc_dialog::Text_task);
  t.field("text_interact", &sc_dialog::text_interact);
  t.field("text_ending_ke", &sc_dialog::text_ending_ke);
  t.field("Text_pesan_game_over", &sc_dialog::Text_pesan_game_over);
  t.field("Text_judul_what_you_choose", &sc_dialog::Text_judul_what_you_choose);
  t.field("Text_join_them", &sc_dialog::Text_join_them);
  t.field("Text_hit_him", &sc_dialog::Text_hit_him);
  t.field("panel_dialog", &sc_dialog::panel_dialog);
  t.field("pintu_freezer", &sc_dialog::pintu_freezer);
  t.field("bg_task", &sc_dialog::bg_task);
  t.field("sakelar", &sc_dialog::sakelar);
  t.field("tombol_2x_interact", &sc_dialog::tombol_2x_interact);
  t.field("Cube_pemuncul_monster", &sc_dialog::Cube_pemuncul_monster);
  t.field("tombol_next_dialog", &sc_dialog::tombol_next_dialog);
  t.field("map_besar", &sc_dialog::map_besar);
  t.field("map_kecil", &sc_dialog::map_kecil);
  t.field("isi_freezer_room", &sc_dialog::isi_freezer_room);
  t.field("monster_baru", &sc_dialog::monster_baru);
  t.field("bg_dialog", &sc_dialog::bg_dialog);
  t.field("bg_dialog_pilihan", &sc_dialog::bg_dialog_pilihan);
  t.field("Panel_putih_flash", &sc_dialog::Panel_putih_flash);
  t.field("Panel_game_over", &sc_dialog::Panel_game_over);
  t.field("tombol_game_over", &sc_dialog::tombol_game_over);
  t.field("Panel_pause", &sc_dialog::Panel_pause);
  t.field("Panel_opsi", &sc_dialog::Panel_opsi);
  t.field("Panel_hitam_aja", &sc_dialog::Panel_hitam_aja);
  t.field("panel_konfirmasi_hapus", &sc_dialog::panel_konfirmasi_hapus);
  t.field("anim_cc_game_over", &sc_dialog::anim_cc_game_over);
  t.field("gambar_item_1", &sc_dialog::gambar_item_1);
  t.field("gambar_item_2", &sc_dialog::gambar_item_2);
  t.field("gambar_item_3", &sc_dialog::gambar_item_3);
  t.field("sc_Aksi_Player", &sc_dialog::sc_Aksi_Player);
  t.field("sc_Gerakan_Temen", &sc_dialog::sc_Gerakan_Temen);
  t.field("sc_Gerakan_Agen_Mib", &sc_dialog::sc_Gerakan_Agen_Mib);
  t.field("characterControl", &sc_dialog::characterControl);
  t.field("firstPersonControl", &sc_dialog::firstPersonControl);
  t.field("sc_Gerakan_Monster", &sc_dialog::sc_Gerakan_Monster);
  t.field("inter_Iklan", &sc_dialog::inter_Iklan);
  t.field("nav_monster", &sc_dialog::nav_monster);
  t.field("audio_cc_suara_efek", &sc_dialog::audio_cc_suara_efek);
  t.field("audio_cc_Bagian_suara_ending_1", &sc_dialog::audio_cc_Bagian_suara_ending_1);
  t.field("audio_cc_Bagian_suara_ending_2", &sc_dialog::audio_cc_Bagian_suara_ending_2);
  t.field("suara_flash", &sc_dialog::suara_flash);
  t.field("suara_klik", &sc_dialog::suara_klik);
  t.field("suara_gong_ending", &sc_dialog::suara_gong_ending);
  t.field("str_text_ending", &sc_dialog::str_text_ending);
  t.field("str_dialog", &sc_dialog::str_dialog);
  t.field("nama_orangnya", &sc_dialog::nama_orangnya);
  t.field("id_dialog", &sc_dialog::id_dialog);
  t.field("dialog_ke", &sc_dialog::dialog_ke);
  t.field("ada_dialog", &sc_dialog::ada_dialog);
  t.field("bisa_buka_sakelar", &sc_dialog::bisa_buka_sakelar);
  t.field("sudah_melihat_bekuan_es", &sc_dialog::sudah_melihat_bekuan_es);
  t.field("bs_lanjut", &sc_dialog::bs_lanjut);
  t.field("punya_linggis", &sc_dialog::punya_linggis);
  t.field("punya_korek", &sc_dialog::punya_korek);
  t.field("jumlah_kata", &sc_dialog::jumlah_kata);
  t.field("jumlah_skering_yg_terpasang", &sc_dialog::jumlah_skering_yg_terpasang);
  t.field("time_perkata", &sc_dialog::time_perkata);
  t.field("timer", &sc_dialog::timer);
  t.field("kec_awal_monster", &sc_dialog::kec_awal_monster);
  t.field("bs_tekan_esc", &sc_dialog::bs_tekan_esc);
  t.field("dlm_mode_pause", &sc_dialog::dlm_mode_pause);
  t.field("sudah_game_over", &sc_dialog::sudah_game_over);
  t.method("fungsi_tombol_pause", &sc_dialog::fungsi_tombol_pause);
  t.method("fungsi_tombol_pause_continue", &sc_dialog::fungsi_tombol_pause_continue);
  t.method("fungsi_tombol_home", &sc_dialog::fungsi_tombol_home);
  t.method("fungsi_tombol_hapus_data", &sc_dialog::fungsi_tombol_hapus_data);
  t.method("fungsi_tombol_batal_hapus", &sc_dialog::fungsi_tombol_batal_hapus);
  t.method("invoke_jeda_dialog", &sc_dialog::invoke_jeda_dialog);
  t.method("invoke_munculkan_flash_mib", &sc_dialog::invoke_munculkan_flash_mib);
}

}  // namespace game
