// A text label. Its glyphs are laid out once and kept until the text, the font,
// the size, the alignment or the rectangle's size changes, so a label that
// only moves costs a copy of its quads per frame.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_enums.h"

namespace engine {

class Font;

class Label : public Component {
 public:
  std::string text;  // UTF-8; "\n" breaks a line
  Font* font = nullptr;  // none: the UI's default font (bold picks its bold face)
  bool bold = false;
  int font_size = 24;    // canvas units
  Color color{1.f};
  HorizontalAlign horizontal_align = HorizontalAlign::left;
  VerticalAlign vertical_align = VerticalAlign::top;
  bool wrap = true;
  float line_spacing = 1.f;
  bool raycast_target = false;  // labels let pointers through unless asked

  // The layout for this label drawn in a box of `box` pixels at `pixel_size`.
  const TextLayout& layout(Font& drawn_with, int pixel_size, Vec2 box);
  int layout_count() const { return layouts_made_; }  // how often it was laid out (tests, bench)

  template <class Table>
  static void describe(Table& t) {
    t.field("text", &Label::text);
    t.field("font", &Label::font);
    t.field("bold", &Label::bold);
    t.field("font_size", &Label::font_size);
    t.field("color", &Label::color);
    t.field("horizontal_align", &Label::horizontal_align);
    t.field("vertical_align", &Label::vertical_align);
    t.field("wrap", &Label::wrap);
    t.field("line_spacing", &Label::line_spacing);
    t.field("raycast_target", &Label::raycast_target);
  }

 private:
  struct CacheKey {
    std::string text;
    const Font* font = nullptr;
    uint32_t generation = 0;
    TextStyle style;
    Vec2 box{-1.f};
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey key_;
  TextLayout layout_;
  int layouts_made_ = 0;
};

}  // namespace engine
