// The render module's asset loaders and per-scene systems, for windowed and
// headless runs alike (CPU-side data only, so scenes resolve their meshes and
// materials without a GL context):
//   Texture  assets/textures/<name>.png, else assets/sprites/<name>.png
//   Mesh     a primitive by name (see mesh_primitives.h), or a model's "<model>/<mesh>"
//   Model, AnimationClip  see model_assets.h
//   Material assets/materials/<name>.json
//   Shader   assets/shaders/<name>.frag (+ .vert)
//   PostProcessProfile  made by name
// and in every new scene a RenderSettings and a CameraDirector system.
#pragma once

namespace engine {

class Engine;

// Idempotent per engine.
void install_render_assets(Engine& engine);

}  // namespace engine
