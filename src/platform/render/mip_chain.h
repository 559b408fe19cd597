// Mip levels made on the CPU: the driver's own mip generation compiles a
// blit program on first use in software GL, which cost more than all the
// level's textures together at load.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// The next smaller level of an RGBA8 picture (each side halved, at least 1):
// every texel is the rounded mean of the up to 2 x 2 texels it covers.
MipLevel half_size(const uint8_t* rgba, int width, int height);

}  // namespace engine
