#include "platform/ui/label.h"

#include <cmath>

#include "platform/ui/font.h"

namespace engine {

const TextLayout& Label::layout(Font& drawn_with, int pixel_size, Vec2 box) {
  TextStyle style{pixel_size, horizontal_align, vertical_align, wrap, line_spacing};
  const Vec2 rounded(std::round(box.x), std::round(box.y));
  // Compare before copying: the common case is an unchanged label.
  if (key_.font == &drawn_with && key_.generation == drawn_with.generation() && key_.style == style &&
      key_.box == rounded && key_.text == text)
    return layout_;
  key_ = {text, &drawn_with, drawn_with.generation(), style, rounded};
  layout_ = layout_text(drawn_with, text, style, rounded);
  // Baking glyphs may have reset the atlas while laying out; then lay out once more.
  if (key_.generation != drawn_with.generation()) {
    key_.generation = drawn_with.generation();
    layout_ = layout_text(drawn_with, text, style, rounded);
  }
  ++layouts_made_;
  return layout_;
}

}  // namespace engine
