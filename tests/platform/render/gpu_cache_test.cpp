// The GPU copies of meshes: a mesh that is never outlined (the merged
// pieces) goes without the outline's normals, and gets them when it is asked
// for with them; a copy that has them serves both.
#include "platform/render/gpu_cache.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_primitives.h"
#include "render_fixture.h"

namespace {

GLint buffer_bytes(const engine::GpuMesh& g) {
  GLint size = 0;
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
  return size;
}

class GpuMeshes : public test::RenderTest {};

TEST_F(GpuMeshes, OutlineNormalsAreHeldOnlyWhereAskedFor) {
  struct Case {
    const char* what;
    bool first, then;
    int floats_after;  // per vertex
  };
  const Case cases[] = {
      {"never outlined", false, false, 8},
      {"asked with them later: made again with them", false, true, 11},
      {"made with them: kept for a draw without", true, false, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GpuCache cache(e);
    auto box = engine::make_primitive_mesh("box");
    const auto vertices = static_cast<GLint>(box->vertices().size());
    const engine::GpuMesh* first = cache.mesh(*box, c.first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(buffer_bytes(*first), vertices * (c.first ? 11 : 8) * 4);
    const engine::GpuMesh* then = cache.mesh(*box, c.then);
    ASSERT_NE(then, nullptr);
    EXPECT_EQ(buffer_bytes(*then), vertices * c.floats_after * 4);
    EXPECT_EQ(then->hull_normals, c.floats_after == 11);
  }
}

}  // namespace
