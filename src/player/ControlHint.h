// A key hint that names the controller's button while a controller is in use:
// on its object's label, the word `shown_as` ("E", "SHIFT", "[ESC]", "Enter")
// is replaced by the glyph of the pad control standing for `key` in the
// controller layout ("A", "L3", "[B]"), in play or, for `in_menu` hints, in a
// menu. A hint no pad control answers to goes blank. Texts the game or the
// language writes into the label are taken as the keyboard's and followed.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

class ControlHint : public engine::Component {
 public:
  std::string key;       // the key's name, as Input reads it ("left shift")
  std::string shown_as;  // the word for it in the keyboard's text
  bool in_menu = false;

  void late_update() override;

  // The text for a controller: `text` with the word replaced (empty when no
  // pad control stands for the key).
  std::string for_pad(const std::string& text) const;

  template <class Table>
  static void describe(Table& t) {
    t.field("key", &ControlHint::key);
    t.field("shown_as", &ControlHint::shown_as);
    t.field("in_menu", &ControlHint::in_menu);
  }

 private:
  std::string keyboard_text_;  // the label's text as the game last wrote it
  std::string written_;        // what this hint last wrote
  bool wrote_ = false;
};

}  // namespace game
