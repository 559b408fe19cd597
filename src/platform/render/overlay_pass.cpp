/*
 * Turns the overlay's quads into one vertex buffer and draws it in runs of neighbours that share
 * texture and clipping. Quads too faint to show are dropped first, so runs and vertex offsets
 * count only those kept. List order is preserved throughout, since depth testing is off and later
 * quads must cover earlier ones.
 */
#include "platform/render/overlay_pass.h"

#include <vector>

#include "platform/render/gpu_cache.h"
#include "platform/render/texture.h"

namespace engine {

namespace {
constexpr int kFloats = 8;  // position, uv, colour
// Blended over an 8-bit picture, a quad moves a pixel by at most alpha * 255
// levels: under half a level it rounds back to what was there.
constexpr float kChangesNothing = 0.5f / 255.f;
}

OverlayPass::OverlayPass(GpuCache& cache) : cache_(cache) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const int sizes[3] = {2, 2, 4};
  size_t offset = 0;
  for (GLuint a = 0; a < 3; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, kFloats * sizeof(float),
                          reinterpret_cast<void*>(offset * sizeof(float)));
    offset += static_cast<size_t>(sizes[a]);
  }
  glBindVertexArray(0);
}

OverlayPass::~OverlayPass() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void OverlayPass::draw(const OverlayList& list, Vec2 screen) {
  std::vector<const OverlayQuad*> quads;
  quads.reserve(list.quads.size());
  for (const OverlayQuad& q : list.quads)
    if (q.color.a >= kChangesNothing) quads.push_back(&q);
  if (quads.empty()) return;
  std::vector<float> data;
  data.reserve(quads.size() * 6 * kFloats);
  for (const OverlayQuad* quad : quads) {
    const OverlayQuad& q = *quad;
    // Corners go bottom-left, bottom-right, top-right, top-left. Screen y grows upward but v grows
    // downward, so the bottom corners take uv_max.y.
    const Vec2 p[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
    // uv (0,0) is the texture's top-left, at the quad's top-left corner.
    const Vec2 t[4] = {{q.uv_min.x, q.uv_max.y}, q.uv_max, {q.uv_max.x, q.uv_min.y}, q.uv_min};
    for (int i : {0, 1, 2, 0, 2, 3})
      data.insert(data.end(), {p[i].x, p[i].y, t[i].x, t[i].y, q.color.r, q.color.g, q.color.b, q.color.a});
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
  GlProgram& p = cache_.builtin("overlay");
  p.use();
  p.set("u_screen", screen);
  p.set("u_texture", 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 x 0.5 =
  // 0.75, where the colour factors would leave it at 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  size_t start = 0;
  while (start < quads.size()) {
    size_t end = start + 1;
    auto same = [&](const OverlayQuad& a, const OverlayQuad& b) {
      // Clip rectangles are compared only when clipping is on, so leftover values in unclipped
      // quads don't split a run.
      return a.texture == b.texture && a.clip == b.clip && (!a.clip || (a.clip_min == b.clip_min && a.clip_max == b.clip_max));
    };
    while (end < quads.size() && same(*quads[start], *quads[end])) ++end;
    const OverlayQuad& q = *quads[start];
    glBindTexture(GL_TEXTURE_2D, q.texture ? cache_.texture(*q.texture) : cache_.white_texture());
    p.set("u_coverage", q.texture && q.texture->coverage_only ? 1.f : 0.f);
    if (q.clip) {
      glEnable(GL_SCISSOR_TEST);
      // A rectangle turned inside out becomes empty; glScissor rejects negative sizes with an
      // error and would keep the previous rectangle.
      const Vec2 size = glm::max(q.clip_max - q.clip_min, Vec2(0.f));
      glScissor(static_cast<GLint>(q.clip_min.x), static_cast<GLint>(q.clip_min.y), static_cast<GLsizei>(size.x),
                static_cast<GLsizei>(size.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Six vertices per quad: start 2, end 5 draws 18 vertices from vertex 12.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((end - start) * 6));
    start = end;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine
