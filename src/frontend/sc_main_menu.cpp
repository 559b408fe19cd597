// Placeholder bodies so the game links while sc_main_menu is being written.
#include "frontend/sc_main_menu.h"

namespace game {

void sc_main_menu::awake() {}
void sc_main_menu::update() {}
void sc_main_menu::fungsi_tombol_new_game() {}
engine::Sequence sc_main_menu::proses_start_game() { co_return; }
void sc_main_menu::fungsi_tombol_load_game() {}
void sc_main_menu::fungsi_tombol_pilih_bahasa() {}
void sc_main_menu::fungsi_tombol_bahasa_inggris() {}
void sc_main_menu::fungsi_tombol_bahasa_indonesia() {}
void sc_main_menu::munculkan_tombol2x_utama() {}
void sc_main_menu::fungsi_tombol_exit_game() {}
void sc_main_menu::OpenURL(int /*id*/) {}
void sc_main_menu::fungsi_tombol_rate_us() {}
void sc_main_menu::fungsi_tombol_later_rate_us() {}
void sc_main_menu::fungsi_tombol_lanjut() {}
void sc_main_menu::isi_prolog() {}
void sc_main_menu::ganti_bahasa() {}

}
