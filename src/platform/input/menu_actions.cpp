#include "platform/input/menu_actions.h"

#include <initializer_list>

#include "platform/input/input.h"

namespace engine {

namespace {

bool any_down(const Input& input, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (input.key_down(k)) return true;
  return false;
}

// A controller's D-pad, A and B are a menu's arrows, Enter and Escape.
bool pad_down(const Input& input, const char* button) { return input.gamepad().button_down(button); }

// The left stick steps as the D-pad does: once each time it is pushed past
// half way, as a key press is once however long it is held.
bool stick_down(const Input& input, const char* axis, float direction) {
  const Gamepad& pad = input.gamepad();
  return pad.axis(axis) * direction >= 0.5f && pad.previous_axis(axis) * direction < 0.5f;
}

}  // namespace

bool menu_action(const Input& input, MenuAction action) {
  switch (action) {
    case MenuAction::up: return any_down(input, {"up"}) || pad_down(input, "dpup") || stick_down(input, "lefty", -1.f);
    case MenuAction::down: return any_down(input, {"down", "tab"}) || pad_down(input, "dpdown") || stick_down(input, "lefty", 1.f);
    case MenuAction::left: return any_down(input, {"left"}) || pad_down(input, "dpleft") || stick_down(input, "leftx", -1.f);
    case MenuAction::right: return any_down(input, {"right"}) || pad_down(input, "dpright") || stick_down(input, "leftx", 1.f);
    case MenuAction::accept: return any_down(input, {"return", "keypad enter", "space"}) || pad_down(input, "a");
    case MenuAction::back: return any_down(input, {"escape", "backspace"}) || pad_down(input, "b");
  }
  return false;
}

}  // namespace engine
