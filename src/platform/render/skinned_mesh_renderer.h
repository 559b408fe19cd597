// A MeshRenderer whose mesh bends with bones: the skin's joints are scene
// objects (a ModelInstance's nodes), and each frame's joint matrices carry
// the mesh from its bind pose to where the bones stand, in this object's
// space. Worked out only when drawn, so headless runs pay nothing for it.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

struct ModelSkin;

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::vector<GameObject*> bones;  // one per joint of the skin
  const ModelSkin* skin = nullptr;

  // Fills `out` with one matrix per joint (identity for a missing bone).
  void joint_matrices(std::vector<Mat4>& out) const;
};

}  // namespace engine
