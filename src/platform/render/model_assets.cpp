/*
 * Registers the loaders for models and clips, and copies model meshes out by name. A clip or mesh
 * name is split into model and part, the model is fetched from the library, and the part is copied
 * under its full name.
 */
#include "platform/render/model_assets.h"

#include "platform/render/model.h"
#include "platform/render/skinned_mesh.h"

namespace engine {

namespace {

// "<model>/<part>" split at the last '/', so models may sit in folders.
bool split(const std::string& name, std::string& model, std::string& part) {
  // "a/monster/idle" gives model "a/monster" and part "idle"; an empty side, as in "/idle" or
  // "monster/", is refused.
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) return false;
  model = name.substr(0, slash);
  part = name.substr(slash + 1);
  return true;
}

}  // namespace

void install_model_assets(AssetLibrary& assets) {
  if (assets.can_load<Model>()) return;
  // The loaders keep this pointer, so the library must live as long as they can run.
  AssetLibrary* lib = &assets;
  assets.set_loader<Model>([lib](const std::string& name) {
    return load_model_file(lib->root() + "/models/" + name + ".glb", name, lib->pictures_unseen);
  });
  assets.set_loader<AnimationClip>([lib](const std::string& name) {
    std::string model, clip;
    if (!split(name, model, clip)) throw AssetError("clip '" + name + "': expected <model>/<clip>");
    const Model& m = lib->get<Model>(model);
    const AnimationClip* c = m.find_clip(clip);
    if (!c) throw AssetError("clip '" + name + "': model " + m.file + " has no animation named '" + clip + "'");
    auto copy = std::make_unique<AnimationClip>(*c);
    copy->name = name;
    return copy;
  });
}

std::unique_ptr<Mesh> model_mesh_for_name(AssetLibrary& assets, const std::string& name) {
  std::string model, part;
  if (!split(name, model, part)) return nullptr;
  const Model& m = assets.get<Model>(model);
  const ModelMesh* mesh = m.find_mesh(part);
  if (!mesh) throw AssetError("mesh '" + name + "': model " + m.file + " has no mesh named '" + part + "'");
  // A fresh mesh of the same shape (the model keeps its own for drawing).
  auto copy = std::make_unique<Mesh>();
  copy->name = name;
  // The target is a plain Mesh, so a skinned source loses its joint data here.
  copy->set_vertices(mesh->mesh->vertices());
  copy->set_normals(mesh->mesh->normals());
  copy->set_uvs(mesh->mesh->uvs());
  copy->set_triangles(mesh->mesh->triangles());
  copy->set_submeshes(mesh->mesh->submeshes());
  return copy;
}

}  // namespace engine
