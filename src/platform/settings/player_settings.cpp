/*
 * Keeps the player's option values in two maps, one for numbers and toggles, one for choices and
 * keys, both filled from the option table's defaults. Values from the settings file and from `set`
 * go through the same parser, so they meet the same limits, and a refused one leaves the earlier
 * value standing. Changes end in `save`, which raises the version and writes the file if there is
 * a path; the observer is called after that.
 */
#include "platform/settings/player_settings.h"

#include "platform/settings/atomic_file.h"

#include "platform/core/engine.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

// Choices and keys are kept as their names, numbers and toggles as numbers.
bool is_text(OptionKind kind) { return kind == OptionKind::choice || kind == OptionKind::key; }

// The stream's default precision keeps six significant digits: 1.2345678 becomes "1.23457".
std::string format_number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A value from its text form, or the reason it is not one.
std::optional<std::string> parse_value(const OptionSpec& spec, const std::string& text, double& number,
                                       std::string& choice) {
  // `number` or `choice` is written only on success, and which of them depends on the option's
  // kind.
  switch (spec.kind) {
    case OptionKind::toggle:
      if (text == "on" || text == "true" || text == "1") number = 1;
      else if (text == "off" || text == "false" || text == "0") number = 0;
      else return spec.name + " takes on or off, not \"" + text + "\"";
      return std::nullopt;
    case OptionKind::number: {
      char* end = nullptr;
      const double v = std::strtod(text.c_str(), &end);
      // The whole text must be used up: "12px" stops at the p and is refused. The finite test
      // turns away "inf", "nan" and overflow such as "1e999".
      if (text.empty() || *end != '\0' || !std::isfinite(v))
        return spec.name + " takes a number, not \"" + text + "\"";
      // Both limits are allowed: a field of view from 60 to 100 takes 60 but not 59.9.
      if (v < spec.min || v > spec.max)
        return spec.name + " takes " + format_number(spec.min) + " to " + format_number(spec.max) + ", not " + text;
      number = v;
      return std::nullopt;
    }
    case OptionKind::choice:
      // The match is exact, so "Large" is refused where "large" is a choice.
      for (const auto& c : spec.choices)
        if (c == text) {
          choice = c;
          return std::nullopt;
        }
      return spec.name + " takes one of " + [&] {
        std::string all;
        for (const auto& c : spec.choices) all += (all.empty() ? "" : ", ") + c;
        return all;
      }() + ", not \"" + text + "\"";
    case OptionKind::key: {
      // Key names as the input layer compares them: lower case, any key the keyboard has.
      std::string name;
      // tolower needs a non-negative value, hence the unsigned cast. "Left Shift" is stored as
      // "left shift".
      for (char c : text) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (name.empty() || name.size() > 32) return spec.name + " takes a key name, not \"" + text + "\"";
      choice = name;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

bool effects_reduced(const Engine& engine) {
  const auto* settings = engine.service<PlayerSettings>();
  // Without player settings the effects stay on.
  return settings && settings->toggle("reduce_effects");
}

std::string default_settings_path() {
  std::string base;
  // A variable that is set but empty counts as missing, so the next fallback is tried.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.config";
  else base = ".";
  return base + "/first-day/settings.json";
}

// Gives each option in the table a value, so reading a file only has to replace some of them.
PlayerSettings::PlayerSettings() {
  for (const auto& spec : option_table()) {
    if (is_text(spec.kind)) choices_[spec.name] = spec.default_choice;
    else numbers_[spec.name] = spec.default_number;
  }
}

PlayerSettings PlayerSettings::from_file(const std::string& path) {
  PlayerSettings s;
  // Set before the file is opened, so a first change can create a missing file.
  s.path_ = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) return s;  // no file yet: every default, nothing to report
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  // With exceptions off, broken text yields a discarded value, which must be checked before any
  // other use.
  const auto doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) problems.push_back("not valid JSON");
  else if (!doc.is_object()) problems.push_back("not a JSON object");
  else s.read_json(doc, problems);
  // Only the refused entries keep their defaults; good ones from the same file have already been
  // taken.
  if (!problems.empty())
    s.load_problem_ = "settings file " + path + ": " + join(problems) +
                      "; defaults used for those, the file is left as it is until an option is changed";
  return s;
}

// Turns each JSON value into text and lets parse_value judge it, writing the maps directly so that
// loading neither saves nor calls the observer.
void PlayerSettings::read_json(const nlohmann::json& doc, std::vector<std::string>& problems) {
  for (const auto& [key, value] : doc.items()) {
    const OptionSpec* spec = find_option(key);
    if (!spec) {
      // to_json writes only the table's options, so an unknown entry disappears from the file at
      // the next save.
      problems.push_back("unknown option \"" + key + "\"");
      continue;
    }
    std::string as_text;
    // The JSON type must fit the kind: "vsync": 1 is refused here, although `set` accepts the text
    // "1".
    if (spec->kind == OptionKind::toggle && value.is_boolean()) as_text = value.get<bool>() ? "on" : "off";
    else if (spec->kind == OptionKind::number && value.is_number()) as_text = format_number(value.get<double>());
    else if (is_text(spec->kind) && value.is_string()) as_text = value.get<std::string>();
    else {
      problems.push_back(key + " has the wrong type (" + std::string(value.type_name()) + ")");
      continue;
    }
    double number = 0;
    std::string choice;
    if (auto problem = parse_value(*spec, as_text, number, choice)) {
      problems.push_back(*problem);
      continue;
    }
    if (is_text(spec->kind)) choices_[key] = choice;
    else numbers_[key] = number;
  }
}

// A name that is unknown, or that belongs to a choice or key, gives 0.
double PlayerSettings::number(const std::string& name) const {
  auto it = numbers_.find(name);
  return it == numbers_.end() ? 0 : it->second;
}

std::string PlayerSettings::choice(const std::string& name) const {
  auto it = choices_.find(name);
  return it == choices_.end() ? "" : it->second;
}

// Gives a value in the form `set` reads: "on" or "off" for toggles, names as stored, numbers to
// six significant digits.
std::string PlayerSettings::text(const std::string& name) const {
  const OptionSpec* spec = find_option(name);
  if (!spec) return "";
  if (is_text(spec->kind)) return choice(name);
  if (spec->kind == OptionKind::toggle) return toggle(name) ? "on" : "off";
  return format_number(number(name));
}

std::optional<std::string> PlayerSettings::set(const std::string& name, const std::string& value) {
  const OptionSpec* spec = find_option(name);
  if (!spec) return "no option named \"" + name + "\"";
  double number = 0;
  std::string choice;
  // Checked before anything changes, so a refusal leaves the value, version and file alone.
  if (auto problem = parse_value(*spec, value, number, choice)) return problem;
  if (is_text(spec->kind)) choices_[name] = choice;
  else numbers_[name] = number;
  // A failed write does not make `set` fail: the new value holds in memory and the reason goes to
  // `save_problem_`.
  save();
  if (observer_) observer_(name);
  return std::nullopt;
}

void PlayerSettings::reset(const std::vector<std::string>& names) {
  // A fresh object holds the table's defaults and has no path, so it touches no file.
  const PlayerSettings defaults;
  for (const auto& name : names) {
    if (!find_option(name)) continue;
    // An option lives in just one of the two maps, so only one of these two lines applies to it.
    if (auto it = defaults.numbers_.find(name); it != defaults.numbers_.end()) numbers_[name] = it->second;
    if (auto it = defaults.choices_.find(name); it != defaults.choices_.end()) choices_[name] = it->second;
  }
  // One save covers all the names, and the observer is called afterwards, so each call already
  // sees the whole reset.
  save();
  for (const auto& name : names)
    if (observer_ && find_option(name)) observer_(name);
}

// Options still at their defaults are written too. Toggles go out as booleans, the type read_json
// expects.
nlohmann::json PlayerSettings::to_json() const {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& spec : option_table()) {
    if (is_text(spec.kind)) doc[spec.name] = choice(spec.name);
    else if (spec.kind == OptionKind::toggle) doc[spec.name] = toggle(spec.name);
    else doc[spec.name] = number(spec.name);
  }
  return doc;
}

void PlayerSettings::save() {
  // Counts changes in memory, so it rises even when there is no path or the write fails.
  ++version_;
  if (path_.empty()) return;
  // A successful write returns an empty text, which clears an earlier problem.
  save_problem_ = write_file_atomically(path_, to_json().dump(2) + "\n");
}

}  // namespace engine
