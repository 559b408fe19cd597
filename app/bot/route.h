// The playtest bot's routes: one table of steps per ending, shared by both
// editions. A step names what a player does ("walk_to temen", "interact",
// "dialogue"); the edition only changes how the bot presses it (controls.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::bot {

struct Step {
  std::string verb;
  std::string arg;
  float radius = 0.f;  // how near a walk must come; 0: the bot's default for the target
  std::string until;   // "object=tag": a walk also ends once the object wears that tag
};
// Steps between {"if", CONDITION} and its {"end_if"} run only when the
// condition holds as the "if" is reached: "holding ITEM", "stored KEY=VALUE",
// "monster_within METRES OBJECT".

// The steps from the splash scene to the ending's game-over panel, or none for
// an unknown route. `indonesian` picks the language button in the menu.
std::optional<std::vector<Step>> route(std::string_view name, bool indonesian);

std::string describe(const Step& step);

}  // namespace app::bot
