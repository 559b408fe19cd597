// A material: which shader draws a surface and the values it is drawn with.
//
// Files are assets/materials/<name>.json:
//   {"shader": "lit", "color": [1, 1, 1, 1], "emission": [0, 0, 0],
//    "texture": "kayu", "tiling": [2, 2], "transparent": false,
//    "floats": {"_Strength": 0.9}, "ints": {"_Amount": 800},
//    "vectors": {"_FogColor": [0.5, 0.5, 0.6, 1]}}
// Every key is optional; an unknown key or a wrong value is an error naming
// the file and the key. Colours are as an artist picks them (sRGB). Named
// properties reach the shader as uniforms of the same name.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/assets.h"
#include "platform/core/math.h"

namespace engine {

class Shader;
class Texture;

class Material : public Asset {
 public:
  const Shader* shader = nullptr;  // null: the built-in lit shader
  std::string shader_name = "lit";
  Color color{1.f};
  Vec3 emission{0.f};
  const Texture* texture = nullptr;
  Vec2 tiling{1.f};
  bool transparent = false;

  // A new material drawn by `shader` (effects make theirs this way).
  static std::unique_ptr<Material> from_shader(const Shader& shader);
  std::unique_ptr<Material> clone() const;

  void set_float(const std::string& name, float v) { floats_[name] = v; }
  void set_int(const std::string& name, int v) { ints_[name] = v; }
  void set_vector(const std::string& name, Vec4 v) { vectors_[name] = v; }
  float get_float(const std::string& name, float fallback = 0.f) const;
  int get_int(const std::string& name, int fallback = 0) const;
  Vec4 get_vector(const std::string& name, Vec4 fallback = Vec4(0.f)) const;
  bool has_property(const std::string& name) const;

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, int>& ints() const { return ints_; }
  const std::map<std::string, Vec4>& vectors() const { return vectors_; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, Vec4> vectors_;
};

// Builds a material from its JSON; `where` names the file in errors. Shader and
// texture names are looked up in `assets`. Throws AssetError.
std::unique_ptr<Material> parse_material(const nlohmann::json& j, const std::string& where, AssetLibrary& assets);
// Reads assets/materials/<name>.json under `root`. Throws AssetError.
std::unique_ptr<Material> load_material_file(const std::string& root, const std::string& name, AssetLibrary& assets);

}  // namespace engine
