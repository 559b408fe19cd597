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
  cache.builtin("overlay");
  cache.program(nullptr, ProgramUse::fullscreen);  // plain copies and the enlargement
  const auto renderers = scene.find_components<MeshRenderer>();
  // A scene of screens and texts (the menus) draws nothing in 3D: its outlines,
  // lines and default surface wait for the scene that has meshes.
  if (!renderers.empty()) {
    for (const char* name : {"outline", "lines"}) cache.builtin(name);
    cache.program(nullptr, ProgramUse::surface);
  }
  for (const MeshRenderer* r : renderers) {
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
