/*
 * Shrinks an RGBA8 picture to half size with a 2 x 2 box filter, channel by channel.
 */
#include "platform/render/mip_chain.h"

#include <algorithm>

namespace engine {

MipLevel half_size(const uint8_t* rgba, int width, int height) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    // An odd last row or column is left out: width 5 gives 2 texels, from columns 0 to 3. The
    // clamp only acts on a side of 1, where both taps read the same texel.
    const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      const uint8_t* taps[4] = {rgba + (static_cast<size_t>(y0) * width + x0) * 4,
                                rgba + (static_cast<size_t>(y0) * width + x1) * 4,
                                rgba + (static_cast<size_t>(y1) * width + x0) * 4,
                                rgba + (static_cast<size_t>(y1) * width + x1) * 4};
      uint8_t* d = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
      for (int c = 0; c < 4; ++c)
        d[c] = static_cast<uint8_t>((taps[0][c] + taps[1][c] + taps[2][c] + taps[3][c] + 2) / 4);
    }
  }
  return out;
}

}  // namespace engine
