// The pause panel, the way home to the menu, and the desktop's keys for them.
#include "dialogue/panel_calls.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "shared/edition.h"

#include <string>

namespace game {

void sc_dialog::fungsi_tombol_pause() {
  if (desktop) dlm_mode_pause = true;
  dialogue::play_once(audio_cc_suara_efek, suara_klik);
  engine().set_time_scale(0.f);
  dialogue::set_active(Panel_pause, true);
}

void sc_dialog::fungsi_tombol_pause_continue() {
  if (desktop) dlm_mode_pause = false;
  dialogue::play_once(audio_cc_suara_efek, suara_klik);
  engine().set_time_scale(1.f);
  dialogue::set_active(panel_konfirmasi_hapus, false);
  dialogue::set_active(Panel_pause, false);
}

// Deleting takes the progress and the language at once, so the pause panel
// asks first; YES is bound to the player controller's delete.
void sc_dialog::fungsi_tombol_hapus_data() {
  dialogue::play_once(audio_cc_suara_efek, suara_klik);
  dialogue::set_active(panel_konfirmasi_hapus, true);
}

void sc_dialog::fungsi_tombol_batal_hapus() {
  dialogue::play_once(audio_cc_suara_efek, suara_klik);
  dialogue::set_active(panel_konfirmasi_hapus, false);
}

// The menu must not inherit a paused clock.
void sc_dialog::fungsi_tombol_home() {
  engine().set_time_scale(1.f);
  engine().load_scene(scenes_of(edition_of(desktop)).main_menu);
}

// One press of Escape toggles the pause once; Return goes home from the pause
// panel or the finished game-over panel (both keys as the player bound them).
void sc_dialog::baca_tombol_keyboard() {
  auto* input = engine().service<engine::Input>();
  if (!input) return;
  const std::string pause_key = engine::bound_key(engine(), "pause");
  const std::string confirm_key = engine::bound_key(engine(), "confirm");
  // The options screen takes the keys while it is up; a key still held when
  // it closes acts only after it is let go.
  if (Panel_opsi && Panel_opsi->active_in_hierarchy()) {
    bs_tekan_esc = false;
    bs_tunggu_enter = true;
    return;
  }
  if (input->key(pause_key) && bs_tekan_esc) {
    bs_tekan_esc = false;
    // The touch edition keeps no pause mode of its own (its panel is tapped
    // shut): a controller's Start closes the panel it opened.
    if (dlm_mode_pause || (Panel_pause && Panel_pause->active_in_hierarchy()))
      fungsi_tombol_pause_continue();
    else
      fungsi_tombol_pause();
  }
  if (!input->key(pause_key)) bs_tekan_esc = true;
  if (!input->key(confirm_key)) bs_tunggu_enter = false;
  if (input->key(confirm_key) && !bs_tunggu_enter && (dlm_mode_pause || sudah_game_over)) fungsi_tombol_home();
}

// A player who switches away or minimises the window mid-play comes back to
// the pause panel, not to whatever caught them meanwhile; the desktop's
// panel also frees the pointer (atur_kursor).
void sc_dialog::jeda_saat_jendela_ditinggal() {
  auto* input = engine().service<engine::Input>();
  if (!input || !input->focus_lost() || sudah_game_over) return;
  if (engine().time().scale <= 0.f || (Panel_pause && Panel_pause->active_in_hierarchy())) return;
  fungsi_tombol_pause();
}

// The pause, choice and game-over panels are clicked: while one is up the
// pointer is free and shown; play locks it again for mouse look.
void sc_dialog::atur_kursor() {
  auto* input = engine().service<engine::Input>();
  if (!input) return;
  bool panel_up = false;
  for (engine::GameObject* panel : {Panel_pause, bg_dialog_pilihan, Panel_game_over})
    if (panel && panel->active_in_hierarchy()) panel_up = true;
  input->set_cursor_locked(!panel_up);
}

}  // namespace game
