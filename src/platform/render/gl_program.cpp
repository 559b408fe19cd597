/*
 * Compiles and links a shader pair, then records each active uniform's location and type under its
 * name. The setters look names up in that table and convert the value to the type the shader
 * declared, so callers need not know it. A failure at any stage throws with the label and the
 * driver's log. Uniform calls act on the program in use, so use() must come before any set.
 */
#include "platform/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// The caller owns the returned shader and must delete it; on failure it is deleted here before the
// throw.
GLuint compile(GLenum kind, const std::string& source, const std::string& label) {
  GLuint s = glCreateShader(kind);
  const std::string versioned = with_glsl_version_line(source);
  const char* text = versioned.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one character long, so the buffer exists even when the driver reports an empty log.
    std::string log(static_cast<size_t>(std::max(len, 1)), '\0');
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    throw std::runtime_error(label + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
  }
  return s;
}

// Types that must be set through glUniform1i: GL rejects a float call on an int or a sampler. A
// bool would take either.
bool is_int_type(GLenum t) {
  return t == GL_INT || t == GL_BOOL || t == GL_SAMPLER_2D || t == GL_SAMPLER_2D_ARRAY || t == GL_SAMPLER_2D_SHADOW ||
         t == GL_SAMPLER_2D_ARRAY_SHADOW || t == GL_SAMPLER_CUBE;
}

// Goes up once per successful link and is not lowered when a program is destroyed.
uint64_t g_built = 0;

}  // namespace

uint64_t GlProgram::built_count() { return g_built; }

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment, const std::string& label) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex, label);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragment, label);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be freed
    // here.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Detached as well as deleted, so the driver frees each stage's compiled
  // form now rather than when the program goes.
  glDetachShader(id_, vs);
  glDetachShader(id_, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // Freed by hand for the same reason: a throw from here skips the destructor.
    glDeleteProgram(id_);
    throw std::runtime_error(label + " (link): " + log);
  }
  ++g_built;
  GLint count = 0;
  // Uniforms that the driver dropped as unused are not active, so they don't enter the table.
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    std::string n = name;
    // GL reports an array as "name[0]"; it is stored as "name", so set_array is called with the
    // plain name. The location is still asked for by the full one.
    if (n.size() > 3 && n.compare(n.size() - 3, 3, "[0]") == 0) n.resize(n.size() - 3);
    uniforms_[n] = {glGetUniformLocation(id_, name), type};
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

// Null for a name the program doesn't use, which the setters ignore. This lets blit offer the same
// uniforms to every program, but a misspelt name is silent too.
const GlProgram::Uniform* GlProgram::find(const std::string& name) const {
  auto it = uniforms_.find(name);
  return it == uniforms_.end() ? nullptr : &it->second;
}

void GlProgram::set(const std::string& name, float v) const {
  if (const Uniform* u = find(name)) {
    // The cast drops the fraction: 2.9 reaches an int uniform as 2.
    if (is_int_type(u->type)) glUniform1i(u->location, static_cast<int>(v));
    else glUniform1f(u->location, v);
  }
}
void GlProgram::set(const std::string& name, int v) const {
  if (const Uniform* u = find(name)) {
    if (is_int_type(u->type)) glUniform1i(u->location, v);
    else glUniform1f(u->location, static_cast<float>(v));
  }
}
void GlProgram::set(const std::string& name, Vec2 v) const {
  if (const Uniform* u = find(name)) glUniform2f(u->location, v.x, v.y);
}
void GlProgram::set(const std::string& name, Vec3 v) const {
  if (const Uniform* u = find(name)) glUniform3f(u->location, v.x, v.y, v.z);
}
// Narrows to what the shader declared: (1, 0.5, 0.2, 1) sent to a vec3 loses its last value.
void GlProgram::set(const std::string& name, Vec4 v) const {
  if (const Uniform* u = find(name)) {
    if (u->type == GL_FLOAT_VEC3) glUniform3f(u->location, v.x, v.y, v.z);
    else if (u->type == GL_FLOAT_VEC2) glUniform2f(u->location, v.x, v.y);
    else if (u->type == GL_FLOAT) glUniform1f(u->location, v.x);
    else glUniform4f(u->location, v.x, v.y, v.z, v.w);
  }
}
void GlProgram::set(const std::string& name, const Mat4& m) const {
  // No transpose, as glm stores matrices by column, the way GL reads them.
  if (const Uniform* u = find(name)) glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set(const std::string& name, const glm::mat3& m) const {
  if (const Uniform* u = find(name)) glUniformMatrix3fv(u->location, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::set_array(const std::string& name, const Vec4* v, int count) const {
  // The count is in vectors, not floats, and checking it first keeps v[0] from being read for an
  // empty array.
  if (const Uniform* u = find(name); u && count > 0) glUniform4fv(u->location, count, glm::value_ptr(v[0]));
}
void GlProgram::set_array(const std::string& name, const Vec3* v, int count) const {
  if (const Uniform* u = find(name); u && count > 0) glUniform3fv(u->location, count, glm::value_ptr(v[0]));
}
void GlProgram::set_array(const std::string& name, const Mat4* m, int count) const {
  if (const Uniform* u = find(name); u && count > 0) glUniformMatrix4fv(u->location, count, GL_FALSE, glm::value_ptr(m[0]));
}

}  // namespace engine
