// The GL copies of CPU-side assets: meshes (uploaded on first draw and after
// each change), textures (by their `version`) and linked shader programs.
// Programs that fail to build are logged once and replaced by a fallback,
// so a broken effect shader shows as an unchanged image, not a crash.
#pragma once

#include "platform/render/gl.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/gl_program.h"

namespace engine {

class Engine;
class Mesh;
class Shader;
class Texture;

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint32_t version = 0;
  bool hull_normals = false;  // the outline's attribute is in the buffer
  uint64_t last_used = 0;
};

enum class ProgramUse { surface, fullscreen };

class GpuCache {
 public:
  explicit GpuCache(Engine& engine);
  ~GpuCache();

  // Null for a mesh without triangles. A mesh that is never outlined (the
  // merged pieces) goes without the outline's normals: a quarter less to hold
  // and no hull worked out at load.
  const GpuMesh* mesh(const Mesh& mesh, bool hull_normals = true);
  GLuint texture(const Texture& texture);
  GLuint white_texture() const { return white_; }
  // A material's shader for drawing meshes or effects (null shader: the default).
  GlProgram& program(const Shader* shader, ProgramUse use);
  // One of our own programs: <name>.vert and <name>.frag.
  GlProgram& builtin(const std::string& name);
  // Drops GPU copies of meshes not drawn for a while (run-time meshes come and go).
  void end_frame();

 private:
  GlProgram* build(const Shader& shader, ProgramUse use);

  Engine& engine_;
  uint64_t frame_ = 0;
  std::map<uint64_t, GpuMesh> meshes_;
  std::map<std::pair<const Shader*, ProgramUse>, std::unique_ptr<GlProgram>> programs_;
  std::map<std::string, std::unique_ptr<GlProgram>> builtins_;
  GLuint white_ = 0;
};

}  // namespace engine
