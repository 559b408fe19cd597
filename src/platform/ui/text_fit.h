// Sizing boxes to their text, in canvas units (one unit a pixel of the font).
#pragma once

#include "platform/core/math.h"

namespace engine {

class Font;
class Label;

// Whether the label's text, at its size and style, stands inside `box`.
bool text_fits(Font& font, const Label& label, Vec2 box);

// The smallest box at least `minimum` in which the label's text fits, the
// label being `inset` larger than the box (a stretched label's size_delta,
// negative for a margin): wider first, up to max_width, then taller.
Vec2 box_for_text(Font& font, const Label& label, Vec2 minimum, Vec2 inset, float max_width);

}  // namespace engine
