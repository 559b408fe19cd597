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

}  // namespace

bool menu_action(const Input& input, MenuAction action) {
  switch (action) {
    case MenuAction::up: return any_down(input, {"up"});
    case MenuAction::down: return any_down(input, {"down", "tab"});
    case MenuAction::left: return any_down(input, {"left"});
    case MenuAction::right: return any_down(input, {"right"});
    case MenuAction::accept: return any_down(input, {"return", "keypad enter", "space"});
    case MenuAction::back: return any_down(input, {"escape", "backspace"});
  }
  return false;
}

}  // namespace engine
