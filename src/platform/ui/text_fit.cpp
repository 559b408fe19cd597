/*
 * Measures a label with the same layout code that draws it, taking font_size as the pixel size, so
 * one canvas unit is one pixel here.
 */
#include "platform/ui/text_fit.h"

#include <algorithm>

#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"

namespace engine {
namespace {

TextLayout lay_out(Font& font, const Label& label, Vec2 box) {
  TextStyle style;
  style.pixel_size = label.font_size;
  style.horizontal = label.horizontal_align;
  style.vertical = label.vertical_align;
  style.wrap = label.wrap;
  style.line_spacing = label.line_spacing;
  return layout_text(font, label.text, style, box);
}

}  // namespace

bool text_fits(Font& font, const Label& label, Vec2 box) { return lay_out(font, label, box).fits(box); }

Vec2 box_for_text(Font& font, const Label& label, Vec2 minimum, Vec2 inset, float max_width) {
  Vec2 box = minimum;
  const float tall = 100000.f;
  // With a minimum of 95 and a max_width of 120 this tries 95, 105 and 115, then stops at 120
  // untested, hence the layout after the loop.
  for (; box.x < max_width; box.x = std::min(max_width, box.x + 10.f)) {
    const TextLayout l = lay_out(font, label, Vec2(box.x + inset.x, tall));
    if (l.lines.size() <= 1 && l.fits(Vec2(box.x + inset.x, tall))) break;
  }
  const TextLayout l = lay_out(font, label, Vec2(box.x + inset.x, tall));
  // An inset of -8 and a block 30 high need a box 38 high.
  box.y = std::max(box.y, l.block_height - inset.y);
  return box;
}

}  // namespace engine
