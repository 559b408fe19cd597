// The game's controller layout: which pad control stands for which of the
// desktop keys, so every place that reads a key answers to the pad too.
//   left stick  walk (W A S D)        right stick  look (read by pad_sticks)
//   A           interact, Enter        X           next line, next page (Space)
//   B           crouch; back in a menu  left stick click  run
//   Y / Back    the choice keys Y / N  D-pad       items 1 2 3
//   LB / RB     the item before / after (read by the player, not a key)
//   Start       pause
// Interact and next have buttons of their own: the talk a press closes must
// not open again at the next press.
// In a menu (the UI has the pad's focus) the D-pad and left stick move the
// focus and A presses the focused button instead.
#pragma once

#include <string>
#include <vector>

#include "platform/input/input.h"

namespace game {

std::vector<engine::PadKey> pad_layout();
// Whether a game class reads the keys this frame: the desktop edition always,
// the touch edition while a controller is plugged in (its buttons come as keys).
bool reads_keys(const engine::Input* input, bool desktop);
// The glyph name of the pad control standing for a key ("A", "Start") in play
// or in a menu, or empty when none does.
std::string pad_glyph_for_key(const std::string& key, bool in_menu = false);

}  // namespace game
