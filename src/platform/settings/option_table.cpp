/*
 * Builds the list of options on first use and keeps it unchanged for the rest of the run. Fixed
 * rows come first, then one row per action, made from the default keys, so the action list and the
 * table cannot disagree. Settings code looks rows up by name to learn an option's kind, limits and
 * default.
 */
#include "platform/settings/option_table.h"

namespace engine {

namespace {

OptionSpec number(std::string name, double def, double min, double max) {
  return {std::move(name), OptionKind::number, def, min, max, {}, {}};
}
// A toggle's default is kept as a number, 1 for on and 0 for off.
OptionSpec toggle(std::string name, bool def) {
  return {std::move(name), OptionKind::toggle, def ? 1.0 : 0.0, 0, 1, {}, {}};
}
// Nothing here checks `def` against `choices`, so a row must name one of its own choices.
OptionSpec choice(std::string name, std::string def, std::vector<std::string> choices) {
  return {std::move(name), OptionKind::choice, 0, 0, 0, std::move(def), std::move(choices)};
}

// The choices stay empty because a key option is not limited to a list.
OptionSpec key(const std::string& action, std::string def) {
  return {key_option(action), OptionKind::key, 0, 0, 0, std::move(def), {}};
}

// Each action with the key it has when the player never rebinds it.
const std::vector<std::pair<std::string, std::string>>& default_keys() {
  // A pair added here also gains an option row and a place in key_actions, in this order. Write
  // key names in lower case, the form that rebinding stores.
  static const std::vector<std::pair<std::string, std::string>> keys = {
      {"forward", "w"},      {"back", "s"},         {"left", "a"},         {"right", "d"},
      {"run", "left shift"}, {"crouch", "left ctrl"}, {"interact", "e"},   {"item_1", "1"},
      {"item_2", "2"},       {"item_3", "3"},       {"next", "space"},     {"pause", "escape"},
      {"confirm", "return"}, {"choice_yes", "y"},   {"choice_no", "n"},
  };
  return keys;
}

}  // namespace

// The action "run" becomes the option "key_run".
std::string key_option(const std::string& action) { return "key_" + action; }

const std::vector<std::string>& key_actions() {
  // Filled once by the lambda, so callers may keep the reference.
  static const std::vector<std::string> actions = [] {
    std::vector<std::string> out;
    for (const auto& [action, def] : default_keys()) out.push_back(action);
    return out;
  }();
  return actions;
}

const std::vector<OptionSpec>& option_table() {
  // Number rows read name, default, least, greatest, with both limits allowed. The name is also
  // the key in the settings file: after a renaming, a value saved under the old name is reported
  // as unknown.
  static const std::vector<OptionSpec> table = {
      // Display
      choice("display_mode", "windowed", {"windowed", "borderless", "fullscreen"}),
      number("window_width", 1280, 320, 16384),
      number("window_height", 720, 240, 16384),
      toggle("vsync", true),
      number("render_scale", 100, 50, 100),
      number("field_of_view", 60, 60, 100),
      number("brightness", 1.0, 0.5, 1.5),
      toggle("reduce_effects", false),
      // Sound
      number("master_volume", 1.0, 0, 1),
      number("effects_volume", 1.0, 0, 1),
      number("music_volume", 1.0, 0, 1),  // ambience and music
      number("voice_volume", 1.0, 0, 1),
      // Controls
      number("mouse_sensitivity", 1.0, 0.1, 5),
      toggle("invert_y", false),
      number("touch_look_sensitivity", 1.0, 0.1, 5),
      number("touch_stick_size", 1.0, 0.5, 2),
      number("touch_stick_opacity", 1.0, 0.2, 1),
      // Controller
      number("stick_sensitivity", 1.0, 0.1, 5),
      toggle("stick_invert_y", false),
      number("stick_dead_zone", 0.2, 0, 0.9),
      // Text
      choice("text_size", "normal", {"normal", "large", "largest"}),
  };
  // A second static, so the joining is done once and later calls return the same vector.
  static const std::vector<OptionSpec> with_keys = [] {
    std::vector<OptionSpec> all = table;
    for (const auto& [action, def] : default_keys()) all.push_back(key(action, def));
    return all;
  }();
  return with_keys;
}

// The pointer leads into the static table and stays valid for the run; an unknown name gives null.
const OptionSpec* find_option(const std::string& name) {
  for (const auto& spec : option_table())
    if (spec.name == name) return &spec;
  return nullptr;
}

}  // namespace engine
