/*
 * Reads pixels back from GL, turns them upright and passes them to stb for PNG encoding; the
 * define compiles stb's implementation here, and only one source file may do that.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "platform/render/screenshot.h"

#include "platform/render/gl.h"
#include <stb/stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace engine {

std::vector<uint8_t> read_framebuffer(int width, int height) {
  std::vector<uint8_t> bottom_first(static_cast<size_t>(width) * height * 4);
  // No padding between rows, matching the tightly sized buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_first.data());
  std::vector<uint8_t> out(bottom_first.size());
  const size_t row = static_cast<size_t>(width) * 4;
  // GL returns the bottom row first: at height 3, output row 0 comes from row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * row, bottom_first.data() + static_cast<size_t>(height - 1 - y) * row, row);
  // The frame is opaque; alpha left over from blending would show in viewers.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

void write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("screenshot could not be written to " + path);
}

}  // namespace engine
