// The render module's component classes for scene files.
#pragma once

namespace engine {

class ComponentRegistry;

// Camera, MeshRenderer, Light, VirtualCamera, ImpulseSource, Outline,
// DebugLines, SceneRenderSettings, PostProcessLayer (idempotent).
void register_render_components(ComponentRegistry& registry);

}  // namespace engine
