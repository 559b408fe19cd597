// The verbs of the playtest bot's route steps, each with the name the route
// tables write it by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace app::bot {

enum class Verb {
  scene, dismiss, button, continue_prologue, walk_to, walk_straight, look_at, interact, talk_to, dialogue,
  hold, search, melt, wait_tag, wait_checkpoint, wait_log, listen, if_holds, end_if, keep_clear, wait, run,
  caution, crouch, book, choose, die, resumed, ending,
};

struct VerbName {
  std::string_view name;
  Verb verb;
};

inline constexpr std::array<VerbName, 29> kVerbs = {{
    {"scene", Verb::scene},
    {"dismiss", Verb::dismiss},
    {"button", Verb::button},
    {"continue", Verb::continue_prologue},
    {"walk_to", Verb::walk_to},
    {"walk_straight", Verb::walk_straight},
    {"look_at", Verb::look_at},
    {"interact", Verb::interact},
    {"talk_to", Verb::talk_to},
    {"dialogue", Verb::dialogue},
    {"hold", Verb::hold},
    {"search", Verb::search},
    {"melt", Verb::melt},
    {"wait_tag", Verb::wait_tag},
    {"wait_checkpoint", Verb::wait_checkpoint},
    {"wait_log", Verb::wait_log},
    {"listen", Verb::listen},
    {"if", Verb::if_holds},
    {"end_if", Verb::end_if},
    {"keep_clear", Verb::keep_clear},
    {"wait", Verb::wait},
    {"run", Verb::run},
    {"caution", Verb::caution},
    {"crouch", Verb::crouch},
    {"book", Verb::book},
    {"choose", Verb::choose},
    {"die", Verb::die},
    {"resumed", Verb::resumed},
    {"ending", Verb::ending},
}};

// The verb a step names, or none for a name no route may use.
constexpr std::optional<Verb> verb_named(std::string_view name) {
  for (const VerbName& v : kVerbs)
    if (v.name == name) return v.verb;
  return std::nullopt;
}

}  // namespace app::bot
