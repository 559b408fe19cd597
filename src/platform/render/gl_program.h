// One linked GLSL program and its uniforms, looked up by name. Setting a
// uniform the program does not have is ignored, and values are converted to
// the uniform's declared type, so a material may carry properties that a
// shader does not use.
#pragma once

#include "platform/render/gl.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/math.h"

namespace engine {

class GlProgram {
 public:
  // Compiles and links; throws std::runtime_error with the GL log and `label`.
  GlProgram(const std::string& vertex, const std::string& fragment, const std::string& label);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Programs linked so far by this process: a frame after loading should add none.
  static uint64_t built_count();

  void use() const { glUseProgram(id_); }
  bool has(const std::string& name) const { return uniforms_.count(name) > 0; }
  void set(const std::string& name, float v) const;
  void set(const std::string& name, int v) const;
  void set(const std::string& name, Vec2 v) const;
  void set(const std::string& name, Vec3 v) const;
  void set(const std::string& name, Vec4 v) const;
  void set(const std::string& name, const Mat4& m) const;
  void set(const std::string& name, const glm::mat3& m) const;
  // Arrays: `name` is the array's name without "[0]".
  void set_array(const std::string& name, const Vec4* v, int count) const;
  void set_array(const std::string& name, const Vec3* v, int count) const;
  void set_array(const std::string& name, const Mat4* m, int count) const;

 private:
  struct Uniform {
    GLint location;
    GLenum type;
  };
  const Uniform* find(const std::string& name) const;
  GLuint id_ = 0;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace engine
