// Draws a mesh with one material per slot (slot i draws the i-th run of
// triangles when the mesh has several; a single-run mesh uses slot 0). Game
// code swaps a slot with set_material or reads, changes and writes the list.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {

class Mesh;
class Material;

class MeshRenderer : public Component {
 public:
  Mesh* mesh = nullptr;
  std::vector<Material*> materials;

  void set_mesh(Mesh* m) { mesh = m; }
  // Grows the list when the slot is past its end.
  void set_material(size_t slot, Material* material);
  Material* material(size_t slot = 0) const { return slot < materials.size() ? materials[slot] : nullptr; }
  void set_materials(std::vector<Material*> list) { materials = std::move(list); }

  template <class Table>
  static void describe(Table& t) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("materials", &MeshRenderer::materials);
  }
};

}  // namespace engine
