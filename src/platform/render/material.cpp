/*
 * Builds materials from JSON, from a shader or from another material, and answers lookups of their
 * named values. load_material_file() opens and parses the file, then parse_material() walks its
 * keys, checks each value's type and resolves shader and texture names through the asset library.
 * Errors leave as AssetError carrying the file path, so a half-filled material never reaches the
 * caller.
 */
#include "platform/render/material.h"

#include <filesystem>
#include <fstream>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace engine {

// The material keeps a pointer to `shader` and does not own it, so the shader must outlive it.
std::unique_ptr<Material> Material::from_shader(const Shader& shader) {
  auto m = std::make_unique<Material>();
  m->shader = &shader;
  m->shader_name = shader.name;
  m->name = shader.name + " (instance)";
  return m;
}

// The named values are copied, so setting one on the clone leaves the source as it was. Shader and
// texture are shared pointers to the same assets. A field added to Material must be added here
// too, or clones silently lose it.
std::unique_ptr<Material> Material::clone() const {
  auto m = std::make_unique<Material>();
  m->name = name;
  m->shader = shader;
  m->shader_name = shader_name;
  m->color = color;
  m->emission = emission;
  m->texture = texture;
  m->tiling = tiling;
  m->transparent = transparent;
  m->floats_ = floats_;
  m->ints_ = ints_;
  m->vectors_ = vectors_;
  return m;
}

// Looks only among the floats: a name stored with set_int() gives the fallback here, as the three
// kinds of value live in separate maps.
float Material::get_float(const std::string& n, float fallback) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? fallback : it->second;
}
int Material::get_int(const std::string& n, int fallback) const {
  auto it = ints_.find(n);
  return it == ints_.end() ? fallback : it->second;
}
Vec4 Material::get_vector(const std::string& n, Vec4 fallback) const {
  auto it = vectors_.find(n);
  return it == vectors_.end() ? fallback : it->second;
}
// The same name may sit in more than one map, since setting it as one type does not remove it from
// another.
bool Material::has_property(const std::string& n) const {
  return floats_.count(n) || ints_.count(n) || vectors_.count(n);
}

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& key, const std::string& why) {
  throw AssetError(where + ": material key '" + key + "': " + why);
}

// Reads an array of min_n to max_n numbers; components the array leaves out keep `fill`. The
// callers pass at most 4 as max_n, the size of the Vec4 written by index.
Vec4 read_numbers(const nlohmann::json& j, const std::string& where, const std::string& key, size_t min_n,
                  size_t max_n, float fill) {
  if (!j.is_array() || j.size() < min_n || j.size() > max_n)
    fail(where, key, "expected " + std::to_string(min_n) + " to " + std::to_string(max_n) + " numbers, got " + j.dump());
  Vec4 out(fill);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) fail(where, key, "expected numbers, got " + j.dump());
    out[static_cast<int>(i)] = j[i].get<float>();
  }
  return out;
}

const nlohmann::json& object_of(const nlohmann::json& j, const std::string& where, const std::string& key) {
  if (!j.is_object()) fail(where, key, "expected an object of named values, got " + j.dump());
  return j;
}

}  // namespace

std::unique_ptr<Material> parse_material(const nlohmann::json& j, const std::string& where, AssetLibrary& assets) {
  if (!j.is_object()) throw AssetError(where + ": a material must be a JSON object");
  auto m = std::make_unique<Material>();
  for (const auto& [key, value] : j.items()) {
    if (key == "shader") {
      if (!value.is_string()) fail(where, key, "expected a shader name");
      m->shader_name = value.get<std::string>();
      // "lit" is not looked up: the shader pointer stays null, which stands for the built-in
      // shader.
      if (m->shader_name != "lit") {
        try {
          m->shader = &assets.get<Shader>(m->shader_name);
        } catch (const AssetError& e) {
          // Thrown again so that the message also names the material file and the key, not just
          // the asset that was not found.
          fail(where, key, e.what());
        }
      }
    } else if (key == "color") {
      // Alpha may be left out and is then 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
      m->color = read_numbers(value, where, key, 3, 4, 1.f);
    } else if (key == "emission") {
      m->emission = Vec3(read_numbers(value, where, key, 3, 3, 0.f));
    } else if (key == "tiling") {
      m->tiling = Vec2(read_numbers(value, where, key, 2, 2, 1.f));
    } else if (key == "transparent") {
      if (!value.is_boolean()) fail(where, key, "expected true or false");
      m->transparent = value.get<bool>();
    } else if (key == "texture") {
      // A null texture means the same as leaving the key out.
      if (value.is_null()) continue;
      if (!value.is_string()) fail(where, key, "expected a texture name");
      try {
        m->texture = &assets.get<Texture>(value.get<std::string>());
      } catch (const AssetError& e) {
        fail(where, key, e.what());
      }
    } else if (key == "floats") {
      for (const auto& [n, v] : object_of(value, where, key).items()) {
        if (!v.is_number()) fail(where, key + "." + n, "expected a number, got " + v.dump());
        m->set_float(n, v.get<float>());
      }
    } else if (key == "ints") {
      for (const auto& [n, v] : object_of(value, where, key).items()) {
        // A number written as 800.0 is refused here, because JSON parsing makes it a float.
        if (!v.is_number_integer()) fail(where, key + "." + n, "expected an integer, got " + v.dump());
        m->set_int(n, v.get<int>());
      }
    } else if (key == "vectors") {
      // Missing components become 0: [0.5, 2] is stored as (0.5, 2, 0, 0).
      for (const auto& [n, v] : object_of(value, where, key).items())
        m->set_vector(n, read_numbers(v, where, key + "." + n, 2, 4, 0.f));
    } else {
      fail(where, key, "unknown key (known: shader, color, emission, texture, tiling, transparent, floats, ints, vectors)");
    }
  }
  return m;
}

// `root` is the directory that holds materials/: root "assets" and name "wall" read
// assets/materials/wall.json.
std::unique_ptr<Material> load_material_file(const std::string& root, const std::string& name, AssetLibrary& assets) {
  const std::string path = root + "/materials/" + name + ".json";
  std::ifstream in(path);
  if (!in) throw AssetError("material '" + name + "': no file " + path);
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw AssetError(path + ": not valid JSON: " + e.what());
  }
  auto m = parse_material(j, path, assets);
  // The name comes from the file name; a "name" key in the JSON would be refused as unknown.
  m->name = name;
  return m;
}

}  // namespace engine
