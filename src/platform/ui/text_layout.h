// Lays UTF-8 text out in a box: explicit line breaks, word wrapping (a word
// wider than the box breaks between letters), line spacing, and left / centre /
// right and top / middle / bottom alignment. Output is glyph quads in pixels
// from the box's bottom-left corner (y up), ready to be moved onto the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class Font;

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
  int pixel_size = 14;
  HorizontalAlign horizontal = HorizontalAlign::left;
  VerticalAlign vertical = VerticalAlign::top;
  bool wrap = true;
  float line_spacing = 1.f;
  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  Rect box;                       // pixels from the text box's bottom-left
  int atlas_x = 0, atlas_y = 0;   // the glyph's place in the font atlas
  int width = 0, height = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // visible glyphs only (no spaces)
  std::vector<std::u32string> lines;
  float widest_line = 0.f;   // pixels
  float block_height = 0.f;  // pixels from the first line's ascent to the last one's descent

  // The text stands inside a box of this size (it may still have wrapped).
  bool fits(Vec2 box) const { return widest_line <= box.x + 0.5f && block_height <= box.y + 0.5f; }
};

std::u32string decode_utf8(std::string_view text);
TextLayout layout_text(Font& font, std::string_view utf8, const TextStyle& style, Vec2 box_size);

}  // namespace engine
