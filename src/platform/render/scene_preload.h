// Before a scene's first frame, everything it may draw is made ready on the
// GPU: its meshes and textures uploaded (textures with their mip chains) and
// every program its materials, image effects and our own passes draw with
// built (and only those: each one costs the driver memory), so a first use
// later does not stall the frame it happens in. Objects
// that are inactive at load are included: they are the ones that appear later.
#pragma once

namespace engine {

class GpuCache;
class Scene;
class ShadowMaps;
class SkinnedDraw;

void preload_scene(const Scene& scene, GpuCache& cache, SkinnedDraw& skinned, ShadowMaps& shadows);

}  // namespace engine
