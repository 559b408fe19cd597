/*
 * Turns UTF-8 into placed glyphs in stages: decode to code points, split at newlines, wrap each
 * paragraph into index ranges, then place each range's glyphs on a baseline. Measuring and placing
 * use the same font, size and kerning, so a line's alignment agrees with its drawn width. Glyph
 * lookups may reset the font's atlas, so a caller that keeps the result must watch the font's
 * generation, as Label::layout does.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Half-open indices into the decoded text; begin equal to end is an empty line.
struct LineRange {
  size_t begin, end;
};

class Measure {
 public:
  Measure(Font& font, int size) : font_(font), size_(size) {}
  // A prev of 0 marks the start of a line, where no kerning applies.
  float advance(char32_t prev, char32_t c) {
    float a = font_.glyph(c, size_).advance;
    if (prev) a += font_.kerning(prev, c, size_);
    return a;
  }
  // Width of text[b, e) without its trailing spaces.
  float width(const std::u32string& text, size_t b, size_t e) {
    while (e > b && text[e - 1] == U' ') --e;
    float x = 0.f;
    for (size_t i = b; i < e; ++i) x += advance(i > b ? text[i - 1] : 0, text[i]);
    return x;
  }

 private:
  Font& font_;
  int size_;
};

// Greedy wrapping that appends at least one range, even for an empty paragraph, so blank lines
// keep their height.
void wrap_paragraph(const std::u32string& text, size_t begin, size_t end, float max_width, bool wrap,
                    Measure& m, std::vector<LineRange>& out) {
  size_t start = begin;
  size_t last_space = std::u32string::npos;
  float x = 0.f;
  for (size_t i = begin; i < end; ++i) {
    const char32_t c = text[i];
    const float adv = m.advance(i > start ? text[i - 1] : 0, c);
    // A space never starts a new line, so trailing spaces may hang past the edge. Requiring i >
    // start leaves at least one character on each line, however narrow the box. The 0.01 absorbs
    // float rounding.
    if (wrap && c != U' ' && i > start && x + adv > max_width + 0.01f) {
      size_t next;
      // If "ab cd" overflows at the d (i = 4), the last space is at 2: the line is [0, 2), the
      // next starts at 3, and x restarts with the width of "c" before d is added.
      if (last_space != std::u32string::npos && last_space >= start) {
        out.push_back({start, last_space});
        next = last_space + 1;
        while (next < i && text[next] == U' ') ++next;
      } else {
        out.push_back({start, i});
        next = i;
      }
      start = next;
      last_space = std::u32string::npos;
      x = start < i ? m.width(text, start, i) : 0.f;
      x += m.advance(i > start ? text[i - 1] : 0, c);
      continue;
    }
    if (c == U' ') last_space = i;
    x += adv;
  }
  out.push_back({start, end});
}

}  // namespace

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = b;
    if ((b & 0xE0) == 0xC0) extra = 1, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) extra = 2, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) extra = 3, c = b & 0x07;
    else if (b >= 0x80) extra = -1;
    // A malformed sequence yields one replacement character and skips a single byte, so decoding
    // picks up again at the next valid lead: E2 82 41 gives two replacements and then "A".
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      ok = (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    out.push_back(ok ? c : kReplacement);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

TextLayout layout_text(Font& font, std::string_view utf8, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  const std::u32string text = decode_utf8(utf8);
  Measure m(font, style.pixel_size);

  std::vector<LineRange> lines;
  size_t para = 0;
  // Running to i == size() flushes the last paragraph, so lines is never empty and size() - 1
  // below can't wrap round.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      size_t end = i;
      if (end > para && text[end - 1] == U'\r') --end;
      wrap_paragraph(text, para, end, box.x, style.wrap, m, lines);
      para = i + 1;
    }
  }

  const Font::LineMetrics lm = font.metrics(style.pixel_size);
  const float line_height = (lm.ascent + lm.descent + lm.line_gap) * style.line_spacing;
  const float block = line_height * static_cast<float>(lines.size() - 1) + lm.ascent + lm.descent;
  layout.block_height = block;
  // y points up and top is where the first line's ascent begins. For a box 100 high and a block of
  // 40 it is 100, 70 or 40 for top, middle or bottom.
  float top = box.y;
  if (style.vertical == VerticalAlign::middle) top = (box.y + block) * 0.5f;
  if (style.vertical == VerticalAlign::bottom) top = block;

  for (size_t n = 0; n < lines.size(); ++n) {
    const LineRange r = lines[n];
    layout.lines.emplace_back(text.substr(r.begin, r.end - r.begin));
    const float w = m.width(text, r.begin, r.end);
    layout.widest_line = std::max(layout.widest_line, w);
    float pen = 0.f;
    if (style.horizontal == HorizontalAlign::center) pen = (box.x - w) * 0.5f;
    if (style.horizontal == HorizontalAlign::right) pen = box.x - w;
    pen = std::round(pen);
    const float baseline = std::round(top - lm.ascent - line_height * static_cast<float>(n));
    for (size_t i = r.begin; i < r.end; ++i) {
      const char32_t c = text[i];
      if (i > r.begin) pen += font.kerning(text[i - 1], c, style.pixel_size);
      const Font::Glyph& g = font.glyph(c, style.pixel_size);
      if (g.width > 0 && g.height > 0) {
        PlacedGlyph p;
        // Only the quad's position is rounded; pen keeps its fraction, so rounding errors don't
        // add up along the line.
        p.box.min = Vec2(std::round(pen + g.left), baseline + g.top - static_cast<float>(g.height));
        p.box.max = p.box.min + Vec2(g.width, g.height);
        p.atlas_x = g.x;
        p.atlas_y = g.y;
        p.width = g.width;
        p.height = g.height;
        layout.glyphs.push_back(p);
      }
      pen += g.advance;
    }
  }
  return layout;
}

}  // namespace engine
