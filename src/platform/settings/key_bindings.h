// The keys the desktop's actions are bound to. The player may move any action
// to another key; whoever reads the keyboard asks here instead of naming a key.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

// The key of an action ("interact" gives "e" unless rebound); the default key
// when the engine has no player settings. Empty for an unknown action.
std::string bound_key(const Engine& engine, const std::string& action);

// The other actions bound to the same key as `action` (a warning on the
// options screen: a key that does two things).
std::vector<std::string> actions_sharing_key(const Engine& engine, const std::string& action);

}  // namespace engine
