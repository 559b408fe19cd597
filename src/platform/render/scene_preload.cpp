#include "platform/render/scene_preload.h"

#include "platform/core/scene.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/image_effect.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace engine {

void preload_scene(const Scene& scene, GpuCache& cache) {
  for (const char* name : {"outline", "overlay", "lines"}) cache.builtin(name);
  cache.program(nullptr, ProgramUse::surface);
  cache.program(nullptr, ProgramUse::fullscreen);  // plain copies and the enlargement
  for (const MeshRenderer* r : scene.find_components<MeshRenderer>()) {
    if (r->mesh) cache.mesh(*r->mesh);
    for (const Material* m : r->materials) {
      if (!m) continue;
      cache.program(m->shader, ProgramUse::surface);
      if (m->texture) cache.texture(*m->texture);
    }
  }
  for (ImageEffect* effect : scene.find_components<ImageEffect>())
    if (const Material* m = effect->pass_material()) cache.program(m->shader, ProgramUse::fullscreen);
}

}  // namespace engine
