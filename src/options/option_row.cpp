/*
 * Turns clicks and steps on one option into new values in the player's settings, and writes the
 * current value back into the row's label. The buttons end in change(), which looks up the
 * option's spec and acts by its kind; a key option only hands the row to the screen, which stores
 * the key later. The label is not touched by change(): it follows when show() is next called.
 */
#include "options/option_row.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "options/option_texts.h"
#include "options/options_screen.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/settings/option_table.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace game {

namespace {

// Default stream formatting drops trailing zeros: 0.5 gives "0.5" and 2 gives "2".
std::string number_text(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

void OptionRow::awake() {
  // Kept before show() can tint the label, so the normal colour can be restored once a warning
  // ends.
  if (nilai) value_color_ = nilai->color;
}

void OptionRow::fungsi_tombol_ganti() { change(+1); }

void OptionRow::change(int direction) {
  auto* settings = engine().service<engine::PlayerSettings>();
  const engine::OptionSpec* spec = engine::find_option(opsi);
  if (!settings || !spec) return;
  if (layar) layar->clicked();
  switch (spec->kind) {
    case engine::OptionKind::key:
      if (layar) layar->wait_for_key(*this);
      return;
    case engine::OptionKind::toggle:
      settings->set(opsi, settings->toggle(opsi) ? "off" : "on");
      return;
    case engine::OptionKind::choice: {
      const auto& all = spec->choices;
      const auto at = std::find(all.begin(), all.end(), settings->choice(opsi)) - all.begin();
      const long n = static_cast<long>(all.size());
      // The second "+ n" keeps the index from going negative: from the first of 3 choices, -1
      // gives (-1 % 3 + 3) % 3 = 2, the last one.
      settings->set(opsi, all[static_cast<size_t>(((at + direction) % n + n) % n)]);
      return;
    }
    case engine::OptionKind::number: {
      // Whole steps from the bottom of the range, so a hand-edited value snaps onto the row's steps.
      const double step = langkah > 0 ? langkah : 1.0;
      const double steps = std::round((settings->number(opsi) - spec->min) / step) + direction;
      // With a minimum of 0 and a step of 0.1, 0.37 stepped up becomes round(3.7) + 1 = 5 steps,
      // so 0.5. The ends of the range stop the value; it does not wrap as a choice does.
      const double v = std::clamp(spec->min + steps * step, spec->min, spec->max);
      // Rounding to three decimals removes the float step's residue before the value is stored as
      // text.
      settings->set(opsi, number_text(std::round(v * 1000) / 1000));
      return;
    }
  }
}

void OptionRow::show(bool indonesian, bool waiting, bool warning) {
  const auto* settings = engine().service<engine::PlayerSettings>();
  if (!nilai || !settings) return;
  nilai->text = waiting ? waiting_for_key_text(indonesian) : option_value_text(*settings, opsi, format, indonesian);
  nilai->color = warning ? engine::Color(1.f, 0.35f, 0.3f, 1.f) : value_color_;
}

std::string OptionRow::action() const {
  // An empty action leaves just the prefix of key options; an option without it yields an empty
  // action.
  const std::string prefix = engine::key_option("");
  return opsi.rfind(prefix, 0) == 0 ? opsi.substr(prefix.size()) : "";
}

std::string OptionRow::caption() const { return teks ? teks->text : opsi; }

void OptionRow::describe(engine::TypeBuilder<OptionRow>& t) {
  t.field("opsi", &OptionRow::opsi);
  t.field("format", &OptionRow::format);
  t.field("langkah", &OptionRow::langkah);
  t.field("teks", &OptionRow::teks);
  t.field("nilai", &OptionRow::nilai);
  t.field("sorotan", &OptionRow::sorotan);
  t.field("layar", &OptionRow::layar);
  t.method("fungsi_tombol_kurang", &OptionRow::fungsi_tombol_kurang);
  t.method("fungsi_tombol_tambah", &OptionRow::fungsi_tombol_tambah);
  t.method("fungsi_tombol_ganti", &OptionRow::fungsi_tombol_ganti);
}

}  // namespace game
