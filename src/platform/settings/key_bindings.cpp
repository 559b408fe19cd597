/*
 * Finds an action's key through its option name, in the player's settings if that service exists
 * and otherwise in the option table.
 */
#include "platform/settings/key_bindings.h"

#include "platform/core/engine.h"
#include "platform/settings/option_table.h"
#include "platform/settings/player_settings.h"

namespace engine {

std::string bound_key(const Engine& engine, const std::string& action) {
  const std::string option = key_option(action);
  if (const auto* settings = engine.service<PlayerSettings>()) return settings->choice(option);
  const OptionSpec* spec = find_option(option);
  return spec ? spec->default_choice : "";
}

std::vector<std::string> actions_sharing_key(const Engine& engine, const std::string& action) {
  std::vector<std::string> out;
  const std::string key = bound_key(engine, action);
  // With default keys nothing is shared; after "run" is moved to "e", asking for "run" gives
  // "interact".
  for (const auto& other : key_actions())
    if (other != action && bound_key(engine, other) == key) out.push_back(other);
  return out;
}

}  // namespace engine
