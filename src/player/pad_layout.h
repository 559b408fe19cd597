// The game's controller layout: which pad control stands for the key of which
// action (the key the player bound it to), so every place that reads a key
// answers to the pad too.
//   left stick  walk (forward, back, left, right)   right stick  look (pad_sticks)
//   A           interact, confirm (Enter)           X            next line, next page
//   B           crouch; back in a menu              left stick click  run
//   Y / Back    the choice keys yes / no            D-pad        items 1 2 3
//   LB / RB     the item before / after (read by the player, not a key)
//   Start       pause
// Interact and next have buttons of their own: the talk a press closes must
// not open again at the next press. In a menu (the UI has the pad's focus) the
// D-pad and left stick move the focus and A presses the focused button instead.
#pragma once

#include <string>
#include <vector>

#include "platform/input/input.h"

namespace engine {
class Engine;
}

namespace game {

std::vector<engine::PadKey> pad_layout();
// Gives Input the layout, with the actions' keys as the player bound them.
void install_pad_layout(engine::Engine& engine, engine::Input& input);
// Whether a game class reads the keys this frame: the desktop edition always,
// the touch edition while a controller is plugged in (its buttons come as keys).
bool reads_keys(const engine::Input* input, bool desktop);
// The glyph name of the pad control standing for an action ("A", "Start") in
// play or in a menu, or empty when none does.
std::string pad_glyph(const std::string& action, bool in_menu);

}  // namespace game
