// The dialogue presenter: preparing a line, typing it letter by letter, the
// next button and the dialogue panel.
#include "dialogue/sc_dialog.h"

#include <cstddef>

#include "actors/sc_gerakan_agen_mib.h"
#include "dialogue/dialog_script.h"
#include "dialogue/panel_calls.h"
#include "options/option_texts.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/nav/nav_agent.h"
#include "platform/ui/label.h"
#include "player/player_control.h"
#include "progress/progress_keys.h"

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
  if (desktop) {
    sudah_game_over = false;
    bs_tekan_esc = true;
  }
  munculkan_task(false, "", 1);
  for (auto* o : {Cube_pemuncul_monster, map_kecil, bg_dialog_pilihan, Panel_putih_flash, Panel_game_over,
                  tombol_game_over, Panel_pause, Panel_hitam_aja, panel_konfirmasi_hapus})
    dialogue::set_active(o, false);
  cek_punya_linggis();
  cek_punya_korek();
}

void sc_dialog::update() {
  ketik_huruf();
  if (desktop) {
    baca_tombol_keyboard();
    atur_kursor();
  }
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
  if (desktop) bs_lanjut = true;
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

}  // namespace game
