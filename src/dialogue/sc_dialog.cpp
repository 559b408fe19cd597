// Placeholder bodies so the game links while sc_dialog is being written.
#include "dialogue/sc_dialog.h"

namespace game {

void sc_dialog::awake() {}
void sc_dialog::update() {}
void sc_dialog::ini_dialognya() {}
void sc_dialog::munculkan_panel_dialog(bool /*aktif*/) {}
void sc_dialog::invoke_jeda_dialog() {}
void sc_dialog::invoke_munculkan_flash_mib() {}
void sc_dialog::munculkan_task(bool /*aktif*/, const std::string& /*isi_task*/, int /*id*/) {}
void sc_dialog::cek_jumlah_sekring_yg_udah() {}
void sc_dialog::cek_punya_linggis() {}
void sc_dialog::cek_punya_korek() {}
void sc_dialog::hilangkan_panel_dialog_pilihan() {}
void sc_dialog::munculkan_game_over_1() {}
engine::Sequence sc_dialog::invoke_panel_game_over_muncul(int /*durasi1*/) { co_return; }
void sc_dialog::efek_suara_ending() {}
engine::Sequence sc_dialog::FadeIn(engine::AudioSource* /*audioSource*/, float /*FadeTime*/) { co_return; }
void sc_dialog::fungsi_tombol_pause() {}
void sc_dialog::fungsi_tombol_pause_continue() {}
void sc_dialog::fungsi_tombol_home() {}

}
