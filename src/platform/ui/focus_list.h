// A panel's keyboard and controller order: the widgets the focus visits, top
// to bottom, and the control Escape or the pad's B presses (none: the keys go
// on to the game). While a FocusList is active, the focus stays among its
// widgets; the last active one in scene order wins, so a panel opened over
// another takes the focus; an empty one keeps the focus off a screen. Panels
// without one get their on-screen buttons in reading order, when the pointer
// is free.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {

class GameObject;

class FocusList : public Component {
 public:
  std::vector<GameObject*> widgets;  // each a Button or PointerArea object
  GameObject* back = nullptr;
  // The panel moves a focus of its own (reading menu_action): the navigator
  // leaves it alone, but the pad still reads its menu layout there.
  bool own_focus = false;

  template <class Table>
  static void describe(Table& t) {
    t.field("widgets", &FocusList::widgets);
    t.field("back", &FocusList::back);
    t.field("own_focus", &FocusList::own_focus);
  }
};

}  // namespace engine
