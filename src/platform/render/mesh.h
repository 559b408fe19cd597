// Vertex data for drawing: positions, normals, texture coordinates and
// triangles, kept on the CPU (so scenes resolve meshes without a GL context).
// The renderer uploads a mesh when it first draws it and again after any
// set_* call, which bumps `version`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/math.h"

namespace engine {

struct Bounds {
  Vec3 min{0.f}, max{0.f};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

// A run of the triangle list drawn with one material slot.
struct SubMesh {
  uint32_t first_index = 0;
  uint32_t index_count = 0;
};

class Mesh : public Asset {
 public:
  Mesh();

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<uint32_t>& triangles() const { return triangles_; }

  // Replacing vertices clears normals that no longer match in count; missing
  // normals are worked out from the triangles when the mesh is drawn.
  void set_vertices(std::vector<Vec3> v);
  void set_normals(std::vector<Vec3> n);
  void set_uvs(std::vector<Vec2> uv);
  void set_triangles(std::vector<uint32_t> indices);
  // Splits the triangle list into runs, one per material slot; by default
  // the whole list is one run.
  void set_submeshes(std::vector<SubMesh> runs);
  std::vector<SubMesh> submeshes() const;
  void clear();
  // For a mesh only the GPU draws from (the merged pieces): frees the
  // arrays but keeps the version and bounds, so the GPU copy made from them
  // stays current; any set_* fills the mesh again.
  void release_data();

  Bounds bounds() const;
  // Normals averaged over vertices that share a position: pushing the mesh
  // out along these gives a closed hull (used by the outline).
  std::vector<Vec3> smooth_normals() const;
  // Flat normals from the triangles when none were given.
  std::vector<Vec3> computed_normals() const;

  uint64_t id() const { return id_; }  // unique for the run, keys GPU copies
  uint32_t version() const { return version_; }

 private:
  std::vector<Vec3> vertices_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> triangles_;
  std::vector<SubMesh> submeshes_;
  uint64_t id_;
  uint32_t version_ = 1;
  mutable Bounds bounds_;  // worked out again when the version moves on
  mutable uint32_t bounds_version_ = 0;
};

}  // namespace engine
