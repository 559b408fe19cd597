// The game's controller layout: which pad control stands for which of the
// desktop keys, so every place that reads a key answers to the pad too.
//   left stick  walk (W A S D)        right stick  look (read by FirstPersonInput)
//   A           interact, next, Enter  B           crouch; back in a menu
//   X / Y       the choice keys N / Y  left stick click  run
//   D-pad       items 1 2 3            Start       pause
// In a menu (the UI has the pad's focus) the D-pad and left stick move the
// focus and A presses the focused button instead.
#pragma once

#include <vector>

#include "platform/input/input.h"

namespace game {

std::vector<engine::PadKey> pad_layout();
// The glyph name of the pad control standing for a key ("A", "Start"), or
// empty when none does.
std::string pad_glyph_for_key(const std::string& key);

}  // namespace game
