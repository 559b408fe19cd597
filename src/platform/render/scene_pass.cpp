/*
 * Turns a scene and a camera view into GL draw calls. A draw picks the lights, renders their
 * shadow maps, gathers the surfaces in view into an opaque and a transparent list, sorts both, and
 * submits them through one shared path that skips program and material state already bound.
 * Outlines follow the surfaces because they read the stencil marks those leave, and debug lines
 * come last. Room data is built before the batches, which take it as input, either ahead of time
 * or when a draw meets a different scene.
 */
#include "platform/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/debug_lines.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/render_settings.h"
#include "platform/render/shadow_maps.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/view_bounds.h"

namespace engine {

namespace {

// Negative channels are raised to 0 first, since a power of a negative number is undefined. A
// stored 0.5 becomes about 0.218.
Vec3 to_linear(Vec3 c) { return glm::pow(glm::max(c, Vec3(0.f)), Vec3(2.2f)); }
Vec4 to_linear(Vec4 c) { return Vec4(to_linear(Vec3(c)), c.a); }

// Built on first use and kept until the program ends, so an Item may hold its address and the
// bound-material check can compare it by pointer.
const Material& default_material() {
  static const Material m = [] {
    Material d;
    d.name = "default";
    d.color = Color(0.7f, 0.7f, 0.7f, 1.f);
    return d;
  }();
  return m;
}

// One draw call: a single submesh run with what is needed to sort, light and draw it. The pointers
// are borrowed, so renderers, materials and batches must stay put until the lists have been drawn.
struct Item {
  const MeshRenderer* renderer;  // null for a batch of still pieces
  const Mesh* mesh;
  const Material* material;
  SubMesh run;
  Mat4 model;
  float distance;
  const Outline* outline;
  Vec3 centre;   // world bounding sphere
  float radius;
  Bounds box;    // world box, for the lights that reach it
};

// Index i means the same light in every point_ array. Only the first `points` and `dirs` entries
// are filled.
struct Lights {
  Vec4 point_pos[kMaxPointLights];    // xyz, range
  Vec4 point_color[kMaxPointLights];  // linear colour x intensity
  Vec4 point_spot[kMaxPointLights];   // cone direction, cos of its half-angle (-2: none)
  Vec4 point_shadow[kMaxPointLights]; // first shadow layer (-1: none), 1 for a cube
  const Light* point_light[kMaxPointLights];
  Vec4 dir_dir[kMaxDirectionalLights];
  Vec4 dir_color[kMaxDirectionalLights];
  int points = 0, dirs = 0;
  std::vector<Mat4> shadow_matrices;
  int shadow_map_size = 0, shadow_taps = 1;
};

// Directional lights are taken in scene order until their slots are full; the others compete by
// distance. Shadow layers start as "none" and are filled in by draw once the maps exist.
Lights gather_lights(const Scene& scene, Vec3 eye) {
  Lights out;
  std::vector<std::pair<float, const Light*>> points;
  for (const Light* l : scene.find_components<Light>()) {
    if (!l->active_and_enabled() || l->intensity <= 0.f) continue;
    const Vec4 c = Vec4(to_linear(Vec3(l->color)) * l->intensity, 1.f);
    if (l->type == LightType::directional) {
      if (out.dirs < kMaxDirectionalLights) {
        out.dir_dir[out.dirs] = Vec4(glm::normalize(l->transform().forward()), 0.f);
        out.dir_color[out.dirs++] = c;
      }
    } else {
      // Negative when the eye is inside the light's reach. A lamp 12 away with range 10 scores 2
      // and so beats one 5 away with range 1, which scores 4.
      const float d = glm::length(l->transform().position() - eye) - l->range;
      points.emplace_back(d, l);
    }
  }
  // The nearest lights to the eye (by the near edge of their reach) are lit.
  const size_t n = std::min<size_t>(points.size(), kMaxPointLights);
  // Only the first n end up in order. With 20 lamps the best 8 move to the front and the other 12,
  // in no set order, are not read.
  std::partial_sort(points.begin(), points.begin() + static_cast<long>(n), points.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < n; ++i) {
    const Light* l = points[i].second;
    out.point_pos[i] = Vec4(l->transform().position(), std::max(l->range, 1e-3f));
    out.point_color[i] = Vec4(to_linear(Vec3(l->color)) * l->intensity, 1.f);
    const bool spot = l->type == LightType::spot;
    // spot_angle is the full cone in degrees: 60 gives cos 30, about 0.866. No cosine is below -1,
    // so -2 cannot be mistaken for a cone.
    out.point_spot[i] = spot ? Vec4(glm::normalize(l->transform().forward()), std::cos(glm::radians(l->spot_angle * 0.5f)))
                             : Vec4(0.f, 0.f, 0.f, -2.f);
    out.point_shadow[i] = Vec4(-1.f, 0.f, 0.f, 0.f);
    out.point_light[i] = l;
  }
  out.points = static_cast<int>(n);
  return out;
}

// Values shared by every object in the view. Uniforms belong to a program, so draw_item calls this
// after each switch, with the program already in use.
void set_frame_uniforms(const GlProgram& p, const ViewSetup& view, const Lights& lights, const RenderSettings* rs) {
  p.set("u_view_proj", view.projection * view.view);
  p.set("u_eye", view.eye);
  const Color ambient = rs ? rs->ambient_light : Color(0.2f, 0.2f, 0.22f, 1.f);
  p.set("u_ambient", to_linear(Vec3(ambient)));
  // 0 means no fog, so the modes are shifted up by one. Without settings the mode stays 0 and the
  // fog colour and parameters are not sent.
  int fog = 0;
  if (rs && rs->fog) fog = 1 + static_cast<int>(rs->fog_mode);
  p.set("u_fog_mode", fog);
  if (rs) {
    p.set("u_fog_color", to_linear(Vec3(rs->fog_color)));
    p.set("u_fog_params", Vec3(rs->fog_density, rs->fog_start, rs->fog_end));
  }
  // The point count, positions and colours are replaced for each item by set_object_lights before
  // it is drawn.
  p.set("u_point_count", lights.points);
  p.set_array("u_point_pos", lights.point_pos, lights.points);
  p.set_array("u_point_color", lights.point_color, lights.points);
  p.set("u_dir_count", lights.dirs);
  p.set_array("u_dir_dir", lights.dir_dir, lights.dirs);
  p.set_array("u_dir_color", lights.dir_color, lights.dirs);
  p.set("u_texture", 0);
  // Textures keep the sharpness they have in a window-sized picture.
  p.set("u_lod_bias", std::log2(std::max(view.pixel_scale, 1e-3f)));
  // The texture unit where draw binds the shadow array; the two must change together.
  p.set("u_shadow_maps", 2);
  // One texel's width in texture coordinates, 1/1024 for a 1024 map. The floor of 1 avoids
  // dividing by zero when there is no map.
  p.set("u_shadow_texel", 1.f / static_cast<float>(std::max(lights.shadow_map_size, 1)));
  p.set("u_shadow_taps", lights.shadow_taps);
  if (!lights.shadow_matrices.empty())
    p.set_array("u_shadow_matrix", lights.shadow_matrices.data(), static_cast<int>(lights.shadow_matrices.size()));
}

// Only the point lights whose reach touches the object's bounds are looped
// over for its pixels: most boxes of a room see two or three lamps. A light
// left out adds exactly nothing there (its falloff is zero past its range).
void set_object_lights(const GlProgram& p, const Lights& lights, const Item& it) {
  Vec4 pos[kMaxPointLights], color[kMaxPointLights], spot[kMaxPointLights], shadow[kMaxPointLights];
  // n counts the lights kept and plain how many of them lead the list as plain ones: three plain
  // lamps and a spot give 4 and 3.
  int n = 0, plain = 0;
  // Two rounds: plain point lights first, then spot lights and shadow casters.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < lights.points; ++i) {
      const bool special = lights.point_spot[i].w >= -1.f || lights.point_shadow[i].x >= 0.f;
      if (special != (round == 1)) continue;
      // Squared lengths make a cheap sphere test first, then the tighter box test. A skinned
      // item's box is practically endless, so its sphere alone decides.
      const float reach = lights.point_pos[i].w + it.radius;
      const Vec3 d = Vec3(lights.point_pos[i]) - it.centre;
      if (glm::dot(d, d) > reach * reach || !reaches(it.box, Vec3(lights.point_pos[i]), lights.point_pos[i].w))
        continue;
      pos[n] = lights.point_pos[i];
      spot[n] = lights.point_spot[i];
      shadow[n] = lights.point_shadow[i];
      color[n++] = lights.point_color[i];
      if (!special) plain = n;
    }
  p.set("u_point_count", n);
  p.set("u_plain_count", plain);
  p.set_array("u_point_pos", pos, n);
  p.set_array("u_point_color", color, n);
  p.set_array("u_point_spot", spot, n);
  p.set_array("u_point_shadow", shadow, n);
}

void set_material_uniforms(const GlProgram& p, const Material& m, GpuCache& cache) {
  p.set("u_color", to_linear(m.color));
  p.set("u_emission", to_linear(m.emission));
  p.set("u_tiling", m.tiling);
  p.set("u_has_texture", m.texture ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m.texture ? cache.texture(*m.texture) : cache.white_texture());
  // The material's own values go last, so one that shares a name with a uniform set above replaces
  // it.
  for (const auto& [n, v] : m.floats()) p.set(n, v);
  for (const auto& [n, v] : m.ints()) p.set(n, v);
  for (const auto& [n, v] : m.vectors()) p.set(n, v);
}

}  // namespace

// Deletes GL objects, so the context must still be current. Both names stay 0 until debug lines
// are first drawn.
ScenePass::~ScenePass() {
  if (line_vbo_) glDeleteBuffers(1, &line_vbo_);
  if (line_vao_) glDeleteVertexArrays(1, &line_vao_);
}

void ScenePass::prepare(const Scene& scene) {
  rooms_.build(scene);
  if (batching) batches_.build(scene, rooms_);
}

// Expects depth and stencil already cleared, the stencil to something other than 1, since nothing
// here clears them. The counters restart on each call, so they describe the last view drawn. On
// return blending, culling and the stencil test are off, while the depth test and depth writes are
// on.
void ScenePass::draw(Scene& scene, const ViewSetup& view, bool debug_lines) {
  draw_calls_ = 0;
  indices_ = 0;
  const RenderSettings* rs = RenderSettings::of(scene);
  Lights lights = gather_lights(scene, view.eye);
  {
    // Same order as the point arrays, so layers[i] belongs to point light i.
    const std::vector<const Light*> lit(lights.point_light, lights.point_light + lights.points);
    const std::vector<int> layers = shadows_.render(scene, lit);
    for (int i = 0; i < lights.points; ++i)
      if (layers[static_cast<size_t>(i)] >= 0)
        lights.point_shadow[i] = Vec4(static_cast<float>(layers[static_cast<size_t>(i)]),
                                      lights.point_light[i]->type == LightType::point ? 1.f : 0.f, 0.f, 0.f);
    lights.shadow_matrices = shadows_.matrices();
    lights.shadow_map_size = shadows_.map_size();
    lights.shadow_taps = shadows_.tap_radius();
    draw_calls_ += shadows_.draw_calls();
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D_ARRAY, shadows_.texture());
    glActiveTexture(GL_TEXTURE0);
  }

  std::vector<Item> opaque, transparent;
  bool any_outline = false;
  // A change is noticed by the scene's address alone; prepare has to be called to take in rooms
  // altered within the same scene.
  if (rooms_.scene() != &scene) rooms_.build(scene);
  if (batching && batches_.scene() != &scene) batches_.build(scene, rooms_);
  const Mat4 view_proj = view.projection * view.view;
  // Must precede the may_see calls below, which answer for the view last given here.
  rooms_.update(view_proj, view.eye);
  // What the doorways cannot show is left out; an outlined item never is (its
  // band reaches past its own box).
  auto hidden_by_rooms = [&](int room, const Bounds& box) { return room_culling && !rooms_.may_see(room, box); };
  for (const MeshRenderer* r : scene.find_components<MeshRenderer>()) {
    if (!r->mesh || !r->active_and_enabled()) continue;
    const Mat4 model = r->transform().world_matrix();
    // A held piece is drawn with its batch; letting it through here would draw it twice.
    if (batching && batches_.holds(*r, model)) continue;
    const Sphere bounds = world_sphere(*r->mesh, model);
    // A skinned mesh's pose can reach past its resting bounds: never culled,
    // and lit by every light near its sphere.
    const bool skinned = dynamic_cast<const SkinnedMeshRenderer*>(r) != nullptr;
    if (outside_view(view_proj, bounds) && !skinned) continue;
    const float dist = glm::length(Vec3(model[3]) - view.eye);
    const Bounds box = skinned ? Bounds{Vec3(-1e30f), Vec3(1e30f)} : world_box(*r->mesh, model);
    const Outline* outline = r->object().get_in_parent<Outline>();
    // A disabled or zero-width outline counts as none, so the item can be hidden by rooms and
    // leaves no stencil mark.
    if (outline && (!outline->active_and_enabled() || outline->width <= 0.f)) outline = nullptr;
    if (!skinned && !outline && hidden_by_rooms(rooms_.room_of(box), box)) continue;
    any_outline |= outline != nullptr;
    // The runs share one matrix, distance and bounds, yet one mesh can feed both lists when its
    // materials differ in transparency.
    const auto runs = r->mesh->submeshes();
    for (size_t i = 0; i < runs.size(); ++i) {
      const Material* m = r->material(i);
      if (!m) m = &default_material();
      Item it{r, r->mesh, m, runs[i], model, dist, outline, bounds.centre, bounds.radius, box};
      (m->transparent ? transparent : opaque).push_back(it);
    }
  }
  if (batching) {
    // Closes the round of holds calls made in the loop above, so it stays between that loop and
    // the reading of the batches.
    batches_.end_frame();
    for (size_t i = 0; i < batches_.batches().size(); ++i) {
      const StaticBatches::Batch& b = batches_.batches()[i];
      if (b.members.empty()) continue;
      // Kept on the GPU while out of view (never outlined), and only there.
      if (!cache_.mesh(b.mesh, false)) batches_.merge_again(i);
      // If the newly merged data cannot be uploaded either, the batch is skipped for this frame
      // before its merged data is released.
      if (!cache_.mesh(b.mesh, false)) continue;
      batches_.release_merged(i);
      if (outside_view(view_proj, b.bounds) || hidden_by_rooms(b.room, b.mesh.bounds())) continue;
      const Material* m = b.material ? b.material : &default_material();
      // runs_ is reused by the next batch, so each Item copies its run. Batch vertices are already
      // in world space, hence the identity matrix.
      StaticBatches::visible_runs(b, view_proj, runs_);
      for (const SubMesh& run : runs_)
        opaque.push_back({nullptr, &b.mesh, m, run, Mat4(1.f), glm::length(b.bounds.centre - view.eye), nullptr,
                          b.bounds.centre, b.bounds.radius, b.mesh.bounds()});
    }
  }
  // Opaque: grouped by shader to cut program switches, near first so hidden
  // surfaces fail the depth test before shading. Transparent: far first.
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
    // Pointer order has no meaning of its own; it only brings equal shaders together.
    if (a.material->shader != b.material->shader) return a.material->shader < b.material->shader;
    return a.distance < b.distance;
  });
  // Runs of one mesh have equal distances; a stable sort keeps their order, so they do not swap
  // between frames and flicker.
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the view flips z, so outward faces wind clockwise on screen
  glEnable(GL_STENCIL_TEST);
  // Every pixel that passes the depth test is ready to write 1, but the stencil mask set per item
  // lets only outlined items do so.
  glStencilFunc(GL_ALWAYS, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

  const GlProgram* bound = nullptr;
  const Material* bound_material = nullptr;
  auto draw_item = [&](const Item& it) {
    const GpuMesh* g = cache_.mesh(*it.mesh, it.renderer != nullptr);  // no renderer: a batch, never outlined
    if (!g || it.run.index_count == 0) return;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(it.renderer);
    // Null for a rigid mesh or when no skinned program is available; the material's ordinary
    // program then draws it.
    GlProgram* skinning = skinned ? skinned_.program(*skinned, *g, it.material->shader) : nullptr;
    GlProgram& p = skinning ? *skinning : cache_.program(it.material->shader, ProgramUse::surface);
    if (&p != bound) {
      p.use();
      set_frame_uniforms(p, view, lights, rs);
      bound = &p;
      // The new program has not received this material's values, so they must be sent even if the
      // material is unchanged.
      bound_material = nullptr;
    }
    if (it.material != bound_material) {
      set_material_uniforms(p, *it.material, cache_);
      bound_material = it.material;
    }
    p.set("u_model", it.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves the normal's x instead of doubling it.
    p.set("u_normal_matrix", glm::transpose(glm::inverse(glm::mat3(it.model))));
    if (skinning) skinned_.set_joints(p, *skinned);
    set_object_lights(p, lights, it);
    glStencilMask(it.outline ? 0xFF : 0x00);
    glBindVertexArray(g->vao);
    // The last argument is a byte offset into the index buffer: first index 300 starts at byte
    // 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.run.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(it.run.first_index) * sizeof(uint32_t)));
    ++draw_calls_;
    indices_ += it.run.index_count;
  };

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& it : opaque) draw_item(it);
  if (!transparent.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Still tested against opaque depth but not written, so one transparent surface cannot block
    // another drawn after it.
    glDepthMask(GL_FALSE);
    for (const Item& it : transparent) draw_item(it);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  if (any_outline) {
    // A hull pushed out by the width in pixels, kept only outside the object.
    GlProgram& rigid = cache_.builtin("outline");
    auto begin_hull = [&](GlProgram& p) {
      p.use();
      p.set("u_view_proj", view.projection * view.view);
      p.set("u_viewport", view.size);
    };
    begin_hull(rigid);
    const GlProgram* hull = &rigid;
    // The hull leaves the marks unchanged and is drawn only where no outlined item left a 1, so it
    // does not cover any outlined object's visible surface. The depth test stays on, so nearer
    // surfaces still hide it.
    glStencilMask(0x00);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const auto* list : {&opaque, &transparent})
      for (const Item& it : *list) {
        if (!it.outline) continue;
        const GpuMesh* g = cache_.mesh(*it.mesh);
        if (!g) continue;
        // A skinned mesh's hull follows its pose, not the bind pose.
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(it.renderer);
        GlProgram* posed = skinned ? skinned_.outline_program(*skinned, *g) : nullptr;
        GlProgram& p = posed ? *posed : rigid;
        if (&p != hull) {
          begin_hull(p);
          hull = &p;
        }
        if (posed) skinned_.set_joints(p, *skinned);
        p.set("u_model", it.model);
        // A width of 3 at a pixel scale of 0.5 becomes 1.5 image pixels.
        p.set("u_width", it.outline->width * view.pixel_scale);
        p.set("u_color", it.outline->color);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.run.index_count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(it.run.first_index) * sizeof(uint32_t)));
        ++draw_calls_;
      }
    glDepthMask(GL_TRUE);
  }
  // Full masks matter beyond this pass: glClear obeys the stencil and depth write masks too.
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  if (debug_lines) draw_lines(scene, view);
  glBindVertexArray(0);
}

// Gathers this frame's lines into one array, seven floats a vertex (position, then colour), and
// draws them in one call. Depth testing is still on, so surfaces hide lines behind them.
void ScenePass::draw_lines(Scene& scene, const ViewSetup& view) {
  std::vector<float> data;
  const uint64_t frame = scene.engine().time().frame;
  for (const DebugLines* d : scene.find_components<DebugLines>()) {
    if (!d->active_and_enabled() || d->frame() != frame) continue;
    for (const DebugLine& l : d->lines())
      for (const Vec3& p : {l.from, l.to}) data.insert(data.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
  }
  if (data.empty()) return;
  // Made once, when there is first something to draw. The vertex array records the layout and the
  // buffer bound at that moment, so later calls only refill the buffer.
  if (!line_vao_) {
    glGenVertexArrays(1, &line_vao_);
    glGenBuffers(1, &line_vbo_);
    glBindVertexArray(line_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, line_vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  }
  glBindVertexArray(line_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, line_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
  GlProgram& p = cache_.builtin("lines");
  p.use();
  p.set("u_view_proj", view.projection * view.view);
  // One line adds 14 floats, which is 2 vertices.
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(data.size() / 7));
  ++draw_calls_;
}

}  // namespace engine
