/*
 * Enters the render module's component classes in a registry under the names scene files use.
 * Camera, the first entry, doubles as the mark that the whole list is already in.
 */
#include "platform/render/register.h"

#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/debug_lines.h"
#include "platform/render/impulse_source.h"
#include "platform/render/decal.h"
#include "platform/render/light.h"
#include "platform/render/light_flicker.h"
#include "platform/render/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_instance.h"
#include "platform/render/outline.h"
#include "platform/render/post_process.h"
#include "platform/render/render_settings.h"
#include "platform/render/rooms.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/mesh.h"
#include "platform/render/material.h"

namespace engine {

void register_render_components(ComponentRegistry& r) {
  // Any registry that knows Camera is taken as complete, so Camera must not be registered
  // elsewhere beforehand, or none of the others would be added.
  if (r.find("Camera")) return;
  r.add<Camera>("Camera");
  r.add<MeshRenderer>("MeshRenderer");
  // The flag is set on the entry that add returns, for this class alone.
  r.add<ModelInstance>("ModelInstance").builds_children = true;
  r.add<Light>("Light");
  r.add<LightFlicker>("LightFlicker");
  r.add<ParticleSystem>("ParticleSystem");
  r.add<Decal>("Decal");
  r.add<VirtualCamera>("VirtualCamera");
  r.add<ImpulseSource>("ImpulseSource");
  r.add<Outline>("Outline");
  r.add<DebugLines>("DebugLines");
  r.add<SceneRenderSettings>("SceneRenderSettings");
  r.add<Room>("Room");
  r.add<Portal>("Portal");
  r.add<PostProcessLayer>("PostProcessLayer");
}

}  // namespace engine
