#include "platform/render/scene_preload.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/debug_lines.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/shadow_maps.h"
#include "platform/render/skinned_draw.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace engine {

namespace {

// Each linked program costs the software driver about a megabyte and a half,
// so a scene gets the ones its own objects can draw with and no others.
void preload_renderer(const MeshRenderer& r, GpuCache& cache, SkinnedDraw& skinned) {
  const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&r);
  const bool bends = skin && SkinnedDraw::bends(*skin);
  if (r.object().get_in_parent<Outline>()) {  // its width may be 0 until it is highlighted
    cache.builtin("outline");
    if (bends) skinned.preload_outline();  // the rigid hull stands in when it does not build
  }
  for (const Material* m : r.materials)
    if (m && m->texture) cache.texture(*m->texture);
  if (!r.mesh) return;
  // Each piece of the mesh draws with its material's shader; a missing material means the default.
  const size_t pieces = r.mesh->submeshes().size();
  for (size_t i = 0; i < pieces; ++i) {
    const Material* m = r.material(i);
    const Shader* shader = m ? m->shader : nullptr;
    // A skinned program that does not build is drawn with the rigid one instead.
    if (!bends || !skinned.preload(shader)) cache.program(shader, ProgramUse::surface);
  }
}

}  // namespace

void preload_scene(const Scene& scene, GpuCache& cache, SkinnedDraw& skinned, ShadowMaps& shadows) {
  cache.builtin("overlay");
  cache.program(nullptr, ProgramUse::fullscreen);  // plain copies and the enlargement
  const auto renderers = scene.find_components<MeshRenderer>();
  for (const MeshRenderer* r : renderers) {
    if (r->mesh) cache.mesh(*r->mesh);
    preload_renderer(*r, cache, skinned);
  }
  if (!scene.find_components<DebugLines>().empty()) cache.builtin("lines");
  if (!scene.find_components<ParticleSystem>().empty()) cache.builtin("particle");
  for (const Light* l : scene.find_components<Light>())
    if (l->shadows) {
      shadows.build_programs();
      break;
    }
  for (ImageEffect* effect : scene.find_components<ImageEffect>())
    if (const Material* m = effect->pass_material()) cache.program(m->shader, ProgramUse::fullscreen);
}

}  // namespace engine
