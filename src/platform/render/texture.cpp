// PNG decoding for textures and sprites (stb_image lives in this file only).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include "platform/render/texture.h"

#include <stb/stb_image.h>

#include <cstring>

namespace engine {

std::unique_ptr<Texture> Texture::solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  auto t = std::make_unique<Texture>();
  t->width = 1;
  t->height = 1;
  t->rgba = {r, g, b, a};
  return t;
}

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
    return t;
  }
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    throw AssetError("texture file '" + path + "' could not be read: " + (why ? why : "unknown reason"));
  }
  auto t = std::make_unique<Texture>();
  t->width = w;
  t->height = h;
  t->rgba.resize(static_cast<size_t>(w) * h * 4);
  std::memcpy(t->rgba.data(), pixels, t->rgba.size());
  stbi_image_free(pixels);
  return t;
}

}  // namespace engine
