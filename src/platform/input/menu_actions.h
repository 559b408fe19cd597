// The actions that move through a menu: the focus up, down, left and right,
// accept what has the focus, and go back. Menus read these instead of keys, so
// every device that can drive a menu feeds the same six actions (today the
// keyboard's arrows, Tab, Return or Space, Escape or Backspace; a controller's
// D-pad or left stick, A and B).
#pragma once

namespace engine {

class Input;

enum class MenuAction { up, down, left, right, accept, back };

// Pressed this frame.
bool menu_action(const Input& input, MenuAction action);

}  // namespace engine
