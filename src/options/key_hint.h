// A key hint on the desktop's screen ("E  INTERACT", "[ESC]", "SPACE"): the
// label on this object shows its text in the stored language with {key}
// replaced by the key the action is bound to ({Key} for running text:
// "Press Enter to continue"), and follows a rebinding or a change of language
// at once. Several actions ("item_1 item_2 item_3") show their keys side by side.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class KeyHint : public engine::Component {
 public:
  std::string aksi;  // the action, or several separated by spaces
  std::string teks_inggris = "{key}";
  std::string teks_indonesia = "{key}";

  void awake() override;
  void on_enable() override;
  void update() override;

  // The text as shown now (tests read it through the label too).
  std::string text() const;

  template <class Table>
  static void describe(Table& t) {
    t.field("aksi", &KeyHint::aksi);
    t.field("teks_inggris", &KeyHint::teks_inggris);
    t.field("teks_indonesia", &KeyHint::teks_indonesia);
  }

 private:
  void show();
  std::string shown_;
  long version_shown_ = -2;  // the settings' version the text was made for
  int language_shown_ = -1;
};

}  // namespace game
