/*
 * Turns a model's node list into child objects, then hangs renderers on them. Both passes rely on
 * nodes_ keeping the model's node order, so a parent, node or joint index leads straight to its
 * object.
 */
#include "platform/render/model_instance.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/model.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine {

void ModelInstance::build_children() {
  if (built_ || !model) return;
  // Set only once a model is present, so a call made without one leaves a later call free to
  // build.
  built_ = true;
  nodes_.reserve(model->nodes.size());
  for (const ModelNode& n : model->nodes) {
    GameObject* parent = n.parent < 0 ? &object() : nodes_[static_cast<size_t>(n.parent)];
    GameObject& o = scene().create_object(n.name, parent);
    o.set_layer(object().layer());
    o.transform().set_local_position(n.pose.translation);
    o.transform().set_local_rotation(n.pose.rotation);
    o.transform().set_local_scale(n.pose.scale);
    nodes_.push_back(&o);
  }
  // A second pass, because a skin's joints may come later in the list than the node that wears it.
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const ModelNode& n = model->nodes[i];
    if (n.mesh < 0) continue;
    const ModelMesh& mesh = model->meshes[static_cast<size_t>(n.mesh)];
    MeshRenderer* renderer = nullptr;
    if (n.skin >= 0) {
      auto& skinned = nodes_[i]->add<SkinnedMeshRenderer>();
      skinned.skin = &model->skins[static_cast<size_t>(n.skin)];
      for (int j : skinned.skin->joints) skinned.bones.push_back(nodes_[static_cast<size_t>(j)]);
      renderer = &skinned;
    } else {
      renderer = &nodes_[i]->add<MeshRenderer>();
    }
    renderer->mesh = mesh.mesh.get();
    renderer->materials = mesh.materials;
  }
}

GameObject* ModelInstance::find_node(std::string_view node_name) const {
  for (GameObject* o : nodes_)
    if (o->name() == node_name) return o;
  return nullptr;
}

}  // namespace engine
