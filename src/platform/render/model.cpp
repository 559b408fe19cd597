/*
 * Finds a model's parts by linear search, the first match winning, and spells out a node's path
 * from its parent links.
 */
#include "platform/render/model.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace engine {

Model::Model() = default;
Model::~Model() = default;

std::string Model::node_path(int node) const {
  std::string path;
  // Climbs from the node to the root, putting each name in front: "hips", then "Armature/hips". A
  // negative index gives an empty path.
  for (int n = node; n >= 0; n = nodes[static_cast<size_t>(n)].parent)
    path = path.empty() ? nodes[static_cast<size_t>(n)].name : nodes[static_cast<size_t>(n)].name + "/" + path;
  return path;
}

int Model::find_node(const std::string& node_name) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == node_name) return static_cast<int>(i);
  return -1;
}

const ModelMesh* Model::find_mesh(const std::string& mesh_name) const {
  for (const ModelMesh& m : meshes)
    if (m.name == mesh_name) return &m;
  return nullptr;
}

const AnimationClip* Model::find_clip(const std::string& clip_name) const {
  for (const auto& c : clips)
    if (c->name == clip_name) return c.get();
  return nullptr;
}

}  // namespace engine
