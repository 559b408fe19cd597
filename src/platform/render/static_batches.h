// The level's still pieces merged into few meshes: plain mesh renderers with
// opaque materials and no outline are grouped by material, by a room-sized
// cell of the level (so a view still leaves out what it cannot see) and by
// the lamps that reach them (so a group's pixels loop over its own lamps, not
// every lamp of the cell), their triangles moved into world space once, and
// each group drawn with one call. A group never spans rooms: it lies wholly in
// one room, or its pieces are in none (see room_visibility.h).
//
// A view draws only the pieces of a group that it can see, in as few runs of
// the merged indices as the gaps between them allow: the pieces are laid
// along the group's longest side, so those behind the eye or past the far
// plane come together at one end.
//
// Nothing in the scene says a piece never moves, so every frame the scene
// pass asks `holds` for each renderer: a member that moved, went inactive,
// changed mesh or material, or disappeared leaves its group for good and is
// drawn on its own from that frame on; the group is merged again without it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/room_visibility.h"
#include "platform/render/view_bounds.h"

namespace engine {

class Material;
class MeshRenderer;
class Scene;

class StaticBatches {
 public:
  struct Batch {
    const Material* material = nullptr;  // null: the default material
    Mesh mesh;                           // in world space; its arrays go once the GPU has them
    uint32_t index_count = 0;            // of the merged triangles
    Sphere bounds;
    std::vector<size_t> members;         // indices of the pieces merged into it
    int room = RoomVisibility::kNoRoom;  // the room all its pieces are in
    // Each piece's triangles in the merged mesh, in the order of `members`,
    // and the sphere around its world box.
    struct Span {
      SubMesh run;
      Sphere bounds;
    };
    std::vector<Span> spans;
  };

  // The runs of `batch`'s indices that draw the pieces the view can see.
  static void visible_runs(const Batch& batch, const Mat4& view_proj, std::vector<SubMesh>& out);

  // Groups the scene's pieces afresh (at load, or when a new scene is drawn);
  // `rooms` is built for the same scene.
  void build(const Scene& scene, const RoomVisibility& rooms);
  const Scene* scene() const { return scene_; }

  // True when `r` is drawn by a batch this frame. Call it once per frame for
  // every renderer about to be drawn (`model` is its world matrix), then
  // `end_frame` before drawing the batches.
  bool holds(const MeshRenderer& r, const Mat4& model);
  // Lets go of members not seen this frame and merges changed groups again.
  void end_frame();

  const std::vector<Batch>& batches() const { return batches_; }
  // The drawing side keeps a batch's merged mesh on the GPU: it lets go of
  // the CPU arrays once uploaded, and has the batch merged again from its
  // pieces should the GPU copy have been dropped.
  void release_merged(size_t batch) { batches_[batch].mesh.release_data(); }
  void merge_again(size_t batch) { merge(batches_[batch]); }
  // Pieces still drawn by a batch.
  int members() const { return static_cast<int>(index_.size()); }

 private:
  struct Member {
    const Mesh* mesh;
    uint32_t mesh_version;
    std::vector<Material*> materials;
    Mat4 model;
    std::vector<size_t> batches;  // the groups its runs are merged into
    uint64_t seen = ~uint64_t{0};
  };
  void leave(const MeshRenderer* r);
  void merge(Batch& batch);

  const Scene* scene_ = nullptr;
  uint64_t frame_ = 0;
  std::vector<Member> members_;
  std::unordered_map<const MeshRenderer*, size_t> index_;  // members still in
  std::vector<Batch> batches_;
  std::vector<bool> stale_;
};

}  // namespace engine
