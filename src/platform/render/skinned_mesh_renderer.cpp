/*
 * Computes a skin's joint matrices from where its bones stand now.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/core/object.h"
#include "platform/render/model.h"

namespace engine {

void SkinnedMeshRenderer::joint_matrices(std::vector<Mat4>& out) const {
  out.assign(bones.size(), Mat4(1.f));
  if (!skin) return;
  const Mat4 to_local = glm::inverse(transform().world_matrix());
  // Read right to left: bind pose to bone space, to world, to this object's space. Joints beyond
  // the shorter list stay identity.
  for (size_t j = 0; j < bones.size() && j < skin->inverse_bind.size(); ++j)
    if (bones[j]) out[j] = to_local * bones[j]->transform().world_matrix() * skin->inverse_bind[j];
}

}  // namespace engine
