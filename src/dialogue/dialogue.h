// What other folders may ask of the dialogue presenter, instead of setting its
// fields themselves.
#pragma once

#include <string>

namespace game {
class sc_dialog;
}

namespace game::dialogue {

// Opens dialogue `id` at its first line and shows its panel; nothing without a presenter.
void mulai_dialog(sc_dialog* presenter, int id);

// Shows the task banner with `isi_task`, sized for one line (id 1) or two (id 2);
// a fuse task counts the fuses still missing. Nothing without a presenter.
void munculkan_task(sc_dialog* presenter, const std::string& isi_task, int id);

// Moves the open dialogue on to its next line; nothing without a presenter.
void lanjut_dialog(sc_dialog* presenter);

// True once per shown line while a dialogue waits for the "next" key: the
// caller takes that leave, so holding the key does not skip lines.
bool ambil_izin_lanjut(sc_dialog* presenter);

// What a loaded checkpoint tells the dialogues: the fuse box may be opened, the
// ice has been seen. Nothing without a presenter.
void sakelar_boleh_dibuka(sc_dialog* presenter);
void sudah_melihat_es(sc_dialog* presenter);

}  // namespace game::dialogue
