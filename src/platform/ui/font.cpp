#include "platform/ui/font.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/file_bytes.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC  // private to this file, so another module may embed its own copy
#include <stb/stb_truetype.h>

namespace engine {
namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kFirstHeight = 128;  // grows as glyphs need it
constexpr int kMaxHeight = 4096;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs

uint64_t glyph_key(char32_t c, int size) { return (static_cast<uint64_t>(size) << 32) | c; }
}  // namespace

struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale(int pixel_size) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixel_size)); }
};

Font::Font() : impl_(std::make_unique<Impl>()) {
  atlas_.width = kAtlasWidth;
  atlas_.height = kFirstHeight;
  atlas_.coverage_only = true;
  atlas_.rgba.assign(static_cast<size_t>(kAtlasWidth) * kFirstHeight, 0);
  atlas_.repeat = false;
  atlas_.mipmaps = false;  // glyphs are drawn at the size they were rasterised
}

Font::~Font() = default;

std::unique_ptr<Font> Font::from_file(const std::string& path) {
  auto file = read_file_bytes(path);
  if (!file) throw AssetError("font: cannot open " + path);
  std::unique_ptr<Font> font(new Font());
  font->impl_->data = std::move(*file);
  const unsigned char* bytes = font->impl_->data.data();
  if (font->impl_->data.empty() || !stbtt_InitFont(&font->impl_->info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)))
    throw AssetError("font: not a TrueType font: " + path);
  font->atlas_.name = path + "#atlas";
  return font;
}

bool Font::has_glyph(char32_t c) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c)) != 0; }

bool Font::baked(char32_t c, int size) const { return glyphs_.count(glyph_key(c, size)) > 0; }

Font::LineMetrics Font::metrics(int pixel_size) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
  const float s = impl_->scale(pixel_size);
  return {ascent * s, -descent * s, gap * s};
}

float Font::kerning(char32_t a, char32_t b, int pixel_size) const {
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) *
         impl_->scale(pixel_size);
}

const Font::Glyph& Font::glyph(char32_t c, int pixel_size) {
  pixel_size = std::max(pixel_size, 1);
  const uint64_t key = glyph_key(c, pixel_size);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const stbtt_fontinfo& info = impl_->info;
  const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
  const float s = impl_->scale(pixel_size);
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info, index, s, s, &x0, &y0, &x1, &y1);

  Glyph g;
  g.advance = advance * s;
  g.left = static_cast<float>(x0);
  g.top = static_cast<float>(-y0);
  g.width = x1 - x0;
  g.height = y1 - y0;
  if (g.width > 0 && g.height > 0) {
    if (!place(g.width, g.height, g.x, g.y)) {
      grow_or_reset();
      if (!place(g.width, g.height, g.x, g.y)) g.width = g.height = 0;  // larger than the whole atlas
    }
  }
  if (g.width > 0 && g.height > 0) {
    std::vector<unsigned char> coverage(static_cast<size_t>(g.width) * g.height);
    stbtt_MakeGlyphBitmap(&info, coverage.data(), g.width, g.height, g.width, s, s, index);
    for (int row = 0; row < g.height; ++row)
      for (int col = 0; col < g.width; ++col)
        atlas_.rgba[static_cast<size_t>(g.y + row) * atlas_.width + g.x + col] =
            coverage[static_cast<size_t>(row) * g.width + col];
    ++atlas_.version;
  }
  return glyphs_.emplace(key, g).first->second;
}

// Shelf packing: glyphs fill rows left to right; a new row starts below the
// tallest glyph of the current one.
bool Font::place(int w, int h, int& x, int& y) {
  if (w + kPadding > atlas_.width) return false;
  if (shelf_x_ + w + kPadding > atlas_.width) {
    shelf_y_ += shelf_height_;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  if (shelf_y_ + h + kPadding > atlas_.height) return false;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w + kPadding;
  shelf_height_ = std::max(shelf_height_, h + kPadding);
  return true;
}

// Growing downwards keeps every baked glyph at its pixel place; only when the
// atlas is at its largest does it start over (labels then lay out again).
void Font::grow_or_reset() {
  if (atlas_.height < kMaxHeight) {
    atlas_.height *= 2;
    atlas_.rgba.resize(static_cast<size_t>(atlas_.width) * atlas_.height, 0);
  } else {
    glyphs_.clear();
    std::fill(atlas_.rgba.begin(), atlas_.rgba.end(), uint8_t{0});
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
    ++generation_;
  }
  ++atlas_.version;
}

}  // namespace engine
