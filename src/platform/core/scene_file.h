// Scene files: JSON descriptions of a scene's objects and their components.
//
//   {
//     "include": ["level.json"],                     // more objects, written once
//     "templates": {"mayat": { ...an object... }},    // repeated pieces
//     "objects": [
//       {"name": "body_mayat_1", "use": "mayat", "tag": "mayat",
//        "position": [3, 1, 12], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//        "layer": 0, "active": true,
//        "components": [{"type": "BoxCollider", "size": [1, 0.4, 2]}],
//        "children": [ ... ]}
//     ]
//   }
//
// "rotation" is Euler degrees. A component entry's keys other than "type" and
// "enabled" are editor fields of its class. References to objects are names
// ("temen") or paths ("temen/kepala"); to components, the name of the object
// that carries one of the field's type; to assets, their names. "use" names a
// template of this file or of an included file, or a file ("props/rak.json");
// the object's own keys override the template's, its components merge with
// the template's by type, its children are added after the template's.
//
// Every problem is a SceneError that names the file, the object, the component
// and the field.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

class Scene;
class AssetLibrary;

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A scene file read, with its includes and templates expanded.
class SceneDocument {
 public:
  std::string name;   // scene name
  std::string path;   // main file
  nlohmann::json objects = nlohmann::json::array();  // expanded; each object carries "$file"
};

// Reads and expands a scene file. Throws SceneError.
std::shared_ptr<SceneDocument> read_scene_file(const std::string& path, const std::string& scene_name);
// Expands a document given as text (tests, fuzzing). `path` is used in messages
// and as the folder for includes.
std::shared_ptr<SceneDocument> parse_scene_text(const std::string& text, const std::string& path,
                                                const std::string& scene_name);
// Makes the document's objects and components in `scene` and sets their fields.
// Throws SceneError; the scene is then incomplete and should be discarded.
void build_scene(const SceneDocument& document, Scene& scene, AssetLibrary& assets);

}  // namespace engine
