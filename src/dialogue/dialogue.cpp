#include "dialogue/dialogue.h"

#include "dialogue/sc_dialog.h"

namespace game::dialogue {

void mulai_dialog(sc_dialog* presenter, int id) {
  if (!presenter) return;
  presenter->id_dialog = id;
  presenter->dialog_ke = 0;
  presenter->ini_dialognya();
  presenter->munculkan_panel_dialog(true);
}

}  // namespace game::dialogue
