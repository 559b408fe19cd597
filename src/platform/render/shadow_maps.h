// Shadow maps for the lights that matter: spot lights and point lights whose
// `shadows` switch is on, among the lights the scene pass lights with (the
// nearest to the eye), up to kMaxShadowSpots spot lights and
// kMaxShadowPoints point lights. A spot light gets one depth image, a point
// light six (the faces of a cube, each a 90 degree view). The lit shader
// compares against them with four filtered taps a texel to either side
// (soft edges) at high quality, one at low. A map is drawn again only when
// its view or one of the casters it sees has changed (a skinned caster
// always counts as changed); its still casters are drawn as one mesh merged
// for it. A map with a skin in it keeps its still casters' depth apart (a
// depth buffer of its own), copies it in and draws only the skins on top
// while the rest stands still.
// The player's `shadow_quality` setting picks off, low or high.
#pragma once

#include "platform/render/gl.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl_program.h"
#include "platform/render/mesh.h"

namespace engine {

class Engine;
class GpuCache;
class Light;
class Scene;
class SkinnedDraw;

inline constexpr int kMaxShadowSpots = 2;
inline constexpr int kMaxShadowPoints = 1;
inline constexpr int kMaxShadowLayers = kMaxShadowSpots + 6 * kMaxShadowPoints;  // lit.frag's u_shadow_matrix
inline constexpr int kShadowMapSize = 512;  // at high quality; half at low

enum class ShadowQuality { off, low, high };
ShadowQuality shadow_quality(const Engine& engine);

class ShadowMaps {
 public:
  ShadowMaps(Engine& engine, GpuCache& cache, SkinnedDraw& skinned);
  ~ShadowMaps();

  // Draws the maps for those of `lights` that cast shadows and returns, for
  // each light, its first layer (-1: no shadow). Leaves the framebuffer and
  // viewport as it found them.
  std::vector<int> render(Scene& scene, const std::vector<const Light*>& lights);

  // Builds the programs the maps are drawn with (done by the first map otherwise).
  void build_programs();

  GLuint texture() const { return texture_; }
  int map_size() const { return size_; }
  int layers() const { return layers_; }  // made so far: as many as the lamps have needed
  // How far a lit pixel's shadow taps sit from it, in texels: 1 for four soft taps, 0 for one.
  int tap_radius() const { return taps_; }
  int maps_drawn() const { return maps_drawn_; }  // this frame; the others were kept
  const std::vector<Mat4>& matrices() const { return matrices_; }  // one per layer
  int draw_calls() const { return draw_calls_; }
  // Maps whose still casters' depth is kept apart (one map-sized depth buffer each).
  int kept_still_depths() const;

 private:
  void ensure_targets(int size, int layers);
  void draw_casters(Scene& scene, const Mat4& view_proj, Vec3 light_position, float range, int layer);
  void draw_still(const Mesh& merged, const Mat4& view_proj);
  // Makes the layer's kept still depth right for `still_key` and copies it into the layer.
  void copy_still_depth(const Mesh& merged, const Mat4& view_proj, int layer, uint64_t still_key);
  void release_still_depths();

  Engine& engine_;
  GpuCache& cache_;
  SkinnedDraw& skinned_;
  GLuint texture_ = 0, framebuffer_ = 0;
  std::unique_ptr<GlProgram> plain_, skinning_;
  std::vector<Mat4> matrices_;
  std::vector<uint64_t> drawn_keys_;  // per layer: what its map was drawn from (0: nothing yet)
  std::vector<Mesh> still_casters_;   // per layer: its casters that are no skins, merged in world space
  std::vector<uint64_t> merged_keys_; // per layer: what that was merged from
  std::vector<GLuint> still_depths_;  // per layer: its still casters' depth (0: none kept)
  std::vector<uint64_t> still_depth_keys_;  // per layer: what that depth was drawn from
  GLuint still_framebuffer_ = 0;
  int size_ = 0, layers_ = 0, taps_ = 1;
  int draw_calls_ = 0, maps_drawn_ = 0;
};

// The six views of a point light's cube, in the order the lit shader picks
// them: +x, -x, +y, -y, +z, -z.
std::vector<Mat4> point_shadow_views(Vec3 position, float range);
Mat4 spot_shadow_view(Vec3 position, Vec3 direction, float full_angle_degrees, float range);

}  // namespace engine
