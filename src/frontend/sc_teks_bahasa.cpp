/*
 * The three engine hooks run the same check, which rewrites the label only when the stored
 * language differs from the one last shown.
 */
#include "frontend/sc_teks_bahasa.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "progress/progress_keys.h"

namespace game {

void sc_teks_bahasa::awake() { tampilkan(); }
void sc_teks_bahasa::on_enable() { tampilkan(); }
void sc_teks_bahasa::update() { tampilkan(); }

void sc_teks_bahasa::tampilkan() {
  const int bahasa = progress::indonesian(engine()) ? 1 : 0;
  // -1 equals neither 0 nor 1, so the first call gets past this.
  if (bahasa == bahasa_tampil_) return;
  bahasa_tampil_ = bahasa;
  if (auto* label = object().get<engine::Label>()) label->text = bahasa == 1 ? teks_indonesia : teks_inggris;
}

}  // namespace game
