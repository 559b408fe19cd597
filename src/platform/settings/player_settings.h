// The player's own settings, kept apart from saved progress in a JSON file of
// their own. A file that cannot be read in full gives defaults for what it
// cannot read, reports that once, and is left as it is until the player
// changes something: a hand-edited file is never silently rewritten.
#pragma once

#include "platform/core/service.h"
#include "platform/settings/option_table.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;

// Installed as an engine service so every part of the game reads the same values.
class PlayerSettings : public Service {
 public:
  using Observer = std::function<void(const std::string& name)>;

  // Defaults only, kept in memory (nothing is read or written).
  PlayerSettings();
  // Reads `path` (a missing file is no problem); writes it back on each change.
  static PlayerSettings from_file(const std::string& path);

  double number(const std::string& name) const;
  bool toggle(const std::string& name) const { return number(name) != 0; }
  std::string choice(const std::string& name) const;

  // Sets an option from its text form ("0.5", "on", "fullscreen"), as the
  // options screen and input scripts do. Returns the problem, or nothing when
  // set; a set value is saved at once when the settings have a file.
  std::optional<std::string> set(const std::string& name, const std::string& value);
  // Every option back to its default, saved like any change.
  void reset(const std::vector<std::string>& names);

  // What could not be read from the file, one line; empty when all was read.
  const std::string& load_problem() const { return load_problem_; }
  const std::string& path() const { return path_; }
  std::string text(const std::string& name) const;  // the value as `set` takes it

  void set_observer(Observer o) { observer_ = std::move(o); }
  // Counts changes, so whoever applies the options can tell when to again.
  long version() const { return version_; }
  // Problems writing the file: the change stays in effect for this run.
  const std::string& save_problem() const { return save_problem_; }

  nlohmann::json to_json() const;

 private:
  void read_json(const nlohmann::json& doc, std::vector<std::string>& problems);
  void save();

  std::map<std::string, double> numbers_;
  std::map<std::string, std::string> choices_;
  std::string path_;
  std::string load_problem_;
  std::string save_problem_;
  Observer observer_;
  long version_ = 0;
};

// True when the player has turned off the flashing and shaking effects
// (glitches, colour shift, scan lines, camera shake).
bool effects_reduced(const Engine& engine);

// $XDG_CONFIG_HOME/first-day/settings.json, else ~/.config/first-day/settings.json.
std::string default_settings_path();

}  // namespace engine
