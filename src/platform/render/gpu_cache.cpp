/*
 * Keeps the GL copies of meshes, textures and shader programs, building each when it is first
 * asked for. Meshes and textures carry a version number, and a copy is uploaded again when its
 * version no longer matches. Mesh copies live in the cache and are freed by end_frame() after long
 * disuse, while a texture's handle is stored on the texture itself. Shaders that fail to build are
 * replaced by a default one. All calls need the GL context to be current.
 */
#include "platform/render/gpu_cache.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/mip_chain.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace engine {

namespace {
// Counts 3 + 3 + 2 + 3; a mesh built without outline normals uses the first 8.
constexpr int kFloatsPerVertex = 11;  // position, normal, uv, outline normal
// How many frames a mesh may go unrequested before its buffers are freed.
constexpr uint64_t kUnusedFrames = 300;
}  // namespace

// Makes the single white pixel that stands in for textures without pixels to upload.
GpuCache::GpuCache(Engine& engine) : engine_(engine) {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteTextures(1, &white_);
}

// Returns the GL copy, or null when there is nothing to draw. A copy that has outline normals also
// serves callers that do not want them, but not the reverse, which forces a rebuild. Do not hold
// the pointer across end_frame(), which may erase the entry.
const GpuMesh* GpuCache::mesh(const Mesh& mesh, bool hull_normals) {
  // A current copy serves even a mesh that has let go of its arrays since.
  if (auto it = meshes_.find(mesh.id());
      it != meshes_.end() && it->second.version == mesh.version() && (it->second.hull_normals || !hull_normals)) {
    it->second.last_used = frame_;
    return &it->second;
  }
  if (mesh.triangles().empty() || mesh.vertices().empty()) return nullptr;
  // Finds the outdated entry or creates an empty one; an outdated one keeps its GL objects and
  // only has them refilled.
  GpuMesh& g = meshes_[mesh.id()];
  g.last_used = frame_;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  const auto& v = mesh.vertices();
  // Normals are read by vertex number below, so a list of a different length is replaced by
  // computed ones.
  const std::vector<Vec3> normals = mesh.normals().size() == v.size() ? mesh.normals() : mesh.computed_normals();
  const std::vector<Vec3> hull = hull_normals ? mesh.smooth_normals() : std::vector<Vec3>();
  const int floats = hull_normals ? kFloatsPerVertex : kFloatsPerVertex - 3;
  std::vector<float> data;
  data.reserve(v.size() * static_cast<size_t>(floats));
  for (size_t i = 0; i < v.size(); ++i) {
    const Vec2 uv = i < mesh.uvs().size() ? mesh.uvs()[i] : Vec2(0.f);
    data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normals[i].x, normals[i].y, normals[i].z, uv.x, uv.y});
    if (hull_normals) data.insert(data.end(), {hull[i].x, hull[i].y, hull[i].z});
  }
  // Indices past the vertex list would read outside the buffer: clamp them.
  std::vector<uint32_t> idx = mesh.triangles();
  for (uint32_t& i : idx)
    if (i >= v.size()) i = 0;
  // The vertex array must be bound first: it records the index buffer and the attribute layout set
  // after it.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
               GL_DYNAMIC_DRAW);
  const GLsizei stride = floats * static_cast<GLsizei>(sizeof(float));
  const int sizes[4] = {3, 3, 2, 3};
  size_t offset = 0;
  for (GLuint a = 0; a < 4; ++a) {
    // A reused vertex array may still have this attribute enabled from a build with outline
    // normals, when the data no longer contains them.
    if (a == 3 && !hull_normals) {
      glDisableVertexAttribArray(a);
      break;
    }
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
    // In floats, the attributes start at 0, 3, 6 and 8.
    offset += static_cast<size_t>(sizes[a]);
  }
  // Unbound so that a later index buffer binding does not change this mesh.
  glBindVertexArray(0);
  g.version = mesh.version();
  g.hull_normals = hull_normals;
  return &g;
}

// Uploads only when the texture has no handle or its version has moved on; otherwise this is a
// plain lookup.
GLuint GpuCache::texture(const Texture& t) {
  if (t.gpu_handle && t.gpu_version == t.version) return t.gpu_handle;
  try {
    // The version is not recorded here, so the next call asks for the pixels again.
    if (!t.ensure_pixels()) return white_;
  } catch (const AssetError& e) {
    // Said once: the picture is drawn white from now on, until it changes.
    engine_.log(e.what());
    // The texture gets a white pixel of its own, not white_, so that its version can be marked
    // current and the first line returns early next time.
    if (!t.gpu_handle) glGenTextures(1, &t.gpu_handle);
    glBindTexture(GL_TEXTURE_2D, t.gpu_handle);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    t.gpu_version = t.version;
    return t.gpu_handle;
  }
  if (!t.gpu_handle) glGenTextures(1, &t.gpu_handle);
  glBindTexture(GL_TEXTURE_2D, t.gpu_handle);
  // Rows are packed without padding. With GL's default of 4, a one-byte-per-pixel row of width 5
  // would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (t.coverage_only)  // the overlay shader reads it as white with this alpha
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.width, t.height, 0, GL_RED, GL_UNSIGNED_BYTE, t.rgba.data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  GLint min_filter = t.smooth ? GL_LINEAR : GL_NEAREST;
  int level = 0;
  if (t.mipmaps) {
    MipLevel smaller{t.width, t.height, {}};
    const uint8_t* pixels = t.rgba.data();
    while (smaller.width > 1 || smaller.height > 1) {
      // `pixels` may point into the old `smaller`; that stays alive until the call has returned
      // and the result is assigned. Afterwards the pointer must be moved to the new level.
      smaller = half_size(pixels, smaller.width, smaller.height);
      glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   smaller.rgba.data());
      pixels = smaller.rgba.data();
    }
    // Bilinear within the nearest mip level: trilinear costs twice as much in software GL.
    min_filter = t.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  }
  // Names the last level uploaded, 0 without mipmaps, so GL does not expect further ones.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.smooth ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  t.gpu_version = t.version;
  t.release_pixels();  // on the GPU now; the file has them if they are needed again
  return t.gpu_handle;
}

// Returns a new program that the caller owns, or null after logging the failure. A shader without
// vertex source borrows that of the default for its use.
GlProgram* GpuCache::build(const Shader& shader, ProgramUse use) {
  std::string vertex = shader.vertex_source;
  if (vertex.empty())
    vertex = engine_.assets().get<Shader>(use == ProgramUse::surface ? "lit" : "copy").vertex_source;
  try {
    return new GlProgram(vertex, shader.fragment_source, shader.path);
  } catch (const std::exception& e) {
    engine_.log(std::string("shader failed to build, drawing with the default instead: ") + e.what());
    return nullptr;
  }
}

GlProgram& GpuCache::program(const Shader* shader, ProgramUse use) {
  const Shader& fallback = engine_.assets().get<Shader>(use == ProgramUse::surface ? "lit" : "copy");
  if (!shader) shader = &fallback;
  auto key = std::make_pair(shader, use);
  auto it = programs_.find(key);
  // A failed build is stored as null, so it is compiled and logged once and not on each draw.
  if (it == programs_.end()) it = programs_.emplace(key, std::unique_ptr<GlProgram>(build(*shader, use))).first;
  if (it->second) return *it->second;
  // Stops the recursion below, which goes at most one level deep: the default has nothing to fall
  // back on.
  if (shader == &fallback) throw std::runtime_error("the default shader '" + fallback.name + "' does not build");
  return program(&fallback, use);
}

// Has no fallback: a build error reaches the caller, and the slot stays empty, so the next call
// tries again.
GlProgram& GpuCache::builtin(const std::string& name) {
  auto& slot = builtins_[name];
  if (!slot) {
    const Shader& s = engine_.assets().get<Shader>(name);
    slot = std::make_unique<GlProgram>(s.vertex_source, s.fragment_source, s.path);
  }
  return *slot;
}

// Call once per frame, as idle time is counted in these calls. A mesh last used at frame 10
// survives frame 310 and is freed at 311, when the difference first exceeds 300.
void GpuCache::end_frame() {
  ++frame_;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.last_used > kUnusedFrames) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
