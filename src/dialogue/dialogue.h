// What other folders may ask of the dialogue presenter, instead of setting its
// fields themselves.
#pragma once

namespace game {
class sc_dialog;
}

namespace game::dialogue {

// Opens dialogue `id` at its first line and shows its panel; nothing without a presenter.
void mulai_dialog(sc_dialog* presenter, int id);

}  // namespace game::dialogue
