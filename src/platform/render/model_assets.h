// Loaders for models and what they hold:
//   Model          assets/models/<name>.glb
//   AnimationClip  "<model>/<clip>"  a clip of that model
// and, through mesh_for_name(), model meshes "<model>/<mesh>" for the Mesh loader.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AssetLibrary;
class Mesh;

void install_model_assets(AssetLibrary& assets);

// A copy of a model's mesh named "<model>/<mesh>"; null when `name` has no '/'.
// Throws AssetError when the model or the mesh is missing.
std::unique_ptr<Mesh> model_mesh_for_name(AssetLibrary& assets, const std::string& name);

}  // namespace engine
