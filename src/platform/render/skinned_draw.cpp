/*
 * Prepares skinned meshes for drawing by any pass that asks. program() and outline_program() first
 * make sure the mesh's vertex array carries joints and weights, then return a program built once
 * and cached; a null tells the caller to draw the mesh unskinned. set_joints() follows for each
 * renderer, because the cached programs are shared between renderers while the pose is not.
 */
#include "platform/render/skinned_draw.h"

#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/shader.h"
#include "platform/render/skinned_mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace engine {

// Only the buffers made here are deleted; the vertex arrays they are attached to come from
// GpuMesh.
SkinnedDraw::~SkinnedDraw() {
  for (auto& [id, a] : attributes_) glDeleteBuffers(1, &a.vbo);
}

// A null or plain mesh fails the cast and gives false. bind_attributes() relies on this check for
// its static_cast and for indexing weights by the joint count.
bool SkinnedDraw::bends(const SkinnedMeshRenderer& renderer) {
  const auto* mesh = dynamic_cast<const SkinnedMesh*>(renderer.mesh);
  return mesh && mesh->joints.size() == mesh->vertices().size() && mesh->weights.size() == mesh->vertices().size();
}

bool SkinnedDraw::bind_attributes(const SkinnedMeshRenderer& renderer, const GpuMesh& gpu) {
  if (!bends(renderer)) return false;
  const auto* mesh = static_cast<const SkinnedMesh*>(renderer.mesh);
  Attributes& a = attributes_[mesh->id()];
  // The mesh's vertex array is remade when the cache drops and reloads it.
  if (a.vao == gpu.vao && a.version == mesh->version()) return true;
  if (!a.vbo) glGenBuffers(1, &a.vbo);
  std::vector<float> data;
  data.reserve(mesh->joints.size() * 8);
  for (size_t i = 0; i < mesh->joints.size(); ++i) {
    const glm::u16vec4 j = mesh->joints[i];
    const Vec4 w = mesh->weights[i];
    // Eight floats, 32 bytes, per vertex: joints at byte 0, weights at byte 16, as the two
    // attribute pointers below expect.
    data.insert(data.end(), {float(j.x), float(j.y), float(j.z), float(j.w), w.x, w.y, w.z, w.w});
  }
  // The vertex array must be bound first, as it records the attribute setup, and the buffer before
  // the pointer calls, which capture it.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, a.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  a.vao = gpu.vao;
  a.version = mesh->version();
  return true;
}

std::unique_ptr<GlProgram> SkinnedDraw::build(const std::string& vertex_file, const Shader& fragment) {
  const std::string vertex_path = engine_.assets().root() + "/shaders/" + vertex_file;
  try {
    std::ifstream in(vertex_path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + vertex_path);
    std::stringstream vertex;
    vertex << in.rdbuf();
    return std::make_unique<GlProgram>(vertex.str(), fragment.fragment_source, vertex_path + " + " + fragment.path);
  } catch (const std::exception& e) {
    engine_.log(std::string("skinned shader failed to build, drawing the bind pose instead: ") + e.what());
  }
  return nullptr;
}

// A null shader is a key of its own and stands for the "lit" fragment stage. A failed build is
// stored as null too, so it is logged once and not tried again at every draw.
GlProgram* SkinnedDraw::preload(const Shader* shader) {
  auto it = programs_.find(shader);
  if (it == programs_.end())
    it = programs_.emplace(shader, build("lit_skinned.vert", shader ? *shader : engine_.assets().get<Shader>("lit"))).first;
  return it->second.get();
}

GlProgram* SkinnedDraw::preload_outline() {
  // A null outline_ cannot tell a failed build from one not yet tried, hence the flag.
  if (!outline_tried_) {
    outline_tried_ = true;
    outline_ = build("outline_skinned.vert", engine_.assets().get<Shader>("outline"));
  }
  return outline_.get();
}

GlProgram* SkinnedDraw::program(const SkinnedMeshRenderer& renderer, const GpuMesh& gpu, const Shader* shader) {
  if (!bind_attributes(renderer, gpu)) return nullptr;
  return preload(shader);
}

GlProgram* SkinnedDraw::outline_program(const SkinnedMeshRenderer& renderer, const GpuMesh& gpu) {
  if (!bind_attributes(renderer, gpu)) return nullptr;
  return preload_outline();
}

// joints_ is scratch space reused between calls. A skin of 60 bones sends its first 48 matrices,
// the most the shader's array holds.
void SkinnedDraw::set_joints(const GlProgram& program, const SkinnedMeshRenderer& renderer) {
  renderer.joint_matrices(joints_);
  if (joints_.size() > kMaxJoints) joints_.resize(kMaxJoints);
  program.set_array("u_joints", joints_.data(), static_cast<int>(joints_.size()));
}

}  // namespace engine
