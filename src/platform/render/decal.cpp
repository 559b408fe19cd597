#include "platform/render/decal.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

void Decal::awake() {
  if (renderer_) return;
  // A child carries the quad, so the decal's own scale and children stay the scene's.
  GameObject& quad = scene().create_object(object().name() + "_decal", &object());
  quad.set_layer(object().layer());
  quad.transform().set_local_position(Vec3(0.f, 0.f, lift));
  // The quad faces -z; turned round, it faces out of the surface along the decal's forward.
  quad.transform().set_local_rotation(glm::angleAxis(glm::radians(180.f), kUp));
  quad.transform().set_local_scale(Vec3(size.x, size.y, 1.f));
  renderer_ = &quad.add<MeshRenderer>();
  renderer_->mesh = &engine().assets().get<Mesh>("quad");
  renderer_->materials = {material};
}

}  // namespace engine
