// The player's options: one row per option, with its kind, default and range.
// The defaults are the game as it plays with no settings file at all.
#pragma once

#include <string>
#include <vector>

namespace engine {

// key: the name of the keyboard key an action is bound to ("e", "left shift").
enum class OptionKind { number, toggle, choice, key };

struct OptionSpec {
  std::string name;
  OptionKind kind = OptionKind::number;
  double default_number = 0;   // number and toggle (0/1)
  double min = 0, max = 0;     // number only
  std::string default_choice;  // choice and key
  std::vector<std::string> choices;
};

const std::vector<OptionSpec>& option_table();
const OptionSpec* find_option(const std::string& name);

// The desktop's actions that can be bound to another key, in the order the
// options screen lists them; each is the option "key_<action>".
const std::vector<std::string>& key_actions();
std::string key_option(const std::string& action);

}  // namespace engine
