/*
 * Writes one material slot, filling any gap before it with null.
 */
#include "platform/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::set_material(size_t slot, Material* m) {
  if (slot >= materials.size()) materials.resize(slot + 1, nullptr);
  materials[slot] = m;
}

}  // namespace engine
