/*
 * Tests text from layout to drawing: where lines break, where the block sits in its box, how far
 * apart lines are, and how glyphs get into the font's atlas. The layout tests call layout_text on
 * one shared font and look at the lines or glyph boxes it returns. The last test goes through a
 * Label in a loaded scene and counts both quads and layouts, to show that a layout is kept until
 * the text changes. Layout coordinates have y running up from the bottom of the box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"
#include "ui_test_support.h"

namespace {

using engine::HorizontalAlign;
using engine::TextStyle;
using engine::Vec2;
using engine::VerticalAlign;

// Loaded on first use and then shared by the tests in this process, so glyphs baked by one test
// are still there in the next.
engine::Font& dejavu() {
  static auto font = engine::Font::from_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  return *font;
}

// Lays the text out at 20 pixels in a box 200 high and returns just the lines, so the cases vary
// only text, width and wrapping.
std::vector<std::u32string> lines_of(const std::string& text, float width, bool wrap = true) {
  TextStyle style;
  style.pixel_size = 20;
  style.wrap = wrap;
  return engine::layout_text(dejavu(), text, style, {width, 200}).lines;
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWordsAndHonoursLineBreaks) {
  // Comes to 132 pixels.
  const float w = 20.f * 0.6f * 11;  // about eleven average letters
  struct Case {
    std::string text;
    float width;
    bool wrap;
    std::vector<std::u32string> lines;
  };
  // The space at a wrap point belongs to neither line: "one two" is followed by "three four". With
  // wrapping off the same text stays whole even though it is wider than the box. A line break
  // splits text that would fit in 1000 pixels, and empty text gives one empty line, not none.
  const Case cases[] = {
      {"short", w, true, {U"short"}},
      {"*door is locked\nNeed a key to open it", 1000, true, {U"*door is locked", U"Need a key to open it"}},
      {"one two three four five six", w, true, {U"one two", U"three four", U"five six"}},
      {"one two three four five six", w, false, {U"one two three four five six"}},
      {"abcdefghijklmnopqrstuvwxyz", w, true, {U"abcdefghijk", U"lmnopqrstu", U"vwxyz"}},
      {"", w, true, {U""}},
  };
  for (const auto& c : cases) {
    auto got = lines_of(c.text, c.width, c.wrap);
    // Exact break points of a long word depend on glyph widths; check it is split and kept whole.
    if (c.text == "abcdefghijklmnopqrstuvwxyz") {
      // The pieces listed in the table for this word are not compared. At least two lines must
      // come back, and joined they must give the word with no letter lost, repeated or added.
      EXPECT_GE(got.size(), 2u);
      std::u32string joined;
      for (auto& l : got) joined += l;
      EXPECT_EQ(joined, U"abcdefghijklmnopqrstuvwxyz");
      continue;
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheBox) {
  const Vec2 box(400, 200);
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    // Both -1 and -2 fail the tests for >= 0 below, so a centred case skips the four edge checks
    // and reaches only the last block.
    float left, right, top, bottom;  // expected distance from each edge, -1: not checked
  };
  const Case cases[] = {
      {HorizontalAlign::left, VerticalAlign::top, 0, -1, 0, -1},
      {HorizontalAlign::right, VerticalAlign::bottom, -1, 0, -1, 0},
      {HorizontalAlign::center, VerticalAlign::middle, -2, -2, -2, -2},  // -2: equal both sides
  };
  for (const auto& c : cases) {
    TextStyle style{30, c.h, c.v, true, 1.f};
    auto layout = engine::layout_text(dejavu(), "Hello, Sir", style, box);
    ASSERT_FALSE(layout.glyphs.empty());
    // The limits start far outside the box on the wrong side, so the first glyph replaces them
    // all.
    float minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (auto& g : layout.glyphs) {
      minx = std::min(minx, g.box.min.x), maxx = std::max(maxx, g.box.max.x);
      miny = std::min(miny, g.box.min.y), maxy = std::max(maxy, g.box.max.y);
    }
    const float tol = 8.f;  // side bearings and the ascent above capitals
    if (c.left >= 0) {
      EXPECT_NEAR(minx, c.left, tol);
    }
    if (c.right >= 0) {
      EXPECT_NEAR(box.x - maxx, c.right, tol);
    }
    if (c.top >= 0) {
      // The top edge is at box.y, so the gap above the text is box.y - maxy, while the gap below
      // it is miny itself.
      EXPECT_NEAR(box.y - maxy, c.top, tol);
    }
    if (c.bottom >= 0) {
      EXPECT_NEAR(miny, c.bottom, tol);
    }
    // Centred text must leave equal gaps on both sides. The vertical check is looser because the
    // line's height includes room that these letters do not fill.
    if (c.left == -2) {
      EXPECT_NEAR(minx, box.x - maxx, 3.f);
      EXPECT_NEAR(miny, box.y - maxy, tol);
    }
  }
}

// The same letter on both lines makes the difference between the box bottoms equal to the distance
// between the lines. The first line is higher, so the gap is positive. The line break itself
// yields no glyph, hence two glyphs.
TEST(TextLayout, LineSpacingSpreadsLines) {
  TextStyle single{20, HorizontalAlign::left, VerticalAlign::top, true, 1.f};
  TextStyle doubled = single;
  doubled.line_spacing = 2.f;
  auto a = engine::layout_text(dejavu(), "A\nA", single, {200, 200});
  auto b = engine::layout_text(dejavu(), "A\nA", doubled, {200, 200});
  ASSERT_EQ(a.glyphs.size(), 2u);
  ASSERT_EQ(b.glyphs.size(), 2u);
  const float gap_a = a.glyphs[0].box.min.y - a.glyphs[1].box.min.y;
  const float gap_b = b.glyphs[0].box.min.y - b.glyphs[1].box.min.y;
  EXPECT_NEAR(gap_b, 2 * gap_a, 1.f);
}

TEST(Font, BakesTheBooksLettersIntoTheAtlas) {
  engine::Font& f = dejavu();
  for (char32_t c : std::u32string(U"ŋşçöüı")) {
    EXPECT_TRUE(f.has_glyph(c)) << static_cast<uint32_t>(c);
  }
  TextStyle style;
  style.pixel_size = 33;
  // Baking is per letter and size. The size 33 is used nowhere else in these tests, which keeps
  // this check true although the font is shared; the layout below is what bakes the glyph.
  EXPECT_FALSE(f.baked(U'ŋ', 33));
  auto layout = engine::layout_text(f, "Saŋ ışık", style, {500, 100});
  EXPECT_TRUE(f.baked(U'ŋ', 33));
  const auto& g = f.glyph(U'ŋ', 33);
  ASSERT_GT(g.width, 0);
  int covered = 0;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      covered += f.atlas().rgba[(g.y + y) * f.atlas().width + g.x + x] > 128;
  EXPECT_GT(covered, g.width * g.height / 8) << "the glyph's pixels are in the atlas";
  EXPECT_EQ(engine::decode_utf8("Saŋ"), U"Saŋ");
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xff
  // escape.
  EXPECT_EQ(engine::decode_utf8("a\xff" "b"), U"a\uFFFDb") << "bad bytes become the replacement mark";
}

class LabelDrawing : public uitest::UiTest {};

TEST_F(LabelDrawing, LabelsDrawGlyphQuadsAndLayOutOnlyWhenChanged) {
  load(R"({"objects": [{"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "text", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "size_delta": [600, 100]},
      {"type": "Label", "text": "Excuse me, Sir", "font_size": 30, "color": [1, 0, 0, 1]}]}]}]})");
  auto& label = *obj("text").get<engine::Label>();
  engine::OverlayList list;
  ui().draw_overlay(list);
  // "Excuse", "me," and "Sir" have 6, 3 and 3 marks; the two spaces get no quad. The shorter text
  // below leaves 6 and 2, so 8.
  EXPECT_EQ(list.quads.size(), 12u) << "one quad per visible letter";
  EXPECT_EQ(list.quads[0].color, engine::Color(1, 0, 0, 1));
  EXPECT_NE(list.quads[0].texture, nullptr);
  // Taken after the first draw, so the checks below measure only what the move and the new text
  // add.
  const int made = label.layout_count();
  obj("text").get<engine::UiRect>()->anchored_position = {100, 50};
  list.clear();
  ui().draw_overlay(list);
  EXPECT_EQ(label.layout_count(), made) << "moving does not lay out again";
  label.text = "Excuse me";
  // Emptied before drawing again so that the count below covers a single draw.
  list.clear();
  ui().draw_overlay(list);
  EXPECT_EQ(label.layout_count(), made + 1);
  EXPECT_EQ(list.quads.size(), 8u);
}

}  // namespace
