// What the options screen and the key hints say, in English and Indonesian:
// a key's caption as printed on the keyboard, and each option's value.
#pragma once

#include <string>

namespace engine {
class Engine;
class PlayerSettings;
}

namespace game {

// "E", "SHIFT", "CTRL", "ESC", "ENTER", "SPACE", "1": the key as the hints name it.
std::string key_caption(const std::string& key);

// "[E]": the key bound to an action, as the game's prompts write it ("[E] Interact").
std::string key_in_brackets(const engine::Engine& engine, const std::string& action);

// How a value is shown, by the row's format: "percent" (50 to 100 as it is),
// "share" (0 to 1.5 as a percentage), "degrees", "times" (a multiplier),
// "toggle", "choice" or "key".
std::string option_value_text(const engine::PlayerSettings& settings, const std::string& option,
                              const std::string& format, bool indonesian);

std::string waiting_for_key_text(bool indonesian);
// "F does two things: INTERACT, RUN" for a key bound to several actions.
std::string shared_key_text(const std::string& key, const std::string& captions, bool indonesian);

}  // namespace game
