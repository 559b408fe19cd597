// One row of the options screen: the option's caption, its value, and the
// buttons either side that step it down and up (a number by its step, a
// switch on and off, a choice round its list). A key row has one button, its
// key: clicked, it waits for the next key pressed and binds the action to it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace game {

class OptionsScreen;

class OptionRow : public engine::Component {
 public:
  std::string opsi;              // the option's name in the player's settings
  std::string format = "share";  // how the value reads (see option_value_text)
  float langkah = 0.1f;          // a number's step
  engine::Label* teks = nullptr;     // the caption
  engine::Label* nilai = nullptr;    // the value
  engine::Image* sorotan = nullptr;  // lit while the row has the keyboard's focus
  OptionsScreen* layar = nullptr;

  void awake() override;

  void fungsi_tombol_kurang() { change(-1); }
  void fungsi_tombol_tambah() { change(+1); }
  // The value itself clicked: a switch flips, a choice moves on, a key row waits for a key.
  void fungsi_tombol_ganti();

  // One step down (-1) or up (+1); a key row starts waiting for its key.
  void change(int direction);
  bool is_key() const { return format == "key"; }
  std::string action() const;  // a key row's action ("key_interact": "interact")
  // Shows the value; `warning` marks a key that another action shares.
  void show(bool indonesian, bool waiting, bool warning);
  std::string caption() const;

  static void describe(engine::TypeBuilder<OptionRow>& t);

 private:
  engine::Color value_color_{1.f};
};

}  // namespace game
