// The task banner, which always counts the fuses still missing, and the checks
// of the inventory slots for the crowbar and the lighter.
#include <string>

#include "dialogue/panel_calls.h"
#include "dialogue/sc_dialog.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "progress/progress_keys.h"

namespace game {

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Whether any of the three slots shows a sprite whose name holds `item`.
bool slot_holds(std::initializer_list<engine::Image*> slots, const char* item) {
  for (auto* slot : slots)
    if (slot && slot->sprite && contains(slot->sprite->name, item)) return true;
  return false;
}

}  // namespace

void sc_dialog::munculkan_task(bool aktif, const std::string& isi_task, int id) {
  std::string text = isi_task;
  if (contains(text, "fuses") || contains(text, "sekring")) {
    cek_jumlah_sekring_yg_udah();
    const bool id_lang = progress::indonesian(engine());
    const std::string n = std::to_string(jumlah_skering_yg_terpasang);
    if (jumlah_skering_yg_terpasang < 1)
      text = id_lang ? "Tarik tuas untuk membuka pintu" : "Pull the door lever";
    else
      text = id_lang ? "Cari " + n + " sekring" : "Find " + n + " fuses";
  }
  dialogue::set_active(bg_task, aktif);
  dialogue::show_text(Text_task, text);
  dialogue::set_widget_size(bg_task, 300.f, id == 1 ? 50.f : 60.f);
  // A long task (or a long Indonesian one) widens its background, then wraps into it.
  dialogue::grow_to_text(bg_task, Text_task, 760.f);
  if (aktif) engine().transcript().emit("task", text);
}

void sc_dialog::cek_jumlah_sekring_yg_udah() {
  jumlah_skering_yg_terpasang = 3;
  for (auto key : progress::key::sakelar_yg_terpasang)
    if (engine().store().get_int(key) == 1) jumlah_skering_yg_terpasang -= 1;
}

// The flags only ever turn on: an item used up still counts as found.
void sc_dialog::cek_punya_linggis() {
  if (slot_holds({gambar_item_1, gambar_item_2, gambar_item_3}, "linggis")) punya_linggis = true;
}

void sc_dialog::cek_punya_korek() {
  if (slot_holds({gambar_item_1, gambar_item_2, gambar_item_3}, "korek")) punya_korek = true;
}

void sc_dialog::hilangkan_panel_dialog_pilihan() { dialogue::set_active(bg_dialog_pilihan, false); }

}  // namespace game
