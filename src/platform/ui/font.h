// A TrueType font (read with stb_truetype) and its glyph atlas, baked on
// demand: a glyph is rasterised the first time a label asks for it at a pixel
// size, into one shared single-channel texture of coverage (drawn white).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/render/texture.h"

namespace engine {

class Font : public Asset {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // place in the atlas, pixels
    float left = 0.f;   // from the pen to the bitmap's left edge
    float top = 0.f;    // from the baseline up to the bitmap's top edge
    float advance = 0.f;
  };
  struct LineMetrics {
    float ascent = 0.f;   // above the baseline, pixels
    float descent = 0.f;  // below the baseline, pixels (positive)
    float line_gap = 0.f;
  };

  // Reads a .ttf file; throws AssetError naming the file.
  static std::unique_ptr<Font> from_file(const std::string& path);
  ~Font() override;

  // The glyph of `codepoint` at `pixel_size`, baked into the atlas if needed.
  const Glyph& glyph(char32_t codepoint, int pixel_size);
  float kerning(char32_t left, char32_t right, int pixel_size) const;
  LineMetrics metrics(int pixel_size) const;
  // The font has an outline for this character (not the missing-glyph box).
  bool has_glyph(char32_t codepoint) const;
  bool baked(char32_t codepoint, int pixel_size) const;

  const Texture& atlas() const { return atlas_; }
  // Changes whenever glyph places in the atlas move (growth or reset), so
  // layouts cached with old texture coordinates know to rebuild.
  uint32_t generation() const { return generation_; }

 private:
  struct Impl;
  Font();
  bool place(int w, int h, int& x, int& y);
  void grow_or_reset();

  std::unique_ptr<Impl> impl_;
  Texture atlas_;
  std::map<uint64_t, Glyph> glyphs_;  // key: pixel size << 32 | codepoint
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  uint32_t generation_ = 1;
};

}  // namespace engine
