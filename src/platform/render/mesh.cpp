/*
 * Holds a mesh's arrays and derives bounds, normals and sub-mesh runs from them. The setters and
 * clear() raise the version, by which the cached bounds and the GPU copy can tell that they are
 * out of date.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

namespace {
// Atomic, so meshes made on different threads still get distinct ids.
std::atomic<uint64_t> next_mesh_id{1};
}

Mesh::Mesh() : id_(next_mesh_id++) {}

void Mesh::set_vertices(std::vector<Vec3> v) {
  vertices_ = std::move(v);
  // When the vertex count changes, set the normals after the vertices, or they are dropped here.
  if (normals_.size() != vertices_.size()) normals_.clear();
  ++version_;
}
void Mesh::set_normals(std::vector<Vec3> n) {
  normals_ = std::move(n);
  ++version_;
}
void Mesh::set_uvs(std::vector<Vec2> uv) {
  uvs_ = std::move(uv);
  ++version_;
}
void Mesh::set_triangles(std::vector<uint32_t> indices) {
  triangles_ = std::move(indices);
  ++version_;
}
void Mesh::set_submeshes(std::vector<SubMesh> runs) {
  submeshes_ = std::move(runs);
  ++version_;
}

// With 12 indices, a run {6, 12} is cut to {6, 6}. A run that starts past the end stays in the
// list with count 0, so later runs keep their material slots.
std::vector<SubMesh> Mesh::submeshes() const {
  const auto total = static_cast<uint32_t>(triangles_.size());
  if (submeshes_.empty()) return {SubMesh{0, total}};
  std::vector<SubMesh> out;
  for (SubMesh s : submeshes_) {
    // Runs past the end are cut, so a stale split never reads outside the list.
    if (s.first_index >= total) s.index_count = 0;
    else s.index_count = std::min(s.index_count, total - s.first_index);
    out.push_back(s);
  }
  return out;
}

void Mesh::clear() {
  submeshes_.clear();
  vertices_.clear();
  normals_.clear();
  uvs_.clear();
  triangles_.clear();
  ++version_;
}

void Mesh::release_data() {
  bounds();  // worked out while the vertices are here
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<Vec3>().swap(vertices_);
  std::vector<Vec3>().swap(normals_);
  std::vector<Vec2>().swap(uvs_);
  std::vector<uint32_t>().swap(triangles_);
  submeshes_.clear();
}

Bounds Mesh::bounds() const {
  // bounds_version_ starts at 0 and version_ at 1, so the first call computes. After
  // release_data() the version is unchanged and the stored box is returned.
  if (bounds_version_ == version_) return bounds_;
  Bounds& b = bounds_;
  b = Bounds{};
  bounds_version_ = version_;
  if (vertices_.empty()) return b;
  // Starts from a real vertex, as a zero box would pull the origin into the bounds.
  b.min = b.max = vertices_[0];
  for (const Vec3& v : vertices_) {
    b.min = glm::min(b.min, v);
    b.max = glm::max(b.max, v);
  }
  return b;
}

std::vector<Vec3> Mesh::computed_normals() const {
  std::vector<Vec3> n(vertices_.size(), Vec3(0.f));
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
    // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh more
    // in a shared vertex's normal.
    const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    n[a] += face;
    n[b] += face;
    n[c] += face;
  }
  // Vertices without a usable triangle have no direction to normalise and point up instead.
  for (Vec3& v : n) v = glm::length(v) > 1e-12f ? glm::normalize(v) : kUp;
  return n;
}

std::vector<Vec3> Mesh::smooth_normals() const {
  const std::vector<Vec3> base = normals_.size() == vertices_.size() ? normals_ : computed_normals();
  // Group by position rounded to 0.1 mm so split vertices of one corner meet.
  using Key = std::tuple<long, long, long>;
  auto key = [](Vec3 p) {
    return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
  };
  std::map<Key, Vec3> sum;
  for (size_t i = 0; i < vertices_.size(); ++i) sum[key(vertices_[i])] += base[i];
  std::vector<Vec3> out(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const Vec3 s = sum[key(vertices_[i])];
    // A box corner with normals along x, y and z sums to (1, 1, 1) and gives about (0.58, 0.58,
    // 0.58) for its three vertices. Where opposite normals cancel, the vertex keeps its own.
    out[i] = glm::length(s) > 1e-12f ? glm::normalize(s) : base[i];
  }
  return out;
}

}  // namespace engine
