#include "player/pad_layout.h"

namespace game {

namespace {

using When = engine::PadKey::When;

engine::PadKey button(const char* control, const char* key, When when = When::play) {
  return {control, key, when, 0};
}
engine::PadKey stick(const char* axis, int direction, const char* key) { return {axis, key, When::play, direction}; }

}  // namespace

std::vector<engine::PadKey> pad_layout() {
  return {
      button("a", "e"),           button("a", "return"), button("x", "space"),
      button("b", "left ctrl"),   button("b", "escape", When::menu),
      button("y", "y"),           button("back", "n"),
      button("leftstick", "left shift"),
      button("start", "escape", When::always),
      button("dpleft", "1"),      button("dpup", "2"),   button("dpright", "3"),
      stick("lefty", -1, "w"),    stick("lefty", 1, "s"),
      stick("leftx", -1, "a"),    stick("leftx", 1, "d"),
  };
}

bool reads_keys(const engine::Input* input, bool desktop) {
  return desktop || (input && input->gamepad().connected());
}

std::string pad_glyph_for_key(const std::string& key, bool in_menu) {
  struct Glyph {
    const char* control;
    const char* name;
  };
  static const Glyph glyphs[] = {{"a", "A"},        {"b", "B"},       {"x", "X"},          {"y", "Y"},
                                 {"start", "Start"}, {"leftstick", "L3"}, {"back", "Back"}, {"dpleft", "D-pad"}, {"dpup", "D-pad"},
                                 {"dpright", "D-pad"}, {"lefty", "Left stick"}, {"leftx", "Left stick"}};
  const std::string k = engine::Input::normalise(key);
  for (const engine::PadKey& entry : pad_layout()) {
    const bool acts = entry.when == When::always || (entry.when == When::menu) == in_menu;
    if (entry.key != k || !acts) continue;
    for (const Glyph& g : glyphs)
      if (entry.control == g.control) return g.name;
  }
  return {};
}

}  // namespace game
