/*
 * Moves the scene's active particle systems on, drops those with nothing in view, and draws the
 * rest from far to near, one draw call each. Simulation comes before culling, so systems out of
 * view still age and emit. Vertices are rebuilt on the CPU for each system, in a buffer the
 * systems share.
 */
#include "platform/render/particle_pass.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/particle_system.h"
#include "platform/render/scene_pass.h"
#include "platform/render/view_bounds.h"

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 10;  // centre 3, corner 2, size 1, colour 4

// A sphere round every particle's quad.
Sphere particle_bounds(const ParticleSystem& s) {
  // The box starts inside out so that the first particle sets both corners. Without particles the
  // result means nothing, so callers must test for that first.
  Vec3 lo(1e30f), hi(-1e30f);
  float size = 0.f;
  for (const Particle& q : s.particles()) {
    lo = glm::min(lo, q.position);
    hi = glm::max(hi, q.position);
    size = std::max(size, s.size_of(q));
  }
  // Half the box's diagonal reaches the centres, and the largest size allows for the quads:
  // centres 2 apart with size 0.5 give radius 1.5.
  return {(lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f + size};
}

}  // namespace

ParticlePass::~ParticlePass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

int ParticlePass::draw(Scene& scene, const ViewSetup& view, GLuint depth_texture, uint64_t frame, float dt) {
  std::vector<ParticleSystem*> systems;
  for (ParticleSystem* s : scene.find_components<ParticleSystem>())
    if (s->active_and_enabled()) systems.push_back(s);
  if (systems.empty()) return 0;
  // Further views drawn with the same frame number reuse the particles as they stand, instead of
  // ageing them twice.
  if (simulated_frame_ != frame) {
    for (ParticleSystem* s : systems) s->simulate(dt);
    simulated_frame_ = frame;
  }
  // Only what the view shows: with nothing to draw the pass is skipped, and
  // the drawing threads need not finish the scene first for its depth.
  const Mat4 view_proj = view.projection * view.view;
  systems.erase(std::remove_if(systems.begin(), systems.end(),
                               [&](const ParticleSystem* s) {
                                 return s->particles().empty() || outside_view(view_proj, particle_bounds(*s));
                               }),
                systems.end());
  if (systems.empty()) return 0;
  // Far systems first, so nearer vapour blends over farther.
  std::sort(systems.begin(), systems.end(), [&](const ParticleSystem* a, const ParticleSystem* b) {
    // Order goes by each system's origin; particles within a system keep their stored order.
    return glm::distance(a->transform().position(), view.eye) > glm::distance(b->transform().position(), view.eye);
  });

  // Made on the first draw that has something to show. The attributes start at floats 0, 3, 5 and
  // 6.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const int sizes[4] = {3, 2, 1, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                            reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<size_t>(sizes[a]);
    }
  }
  GlProgram& p = cache_.builtin("particle");
  p.use();
  p.set("u_view", view.view);
  p.set("u_proj", view.projection);
  p.set("u_viewport", view.size);
  // The two projection entries that tie view-space z to clip-space z.
  p.set("u_depth_params", Vec2(view.projection[2][2], view.projection[3][2]));
  p.set("u_texture", 0);
  p.set("u_depth", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth_texture);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);

  int calls = 0;
  static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (ParticleSystem* s : systems) {
    data_.clear();
    for (const Particle& q : s->particles()) {
      const float size = s->size_of(q);
      const Color c = s->color_of(q);
      // The six vertices of a particle differ only in their corner.
      for (const auto& k : corners)
        data_.insert(data_.end(), {q.position.x, q.position.y, q.position.z, k[0], k[1], size, c.r, c.g, c.b, c.a});
    }
    // Replaces the whole buffer for each system; GL keeps the old contents alive for draws already
    // issued.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s->texture ? cache_.texture(*s->texture) : cache_.white_texture());
    p.set("u_has_texture", s->texture ? 1 : 0);
    p.set("u_soft", s->soft_fade);
    p.set("u_additive", s->additive ? 1 : 0);
    if (s->additive) glBlendFunc(GL_ONE, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data_.size() / kFloatsPerVertex));
    ++calls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // The mask also governs glClear: left off, a later depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE1);
  // Unbound so that a later pass can render to the depth image without it still sitting on a
  // texture unit.
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  return calls;
}

}  // namespace engine
