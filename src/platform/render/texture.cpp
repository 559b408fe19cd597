// PNG decoding for textures and sprites (stb_image's implementation lives in this file only).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include "platform/render/texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

// One opaque pixel by default. `file` stays empty, so release_pixels leaves the pixel in memory.
std::unique_ptr<Texture> Texture::solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  auto t = std::make_unique<Texture>();
  t->width = 1;
  t->height = 1;
  t->rgba = {r, g, b, a};
  return t;
}

// With `size_only` the pixels are not decoded: `rgba` stays empty, and `file` is what lets
// ensure_pixels fetch them later.
std::unique_ptr<Texture> load_texture_file(const std::string& path, bool size_only) {
  int w = 0, h = 0, channels = 0;
  if (size_only) {
    if (!stbi_info(path.c_str(), &w, &h, &channels)) {
      const char* why = stbi_failure_reason();
      throw AssetError("texture file '" + path + "' could not be read: " + (why ? why : "unknown reason"));
    }
    auto t = std::make_unique<Texture>();
    t->width = w;
    t->height = h;
    t->file = path;  // read when first drawn
    return t;
  }
  // The final 4 asks for four channels whatever the file holds; `channels` only reports the file's
  // own count.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    throw AssetError("texture file '" + path + "' could not be read: " + (why ? why : "unknown reason"));
  }
  auto t = std::make_unique<Texture>();
  t->width = w;
  t->height = h;
  // The cast comes first so that the product is worked out in size_t rather than int.
  t->rgba.resize(static_cast<size_t>(w) * h * 4);
  std::memcpy(t->rgba.data(), pixels, t->rgba.size());
  stbi_image_free(pixels);
  t->file = path;
  return t;
}

void Texture::release_pixels() const {
  // Swapping with an empty vector gives the memory back, which clear() would not do.
  if (!file.empty()) std::vector<uint8_t>().swap(rgba);
}

bool Texture::ensure_pixels() const {
  // Negative sizes count as 0. A 64 x 32 picture needs 8192 bytes, or 2048 with `coverage_only`.
  const size_t size =
      static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * (coverage_only ? 1 : 4);
  if (rgba.size() >= size) return size > 0;
  if (file.empty()) return false;
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    throw AssetError("texture file '" + file + "' could not be read: " + (why ? why : "unknown reason"));
  }
  const bool same_size = w == width && h == height;
  // `size` comes from the remembered width and height, so copying from a smaller decoded picture
  // would run past its buffer.
  if (same_size) rgba.assign(pixels, pixels + size);
  // Freed before the throw below, so neither way out leaks it.
  stbi_image_free(pixels);
  if (!same_size)
    throw AssetError("texture file '" + file + "' is " + std::to_string(w) + " x " + std::to_string(h) +
                     " now, not the " + std::to_string(width) + " x " + std::to_string(height) + " it was");
  return true;
}

}  // namespace engine
