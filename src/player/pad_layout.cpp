/*
 * Keeps one table that pairs pad controls with action names and uses it in two ways. Input
 * receives it together with a lookup from action to bound key, and pad_glyph searches it for the
 * control to show in a prompt. Both call pad_layout(), so a changed row reaches the controls and
 * the prompts alike.
 */
#include "player/pad_layout.h"

#include "platform/core/engine.h"
#include "platform/settings/key_bindings.h"

namespace game {

namespace {

using When = engine::PadKey::When;

engine::PadKey button(const char* control, const char* action, When when = When::play) {
  return {control, action, when, 0};
}
engine::PadKey stick(const char* axis, int direction, const char* action) {
  return {axis, action, When::play, direction};
}

}  // namespace

// Row order matters to pad_glyph, which takes the first row that fits: "pause" gives "B" in a
// menu, but "Start" in play, where the menu-only row is skipped.
std::vector<engine::PadKey> pad_layout() {
  return {
      button("a", "interact"),        button("a", "confirm"),     button("x", "next"),
      button("b", "crouch"),          button("b", "pause", When::menu),
      button("y", "choice_yes"),      button("back", "choice_no"),
      button("leftstick", "run"),
      button("start", "pause", When::always),
      button("dpleft", "item_1"),     button("dpup", "item_2"),   button("dpright", "item_3"),
      stick("lefty", -1, "forward"),  stick("lefty", 1, "back"),
      stick("leftx", -1, "left"),     stick("leftx", 1, "right"),
  };
}

void install_pad_layout(engine::Engine& engine, engine::Input& input) {
  // The lambda holds the engine by reference, so the engine must outlive it. The key is looked up
  // at each call, not fixed here.
  input.set_pad_keys(pad_layout(), [&engine](const std::string& action) { return engine::bound_key(engine, action); });
}

bool reads_keys(const engine::Input* input, bool desktop) {
  return desktop || (input && input->gamepad().connected());
}

std::string pad_glyph(const std::string& action, bool in_menu) {
  struct Glyph {
    const char* control;
    const char* name;
  };
  static const Glyph glyphs[] = {{"a", "A"},         {"b", "B"},         {"x", "X"},          {"y", "Y"},
                                 {"back", "Back"},   {"start", "Start"}, {"leftstick", "L3"}, {"dpleft", "D-pad"},
                                 {"dpup", "D-pad"},  {"dpright", "D-pad"}, {"lefty", "Left stick"},
                                 {"leftx", "Left stick"}};
  for (const engine::PadKey& entry : pad_layout()) {
    // An `always` row fits both modes; a `play` row fits only when in_menu is false.
    const bool acts = entry.when == When::always || (entry.when == When::menu) == in_menu;
    if (entry.action != action || !acts) continue;
    for (const Glyph& g : glyphs)
      if (entry.control == g.control) return g.name;
  }
  return {};
}

}  // namespace game
