// Puts a model into the scene: each node of the model becomes a child object
// (named as in the file, so game code finds a bone by name), each mesh a
// MeshRenderer on its node (a SkinnedMeshRenderer when skinned, following the
// bone objects). Clips played by an Animator on this object move the bones.
//
// From a scene file the nodes are built as soon as the fields are read, so
// other objects' fields may name them ("monster/Armature/head"); a component
// added in code builds them on awake.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/model.h"

namespace engine {

class ModelInstance : public Component {
 public:
  Model* model = nullptr;

  // Builds the node objects once; later calls do nothing.
  void build_children() override;
  void awake() override { build_children(); }

  // The node object of this name (first in the model's order), or null.
  GameObject* find_node(std::string_view name) const;
  const std::vector<GameObject*>& nodes() const { return nodes_; }

  template <class Table>
  static void describe(Table& t) {
    t.field("model", &ModelInstance::model);
  }

 private:
  std::vector<GameObject*> nodes_;  // by model node index
  bool built_ = false;
};

}  // namespace engine
