// A navigation mesh built with Recast from level triangles, and the Detour
// queries the agents and the playtest bot ask of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavBuildSettings {
  float cell_size = 0.2f;
  float cell_height = 0.1f;
  float agent_radius = 0.4f;
  float agent_height = 2.4f;  // the tallest walker, the monster
  float max_climb = 0.4f;
  float max_slope = 45.f;  // degrees
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh; false (and an empty mesh) when nothing walkable was found.
  bool build(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
             const NavBuildSettings& settings = {});
  bool ready() const { return query_ != nullptr; }
  int polygon_count() const;

  // Corner points of the straight path from `from` to `to`, both taken to the
  // nearest point on the mesh; the first is the start and the last the end
  // (the nearest reachable point when `to` cannot be reached). Empty when
  // either end is far from the mesh.
  std::vector<Vec3> find_path(Vec3 from, Vec3 to) const;
  // The nearest point on the mesh within a few metres.
  std::optional<Vec3> nearest_point(Vec3 p) const;

  // ---- used by agents ----
  // Nearest polygon and point; 0 when none.
  uint64_t nearest_polygon(Vec3 p, Vec3* on_mesh) const;
  // Moves from `from` (on polygon `ref`) toward `to` along the surface; returns
  // the end point at the surface's height and updates `ref`.
  Vec3 move_along_surface(uint64_t& ref, Vec3 from, Vec3 to) const;

 private:
  void clear();
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter* filter_ = nullptr;
};

}  // namespace engine
