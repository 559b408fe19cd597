/*
 * Passes requests from other folders on to the dialogue presenter; with a null presenter each call
 * does nothing or answers false.
 */
#include "dialogue/dialogue.h"

#include "dialogue/dialog_actions.h"
#include "dialogue/sc_dialog.h"

namespace game::dialogue {

void mulai_dialog(sc_dialog* presenter, int id) {
  if (!presenter) return;
  presenter->id_dialog = id;
  presenter->dialog_ke = 0;
  presenter->ini_dialognya();
  presenter->munculkan_panel_dialog(true);
}

void munculkan_task(sc_dialog* presenter, const std::string& isi_task, int id) {
  if (presenter) presenter->munculkan_task(true, isi_task, id);
}

void lanjut_dialog(sc_dialog* presenter) {
  if (!presenter) return;
  presenter->dialog_ke += 1;
  presenter->ini_dialognya();
}

bool ambil_izin_lanjut(sc_dialog* presenter) {
  if (!presenter || !presenter->ada_dialog || !presenter->bs_lanjut) return false;
  // invoke_jeda_dialog grants it again after a line is fully typed.
  presenter->bs_lanjut = false;
  return true;
}

void sakelar_boleh_dibuka(sc_dialog* presenter) {
  if (presenter) naskah::sakelar_boleh_dibuka(*presenter);
}

void sudah_melihat_es(sc_dialog* presenter) {
  if (presenter) naskah::sudah_melihat_es(*presenter);
}

}  // namespace game::dialogue
