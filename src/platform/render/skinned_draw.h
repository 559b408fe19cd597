// What the scene pass needs to draw a SkinnedMeshRenderer: the joints and
// weights of its mesh as two more vertex attributes (4 and 5) in the mesh's
// vertex array, a program that pairs the skinning vertex stage
// (lit_skinned.vert) with the material's fragment stage, and this frame's
// joint matrices.
#pragma once

#include "platform/render/gl.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl_program.h"

namespace engine {

class Engine;
class Shader;
class SkinnedMeshRenderer;
struct GpuMesh;

class SkinnedDraw {
 public:
  explicit SkinnedDraw(Engine& engine) : engine_(engine) {}
  ~SkinnedDraw();

  // Null when the renderer's mesh is not skinned or the program does not build.
  GlProgram* program(const SkinnedMeshRenderer& renderer, const GpuMesh& gpu, const Shader* shader);
  // The outline hull of the posed mesh (outline_skinned.vert), or null as above.
  GlProgram* outline_program(const SkinnedMeshRenderer& renderer, const GpuMesh& gpu);
  // The same programs built ahead of the first draw.
  // Whether the renderer's mesh carries joints and weights for every vertex.
  static bool bends(const SkinnedMeshRenderer& renderer);
  // The same programs built ahead of the first draw (null: it does not build).
  GlProgram* preload(const Shader* shader);
  GlProgram* preload_outline();
  // Sets u_joints on `program` for this renderer.
  void set_joints(const GlProgram& program, const SkinnedMeshRenderer& renderer);

 private:
  struct Attributes {
    GLuint vao = 0, vbo = 0;
    uint32_t version = 0;
  };
  bool bind_attributes(const SkinnedMeshRenderer& renderer, const GpuMesh& gpu);
  // Pairs shaders/<vertex_file> with a fragment stage; null (and a log line) when it does not build.
  std::unique_ptr<GlProgram> build(const std::string& vertex_file, const Shader& fragment);

  Engine& engine_;
  std::map<uint64_t, Attributes> attributes_;  // by mesh id
  std::map<const Shader*, std::unique_ptr<GlProgram>> programs_;
  std::unique_ptr<GlProgram> outline_;
  bool outline_tried_ = false;
  std::vector<Mat4> joints_;
};

}  // namespace engine
