// A picture in memory (RGBA8), loaded from a PNG or made in code (font atlas,
// procedural textures). The renderer uploads it when it first draws it and
// again whenever `version` changes. A picture read from a file lets go of its
// pixels once they are on the GPU and reads the file again if they are needed
// (a new GL context); pictures made in code keep theirs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"

namespace engine {

class Texture : public Asset {
 public:
  int width = 0;
  int height = 0;
  // width * height * 4, first row at the top; empty once uploaded for a picture
  // with a `file` (mutable: the renderer frees them through a const picture).
  // With `coverage_only`, one byte a pixel: the alpha of a white picture.
  mutable std::vector<uint8_t> rgba;
  bool coverage_only = false;  // a quarter of the memory for text
  std::string file;           // where the pixels can be read again, or empty
  bool smooth = true;         // linear filtering; false for pixel art
  bool repeat = true;         // wrap coordinates (tiling) or clamp
  bool mipmaps = true;        // a mip chain for drawing smaller; off for pictures drawn 1:1
  uint32_t version = 1;       // bump after changing pixels
  mutable uint32_t gpu_handle = 0;   // renderer's, 0 until uploaded
  mutable uint32_t gpu_version = 0;

  static std::unique_ptr<Texture> solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

  // Frees the pixels when they can be read again from `file`.
  void release_pixels() const;
  // Makes sure the pixels are in memory, reading `file` if they are not;
  // false for a picture with no pixels and no file. Throws AssetError naming
  // the file when it cannot be read (or no longer has the picture's size).
  bool ensure_pixels() const;
};

// Reads a PNG (or any format stb_image reads); with `size_only` just its
// width and height, the pixels read when the picture is first drawn. Throws
// AssetError naming the file.
std::unique_ptr<Texture> load_texture_file(const std::string& path, bool size_only = false);

}  // namespace engine
