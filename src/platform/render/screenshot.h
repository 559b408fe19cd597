// Writing the composed frame to a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reads the bound framebuffer's colour (RGBA8), top row first.
std::vector<uint8_t> read_framebuffer(int width, int height);
// Throws std::runtime_error naming the path when the file cannot be written.
void write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba_top_first);

}  // namespace engine
