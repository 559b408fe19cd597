/*
 * Turns level triangles into a single-tile Detour mesh and answers position and path queries on
 * it. build() runs the Recast stages in a fixed order, since each reads what an earlier one made,
 * then gives the result to Detour and opens a query over it. The mesh and its query are created
 * and freed together, so the other methods take a null query to mean there is no mesh. Path and
 * point lookups both go through nearest_polygon(), which snaps a world position to a polygon
 * first.
 */
#include "platform/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace engine {

namespace {

// Bounds both the polygon corridor and the corner list in find_path(). A corridor cut off at 512
// polygons does not end on the goal's polygon, so it is handled like an unreachable goal.
constexpr int kMaxPathPolys = 512;

// Recast's build steps want their scratch freed whichever way we leave.
struct Scratch {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* poly = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  // Recast's free functions accept null, so stages not reached or already released need no special
  // case.
  ~Scratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(poly);
    rcFreePolyMeshDetail(detail);
  }
};

// Half extents of the search box, y being up. With floor straight below, a point 3 above it is
// found with kNear, one 15 above only with kFar.
const float kNear[3] = {2.f, 4.f, 2.f};
const float kFar[3] = {10.f, 20.f, 10.f};

}  // namespace

NavMesh::NavMesh() : filter_(new dtQueryFilter) {}

NavMesh::~NavMesh() {
  clear();
  delete filter_;
}

// The query points into the mesh, so it goes first. Nulling both makes a second call harmless and
// turns ready() false.
void NavMesh::clear() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
  query_ = nullptr;
  mesh_ = nullptr;
}

int NavMesh::polygon_count() const {
  if (!mesh_) return 0;
  // The const pointer selects Detour's public getTile(); the non-const overload is private.
  const dtNavMesh* m = mesh_;
  const dtMeshTile* tile = m->getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavMesh::build(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                    const NavBuildSettings& s) {
  // The old mesh goes before any check, so each early return below leaves the object empty instead
  // of holding a stale level.
  clear();
  const int nv = static_cast<int>(vertices.size());
  // Integer division ignores an incomplete last triangle: 7 indices give 2 triangles.
  const int nt = static_cast<int>(indices.size() / 3);
  if (nv == 0 || nt == 0) return false;
  const float* verts = &vertices[0].x;

  rcConfig cfg{};
  cfg.cs = s.cell_size;
  cfg.ch = s.cell_height;
  cfg.walkableSlopeAngle = s.max_slope;
  // Sizes become whole cells, rounded to the cautious side: height and radius up, climb down. With
  // 0.2 cells a radius of 0.5 is 2.5 cells and becomes 3; with 0.1 cell height a climb of 0.45
  // becomes 4.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.max_climb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells, so at the default cell size 64 cells cover 2.56 square units.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.f * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  Scratch k;
  k.solid = rcAllocHeightfield();
  if (!k.solid || !rcCreateHeightfield(&ctx, *k.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  std::vector<unsigned char> areas(nt, 0);
  // Triangles too steep keep area 0 but are still rasterized, so they stand as obstacles.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, indices.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, nv, indices.data(), areas.data(), nt, *k.solid, cfg.walkableClimb))
    return false;
  // This filter can make spans walkable again, so it must run before the two that rule spans out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *k.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *k.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *k.solid);

  k.compact = rcAllocCompactHeightfield();
  if (!k.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *k.solid, *k.compact))
    return false;
  // Each stage's input goes as soon as the next stage holds what it needs:
  // the solid heightfield is the largest, and the build runs while the level
  // loads, when the game's memory is at its highest.
  rcFreeHeightField(k.solid);
  // Without this, ~Scratch would free it a second time.
  k.solid = nullptr;
  // Shrinking the area by the agent's radius lets queries treat the agent as a point. It has to
  // precede the distance field and regions, which are computed from what remains.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *k.compact)) return false;
  if (!rcBuildDistanceField(&ctx, *k.compact)) return false;
  if (!rcBuildRegions(&ctx, *k.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  k.contours = rcAllocContourSet();
  if (!k.contours || !rcBuildContours(&ctx, *k.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *k.contours))
    return false;
  k.poly = rcAllocPolyMesh();
  if (!k.poly || !rcBuildPolyMesh(&ctx, *k.contours, cfg.maxVertsPerPoly, *k.poly)) return false;
  rcFreeContourSet(k.contours);
  k.contours = nullptr;
  // The detail mesh samples heights from the compact heightfield, which is why that one is kept
  // this long.
  k.detail = rcAllocPolyMeshDetail();
  if (!k.detail ||
      !rcBuildPolyMeshDetail(&ctx, *k.poly, *k.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *k.detail))
    return false;
  if (k.poly->npolys == 0) return false;
  // Detour's default filter passes only polygons with some flag bit set, so a flag of 0 would hide
  // a polygon from every query here.
  for (int i = 0; i < k.poly->npolys; ++i) k.poly->flags[i] = k.poly->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams p{};
  p.verts = k.poly->verts;
  p.vertCount = k.poly->nverts;
  p.polys = k.poly->polys;
  p.polyAreas = k.poly->areas;
  p.polyFlags = k.poly->flags;
  p.polyCount = k.poly->npolys;
  p.nvp = k.poly->nvp;
  p.detailMeshes = k.detail->meshes;
  p.detailVerts = k.detail->verts;
  p.detailVertsCount = k.detail->nverts;
  p.detailTris = k.detail->tris;
  p.detailTriCount = k.detail->ntris;
  // Detour takes these in world units, unlike the cell counts in cfg.
  p.walkableHeight = s.agent_height;
  p.walkableRadius = s.agent_radius;
  p.walkableClimb = s.max_climb;
  rcVcopy(p.bmin, k.poly->bmin);
  rcVcopy(p.bmax, k.poly->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return false;
  mesh_ = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; on failure it is still ours
  // to free.
  if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    clear();
    return false;
  }
  query_ = dtAllocNavMeshQuery();
  // 2048 is the search node pool. A search that runs out of nodes yields a partial path.
  if (!query_ || dtStatusFailed(query_->init(mesh_, 2048))) {
    clear();
    return false;
  }
  return true;
}

uint64_t NavMesh::nearest_polygon(Vec3 p, Vec3* on_mesh) const {
  if (!query_) return 0;
  dtPolyRef ref = 0;
  float nearest[3];
  // The wide box is searched only when the narrow one holds no polygon.
  for (const float* extents : {kNear, kFar}) {
    query_->findNearestPoly(&p.x, extents, filter_, &ref, nearest);
    if (ref) break;
  }
  if (ref && on_mesh) *on_mesh = Vec3(nearest[0], nearest[1], nearest[2]);
  return ref;
}

std::optional<Vec3> NavMesh::nearest_point(Vec3 p) const {
  Vec3 out;
  if (!nearest_polygon(p, &out)) return std::nullopt;
  return out;
}

std::vector<Vec3> NavMesh::find_path(Vec3 from, Vec3 to) const {
  std::vector<Vec3> corners;
  Vec3 start, end;
  const dtPolyRef start_ref = nearest_polygon(from, &start);
  const dtPolyRef end_ref = nearest_polygon(to, &end);
  if (!start_ref || !end_ref) return corners;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  // Detour fills in a partial corridor toward a goal it cannot reach, so the count and the last
  // polygon tell the outcomes apart.
  query_->findPath(start_ref, end_ref, &start.x, &end.x, filter_, polys, &count, kMaxPathPolys);
  if (count == 0) return corners;
  if (polys[count - 1] != end_ref) {
    // Unreachable: go as near as the last polygon allows.
    float closest[3];
    query_->closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr);
    end = Vec3(closest[0], closest[1], closest[2]);
  }
  float straight[kMaxPathPolys * 3];
  int n = 0;
  query_->findStraightPath(&start.x, &end.x, polys, count, straight, nullptr, nullptr, &n, kMaxPathPolys);
  for (int i = 0; i < n; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return corners;
}

// With no mesh or no polygon the move is unconstrained and returns `to`; a failed query stays at
// `from` and leaves `ref` alone.
Vec3 NavMesh::move_along_surface(uint64_t& ref, Vec3 from, Vec3 to) const {
  if (!query_ || !ref) return to;
  float result[3];
  dtPolyRef visited[16];
  int n = 0;
  dtPolyRef start = static_cast<dtPolyRef>(ref);
  if (dtStatusFailed(query_->moveAlongSurface(start, &from.x, &to.x, filter_, result, visited, &n, 16)) || n == 0)
    return from;
  ref = visited[n - 1];
  // The slide does not follow the detailed surface height, so it is looked up afterwards; the slid
  // point's own height stands if that fails.
  float h = result[1];
  query_->getPolyHeight(visited[n - 1], result, &h);
  return Vec3(result[0], h, result[2]);
}

}  // namespace engine
