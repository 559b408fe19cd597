/*
 * Turns the scene's shadow-casting lights into depth layers of one array texture. render() picks
 * the lights, builds their view matrices, sizes the targets and hands each view to draw_casters(),
 * which hashes what the view sees and returns early when the layer already holds that picture.
 * Otherwise still casters are merged into one world-space mesh and drawn straight into the layer,
 * or, when a skin is in view, copied in from a kept depth buffer before the skins are drawn over
 * it. The per-layer vectors share one index, the layer number, which is also the index into
 * matrices_.
 */
#include "platform/render/shadow_maps.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_draw.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/view_bounds.h"
#include "platform/settings/player_settings.h"

namespace engine {

namespace {

// Throws when the file cannot be opened; on the first map that exception reaches render(), which
// logs it and goes on without shadows.
std::string read_shader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The two floors keep far beyond near for small ranges: range 10 gives 0.1 to 10, range 0 gives
// 0.05 to 0.1. The aspect is 1 because every layer is square.
Mat4 light_projection(float fov_degrees, float range) {
  return glm::perspective(glm::radians(fov_degrees), 1.f, std::max(0.05f, range * 0.01f), std::max(range, 0.1f));
}

// FNV-1a over the bytes of what a map is drawn from.
struct Key {
  uint64_t value = 1469598103934665603ull;
  template <class T>
  void add(const T& v) {
    // Hashes raw bytes, so a type with padding would give unstable keys. The order of the add()
    // calls counts too: the same casters listed in another order make another key.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
};

}  // namespace

// Without a PlayerSettings service the option's own default decides. A choice that is neither
// "off" nor "low" counts as high.
ShadowQuality shadow_quality(const Engine& engine) {
  const auto* settings = engine.service<PlayerSettings>();
  const std::string q = settings ? settings->choice("shadow_quality") : find_option("shadow_quality")->default_choice;
  return q == "off" ? ShadowQuality::off : q == "low" ? ShadowQuality::low : ShadowQuality::high;
}

std::vector<Mat4> point_shadow_views(Vec3 p, float range) {
  const Mat4 proj = light_projection(90.f, range);
  const Vec3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // An up vector must not be parallel to its view direction, so the two y faces use z. The signs
  // follow the cube map face convention; changing one turns that face's image against what the
  // shader looks up.
  const Vec3 ups[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
  std::vector<Mat4> out;
  for (int i = 0; i < 6; ++i) out.push_back(proj * glm::lookAt(p, p + dirs[i], ups[i]));
  return out;
}

// `dir` may have any length but zero. A 60 degree cone gets a 65 degree view; the clamp at 170
// keeps the perspective short of 180 degrees, where its tangent has no finite value.
Mat4 spot_shadow_view(Vec3 p, Vec3 dir, float full_angle, float range) {
  const Vec3 d = glm::normalize(dir);
  // Within about 8 degrees of vertical the y axis is too close to the view direction for lookAt to
  // build a stable basis, so z takes over.
  const Vec3 up = std::abs(d.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // A little wider than the cone, so its soft edge still has depth to compare.
  return light_projection(std::clamp(full_angle + 5.f, 1.f, 170.f), range) * glm::lookAt(p, p + d, up);
}

ShadowMaps::ShadowMaps(Engine& engine, GpuCache& cache, SkinnedDraw& skinned)
    : engine_(engine), cache_(cache), skinned_(skinned) {}

// Deletes GL objects, so the context must still be current here.
ShadowMaps::~ShadowMaps() {
  release_still_depths();
  if (still_framebuffer_) glDeleteFramebuffers(1, &still_framebuffer_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

// Layers only grow: going from one spot light to a spot and a point light takes the array from 1
// to 7, and it stays at 7 when the point light goes. A change of size or a growth remakes the
// storage, and zeroing the keys makes every layer be drawn again.
void ShadowMaps::ensure_targets(int size, int layers) {
  // As many layers as the lamps have needed so far, not room for the most
  // there could be: each 512 x 512 layer is a megabyte of the driver's.
  if (texture_ && size == size_ && layers <= layers_) return;
  if (!texture_) glGenTextures(1, &texture_);
  size_ = size;
  layers_ = std::max(layers, layers_);
  // Must come before the assign below, which overwrites the renderbuffer names with 0 and would
  // leak them. Their storage also has the old size.
  release_still_depths();
  drawn_keys_.assign(static_cast<size_t>(layers_), 0);  // the maps are made afresh
  merged_keys_.assign(static_cast<size_t>(layers_), 0);
  still_casters_.resize(static_cast<size_t>(layers_));
  still_depths_.assign(static_cast<size_t>(layers_), 0);
  still_depth_keys_.assign(static_cast<size_t>(layers_), 0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, size, size, layers_, 0,
               GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  // Linear filtering with comparison: each tap already blends four texels.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a lookup return the result of comparing depths instead of the depth itself: with LEQUAL
  // a pixel passes when it is no farther from the light than the stored caster.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  if (!still_framebuffer_) glGenFramebuffers(1, &still_framebuffer_);
  build_programs();
}

// The keys go with the buffers, so a new buffer is never taken for one that already holds its
// still casters.
void ShadowMaps::release_still_depths() {
  for (GLuint& d : still_depths_)
    if (d) glDeleteRenderbuffers(1, &d), d = 0;
  std::fill(still_depth_keys_.begin(), still_depth_keys_.end(), 0);
}

int ShadowMaps::kept_still_depths() const {
  return static_cast<int>(std::count_if(still_depths_.begin(), still_depths_.end(), [](GLuint d) { return d != 0; }));
}

void ShadowMaps::build_programs() {
  if (plain_) return;
  const std::string folder = engine_.assets().root() + "/shaders/";
  const std::string frag = read_shader(folder + "shadow.frag");
  plain_ = std::make_unique<GlProgram>(read_shader(folder + "shadow.vert"), frag, "shadow.vert");
  skinning_ = std::make_unique<GlProgram>(read_shader(folder + "shadow_skinned.vert"), frag, "shadow_skinned.vert");
}

// Lights are served in the order given: once a kind has used up its maximum, later lights of that
// kind keep -1, as do lights of other types.
std::vector<int> ShadowMaps::render(Scene& scene, const std::vector<const Light*>& lights) {
  draw_calls_ = 0;
  maps_drawn_ = 0;
  std::vector<int> layers(lights.size(), -1);
  // Cleared before the early returns, so with shadows off matrices() is empty and not last
  // frame's.
  matrices_.clear();
  const ShadowQuality quality = shadow_quality(engine_);
  if (quality == ShadowQuality::off) return layers;
  taps_ = quality == ShadowQuality::high ? 1 : 0;
  int spots = 0, points = 0;
  struct Job {
    size_t light;
    std::vector<Mat4> views;
  };
  std::vector<Job> jobs;
  for (size_t i = 0; i < lights.size(); ++i) {
    const Light& l = *lights[i];
    if (!l.shadows) continue;
    const Vec3 at = l.transform().position();
    if (l.type == LightType::spot && spots < kMaxShadowSpots) {
      ++spots;
      jobs.push_back({i, {spot_shadow_view(at, l.transform().forward(), l.spot_angle, l.range)}});
    } else if (l.type == LightType::point && points < kMaxShadowPoints) {
      ++points;
      jobs.push_back({i, point_shadow_views(at, l.range)});
    }
  }
  if (jobs.empty()) return layers;
  try {
    // Two spot lights and one point light ask for 2 + 6 = 8 layers. This comes before any
    // framebuffer state is saved, so a failure can simply return.
    ensure_targets(quality == ShadowQuality::high ? kShadowMapSize : kShadowMapSize / 2, spots + 6 * points);
  } catch (const std::exception& e) {
    engine_.log(std::string("shadows off: ") + e.what());
    return layers;
  }

  GLint previous_fbo = 0, viewport[4];
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_fbo);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  const GLenum no_colour = GL_NONE;
  // The layers have no colour attachment, so colour output and reads are turned off for the
  // framebuffer to be complete with depth alone.
  glDrawBuffers(1, &no_colour);  // glDrawBuffer is not in GLES3/WebGL2
  glReadBuffer(GL_NONE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);  // thin props cast from both sides
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.f, 4.f);  // keeps lit faces from shadowing themselves
  for (const Job& job : jobs) {
    const Light& l = *lights[job.light];
    // The next free layer is the number of matrices so far. For a spot, a point and another spot
    // light the first layers are 0, 1 and 7.
    layers[job.light] = static_cast<int>(matrices_.size());
    for (const Mat4& vp : job.views) {
      const int layer = static_cast<int>(matrices_.size());
      matrices_.push_back(vp);
      draw_casters(scene, vp, l.transform().position(), l.range, layer);
    }
  }
  // Polygon offset, framebuffer and viewport are put back; depth test, depth writes, culling and
  // stencil stay as set above, so a later pass has to set those it depends on.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_fbo));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  return layers;
}

// Expects framebuffer_ bound and the viewport set by render(). Gathers the casters and their keys
// first and touches the layer only if the key differs from the one it was last drawn with.
void ShadowMaps::draw_casters(Scene& scene, const Mat4& view_proj, Vec3 light_position, float range, int layer) {
  struct Caster {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    Mat4 model;
    const SkinnedMeshRenderer* skinned;
  };
  // What stands still and the posed skins apart: a skin's pose moves every
  // frame, the rest is merged into one mesh per map, made again only when it
  // changes, so a map redrawn for a skin costs a draw or two.
  std::vector<Caster> still, posed;
  Key still_key, key;
  still_key.add(view_proj);
  for (const MeshRenderer* r : scene.find_components<MeshRenderer>()) {
    if (!r->mesh || !r->active_and_enabled()) continue;
    const Material* m = r->material(0);
    if (m && m->transparent) continue;  // glass and fog let the light through
    const Mat4 model = r->transform().world_matrix();
    const Sphere bounds = world_sphere(*r->mesh, model);
    // With range 10, a caster of radius 2 is dropped beyond distance 12. Dropped casters never
    // enter the key, so movement out of the light's sight costs no redraw.
    if (glm::distance(bounds.centre, light_position) > range + bounds.radius || outside_view(view_proj, bounds)) continue;
    const GpuMesh* g = cache_.mesh(*r->mesh);
    if (!g) continue;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(r);
    // Asked for its side effect as much as its answer: it puts the joints and weights into the
    // mesh's vertex array. When it returns null the caster is treated as still and drawn in its
    // bind pose.
    if (skinned && !skinned_.program(*skinned, *g, nullptr)) skinned = nullptr;
    // Skins go into `key` alone, so their movement leaves still_key, and with it the merged mesh
    // and the kept depth, valid.
    Key& k = skinned ? key : still_key;
    k.add(r);
    k.add(r->mesh->id());
    k.add(r->mesh->version());
    k.add(model);
    if (skinned) k.add(engine_.time().frame);  // its pose moves without its object
    (skinned ? posed : still).push_back({r, g, model, skinned});
  }
  // Folding the still key in makes a change of either kind redraw the layer.
  key.add(still_key.value);
  // 0 is kept for layers that hold nothing yet.
  if (key.value == 0) key.value = 1;
  if (drawn_keys_[static_cast<size_t>(layer)] == key.value) return;  // the map it has is still right
  drawn_keys_[static_cast<size_t>(layer)] = key.value;
  ++maps_drawn_;

  Mesh& merged = still_casters_[static_cast<size_t>(layer)];
  if (merged_keys_[static_cast<size_t>(layer)] != still_key.value) {
    merged_keys_[static_cast<size_t>(layer)] = still_key.value;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
    for (const Caster& c : still) {
      const auto first = static_cast<uint32_t>(vertices.size());
      // Baked into world space, so one draw with an identity model matrix covers them all.
      for (const Vec3& v : c.renderer->mesh->vertices()) vertices.push_back(Vec3(c.model * Vec4(v, 1.f)));
      // Indices shift by the vertices already there: after a caster of 8 vertices, the next one's
      // index 0 becomes 8.
      for (uint32_t i : c.renderer->mesh->triangles()) triangles.push_back(first + i);
    }
    merged.clear();
    merged.set_vertices(std::move(vertices));
    merged.set_triangles(std::move(triangles));
  }
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, texture_, 0, layer);
  if (posed.empty()) {
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_still(merged, view_proj);
  } else {
    // Has to precede skinning_->use(), since it may call draw_still(), which switches to the plain
    // program. The copy replaces the layer's whole depth, so no clear is needed.
    copy_still_depth(merged, view_proj, layer, still_key.value);
    skinning_->use();
    skinning_->set("u_light_view_proj", view_proj);
  }
  for (const Caster& c : posed) {
    skinning_->set("u_model", c.model);
    skinned_.set_joints(*skinning_, *c.skinned);
    glBindVertexArray(c.mesh->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.renderer->mesh->triangles().size()), GL_UNSIGNED_INT, nullptr);
    ++draw_calls_;
  }
  glBindVertexArray(0);
}

// Draws into whichever framebuffer is bound: the layer itself or the kept depth buffer. If the
// cache gives no mesh, the cleared depth stays as it is.
void ShadowMaps::draw_still(const Mesh& merged, const Mat4& view_proj) {
  plain_->use();
  plain_->set("u_light_view_proj", view_proj);
  if (const GpuMesh* g = cache_.mesh(merged, false)) {
    plain_->set("u_model", Mat4(1.f));
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(merged.triangles().size()), GL_UNSIGNED_INT, nullptr);
    ++draw_calls_;
  }
}

// A skin's map is drawn again every frame; its still casters, often most of a
// room, are drawn into a depth buffer of their own only when they change, and
// copied in (a copy of depth, no shading) each time the skin moves.
void ShadowMaps::copy_still_depth(const Mesh& merged, const Mat4& view_proj, int layer, uint64_t still_key) {
  const auto at = static_cast<size_t>(layer);
  GLuint& depth = still_depths_[at];
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still_framebuffer_);
  if (!depth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Same format and size as the layer: a depth blit needs matching formats, and the viewport can
    // stay as it is.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_, size_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    still_depth_keys_[at] = 0;
  }
  glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  glReadBuffer(GL_NONE);  // depth only: a colour read buffer would leave it incomplete
  if (still_depth_keys_[at] != still_key) {
    still_depth_keys_[at] = still_key;
    // The kept depth is drawn under the same polygon offset as a layer, so the copied depths equal
    // those of a direct draw.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, still_framebuffer_);
    const GLenum no_colour = GL_NONE;
    glDrawBuffers(1, &no_colour);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw_still(merged, view_proj);
    // The blit writes to the draw framebuffer, which must be the one with the layer attached
    // again; the skins are then drawn there too.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  }
  glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
}

}  // namespace engine
