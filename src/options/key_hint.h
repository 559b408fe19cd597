// A key hint on the desktop's screen ("E  INTERACT", "[ESC]", "SPACE"): the
// label on this object shows its text in the stored language with {key}
// replaced by the key the action is bound to ({Key} for running text:
// "Press Enter to continue"), and follows a rebinding or a change of language
// at once. Several actions ("item_1 item_2 item_3") show their keys side by side.
// While a controller is in use it names the pad's button instead ("A  INTERACT").
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/forward.h"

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

  static void describe(engine::TypeBuilder<KeyHint>& t);

 private:
  void show();
  std::string shown_;
  long version_shown_ = -2;  // the settings' version the text was made for
  int language_shown_ = -1;
  int pad_shown_ = 0;  // 0 keys, 1 the pad in play, 2 the pad in a menu
};

}  // namespace game
