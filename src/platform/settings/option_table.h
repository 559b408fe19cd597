// The player's options: one row per option, with its kind, default and range.
// The defaults are the game as it plays with no settings file at all.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class OptionKind { number, toggle, choice };

struct OptionSpec {
  std::string name;
  OptionKind kind = OptionKind::number;
  double default_number = 0;   // number and toggle (0/1)
  double min = 0, max = 0;     // number only
  std::string default_choice;  // choice only
  std::vector<std::string> choices;
};

const std::vector<OptionSpec>& option_table();
const OptionSpec* find_option(const std::string& name);

}  // namespace engine
