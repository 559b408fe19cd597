// Draws one camera's view of the scene into the bound framebuffer: opaque
// meshes, then transparent ones back to front, then outlines, then (in the
// debug view) the debug lines. Lighting is forward: ambient, the directional
// lights and the point and spot lights nearest the eye (shadow maps first for
// those that cast shadows), with the scene fog.
#pragma once

#include "platform/render/gl.h"

#include "platform/core/math.h"
#include "platform/render/room_visibility.h"
#include "platform/render/shadow_maps.h"
#include "platform/render/skinned_draw.h"
#include "platform/render/static_batches.h"

namespace engine {

class Camera;
class Engine;
class GpuCache;
class Scene;

struct ViewSetup {
  Mat4 view{1.f}, projection{1.f};
  Vec3 eye{0.f};
  Vec2 size{1.f};  // pixels
  float pixel_scale = 1.f;  // the image's pixels per window pixel (outlines keep their width on screen)
};

inline constexpr int kMaxPointLights = 8;
inline constexpr int kMaxDirectionalLights = 2;

class ScenePass {
 public:
  ScenePass(GpuCache& cache, Engine& engine) : cache_(cache), skinned_(engine), shadows_(engine, cache, skinned_) {}
  ~ScenePass();
  void draw(Scene& scene, const ViewSetup& view, bool debug_lines);
  int draw_calls() const { return draw_calls_; }
  // Indices the scene's own surfaces drew this frame (not shadows or outlines).
  long long indices() const { return indices_; }
  // Still pieces are merged by material (off: each is drawn on its own, as a
  // reference picture).
  bool batching = true;
  SkinnedDraw& skinned() { return skinned_; }
  ShadowMaps& shadows() { return shadows_; }
  // Off: every room is drawn whatever the doorways show (a reference picture).
  bool room_culling = true;
  // Takes the scene's rooms and groups its still pieces now rather than at
  // its first frame.
  void prepare(const Scene& scene);
  const RoomVisibility& rooms() const { return rooms_; }

 private:
  void draw_lines(Scene& scene, const ViewSetup& view);
  GpuCache& cache_;
  SkinnedDraw skinned_;
  ShadowMaps shadows_;
  StaticBatches batches_;
  std::vector<SubMesh> runs_;  // a batch's runs in view this frame (reused)
  RoomVisibility rooms_;
  GLuint line_vao_ = 0, line_vbo_ = 0;
  int draw_calls_ = 0;
  long long indices_ = 0;
};

}  // namespace engine
