#include "platform/render/static_batches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <typeinfo>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/view_bounds.h"

namespace engine {

namespace {

// Pieces are merged within cells of this many units, about a room of the
// level: a wall laid as panels every few metres is one draw, and the view's
// culling still leaves out the rooms behind. The pieces are cheap boxes, so
// drawing a room's unseen corners costs llvmpipe less than another draw
// (8-unit cells left the start view with 150 draws, these 113).
constexpr float kCell = 32.f;

bool mergeable(const MeshRenderer& r) {
  if (typeid(r) != typeid(MeshRenderer) || !r.mesh || !r.active_and_enabled()) return false;
  if (r.mesh->triangles().empty() || r.object().get_in_parent<Outline>()) return false;
  const auto runs = r.mesh->submeshes();
  for (size_t i = 0; i < runs.size(); ++i)
    if (const Material* m = r.material(i); m && m->transparent) return false;
  return true;
}

// The lamps (by their place in `lamps`) whose reach touches the piece's box.
// Pieces of a cell are merged only with pieces the same lamps reach, so a
// batch's pixels loop over the lamps of its own corner of the room and not
// over every lamp that reaches somewhere in the cell.
std::vector<uint16_t> lamps_reaching(const Bounds& box, const std::vector<const Light*>& lamps) {
  std::vector<uint16_t> out;
  for (size_t i = 0; i < lamps.size(); ++i)
    if (reaches(box, lamps[i]->transform().position(), lamps[i]->range)) out.push_back(static_cast<uint16_t>(i));
  return out;
}

using Key = std::tuple<const Material*, int, int, int, std::vector<uint16_t>, int>;  // ..., lamps, room
using Groups = std::map<Key, std::vector<size_t>>;

bool same_cell(const Key& a, const Key& b) {
  return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b) && std::get<2>(a) == std::get<2>(b) &&
         std::get<3>(a) == std::get<3>(b) && std::get<5>(a) == std::get<5>(b);
}

// A group whose lamps are all among a wider group's of the same cell joins the
// narrowest such group: its pixels loop over a lamp or two more, and the cell
// is not cut into a draw for every corner (or a piece left alone).
void fold_into_wider(Groups& groups) {
  std::vector<Groups::iterator> by_size;
  for (auto it = groups.begin(); it != groups.end(); ++it) by_size.push_back(it);
  std::stable_sort(by_size.begin(), by_size.end(),
                   [](auto a, auto b) { return std::get<4>(a->first).size() < std::get<4>(b->first).size(); });
  for (auto g : by_size) {
    const auto& lamps = std::get<4>(g->first);
    Groups::iterator best = groups.end();
    for (auto h = groups.begin(); h != groups.end(); ++h) {
      const auto& wider = std::get<4>(h->first);
      if (h == g || h->second.empty() || !same_cell(g->first, h->first) || wider.size() <= lamps.size()) continue;
      if (!std::includes(wider.begin(), wider.end(), lamps.begin(), lamps.end())) continue;
      if (best == groups.end() || wider.size() < std::get<4>(best->first).size()) best = h;
    }
    if (best == groups.end()) continue;
    best->second.insert(best->second.end(), g->second.begin(), g->second.end());
    g->second.clear();
  }
}

}  // namespace

void StaticBatches::build(const Scene& scene, const RoomVisibility& rooms) {
  scene_ = &scene;
  members_.clear();
  index_.clear();
  batches_.clear();
  // Candidates by material, cell and the lamps that reach them; a group of
  // one gains nothing. The lamps are those of the scene as it loads: one that
  // moves or turns on later is still lit by the frame's own test of each
  // batch's box, only the grouping was made without it.
  std::vector<const Light*> lamps;
  for (const Light* l : scene.find_components<Light>())
    if (l->type != LightType::directional && l->active_and_enabled()) lamps.push_back(l);
  Groups groups;
  for (const MeshRenderer* r : scene.find_components<MeshRenderer>()) {
    if (!mergeable(*r)) continue;
    const Mat4 model = r->transform().world_matrix();
    const Vec3 c = world_sphere(*r->mesh, model).centre;
    const Bounds box = world_box(*r->mesh, model);
    const std::vector<uint16_t> lit_by = lamps_reaching(box, lamps);
    const int room = rooms.room_of(box);
    const size_t index = members_.size();
    members_.push_back({r->mesh, r->mesh->version(), r->materials, model, {}});
    index_[r] = index;
    const auto runs = r->mesh->submeshes();
    for (size_t i = 0; i < runs.size(); ++i) {
      const Key key{r->material(i), static_cast<int>(std::floor(c.x / kCell)), static_cast<int>(std::floor(c.y / kCell)),
                    static_cast<int>(std::floor(c.z / kCell)), lit_by, room};
      auto& list = groups[key];
      if (list.empty() || list.back() != index) list.push_back(index);
    }
  }
  fold_into_wider(groups);
  auto make_batch = [this](const Key& key, std::vector<size_t>& list) {
    Batch& b = batches_.emplace_back();
    b.material = std::get<0>(key);
    b.room = std::get<5>(key);
    b.members = std::move(list);
    for (size_t m : b.members) members_[m].batches.push_back(batches_.size() - 1);
  };
  for (auto& [key, list] : groups)
    if (list.size() >= 2) make_batch(key, list);
  // A member is no longer drawn on its own, so a slot of it that found no
  // group (the one lamp of a housing whose steel merged with others) is a batch of its own.
  for (auto& [key, list] : groups)
    if (list.size() == 1 && !members_[list.front()].batches.empty()) make_batch(key, list);
  // Pieces that found no group are not members: they are drawn as before.
  for (auto it = index_.begin(); it != index_.end();)
    it = members_[it->second].batches.empty() ? index_.erase(it) : std::next(it);
  stale_.assign(batches_.size(), false);
  for (Batch& b : batches_) merge(b);
}

bool StaticBatches::holds(const MeshRenderer& r, const Mat4& model) {
  auto it = index_.find(&r);
  if (it == index_.end()) return false;
  Member& m = members_[it->second];
  if (r.mesh == m.mesh && r.mesh->version() == m.mesh_version && r.materials == m.materials && model == m.model) {
    m.seen = frame_;
    return true;
  }
  leave(&r);
  return false;
}

void StaticBatches::leave(const MeshRenderer* r) {
  auto it = index_.find(r);
  if (it == index_.end()) return;
  for (size_t b : members_[it->second].batches) {
    std::erase(batches_[b].members, it->second);
    stale_[b] = true;
  }
  index_.erase(it);
}

void StaticBatches::end_frame() {
  std::vector<const MeshRenderer*> unseen;
  for (const auto& [r, m] : index_)
    if (members_[m].seen != frame_) unseen.push_back(r);
  for (const MeshRenderer* r : unseen) leave(r);  // gone, inactive or not drawn: not ours any more
  for (size_t b = 0; b < batches_.size(); ++b)
    if (stale_[b]) {
      merge(batches_[b]);
      stale_[b] = false;
    }
  ++frame_;
}

void StaticBatches::visible_runs(const Batch& batch, const Mat4& view_proj, std::vector<SubMesh>& out) {
  out.clear();
  for (const Batch::Span& s : batch.spans) {
    if (s.run.index_count == 0 || outside_view(view_proj, s.bounds)) continue;
    if (!out.empty() && out.back().first_index + out.back().index_count == s.run.first_index)
      out.back().index_count += s.run.index_count;
    else
      out.push_back(s.run);
  }
}

void StaticBatches::merge(Batch& batch) {
  // Along the group's longest side, so that the pieces a view leaves out lie
  // next to each other in the index list.
  if (!batch.members.empty()) {
    Vec3 lo(1e30f), hi(-1e30f);
    for (size_t index : batch.members) {
      lo = glm::min(lo, Vec3(members_[index].model[3]));
      hi = glm::max(hi, Vec3(members_[index].model[3]));
    }
    const Vec3 spread = hi - lo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    std::stable_sort(batch.members.begin(), batch.members.end(),
                     [&](size_t a, size_t b) { return members_[a].model[3][axis] < members_[b].model[3][axis]; });
  }
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> triangles;
  batch.spans.clear();
  for (size_t index : batch.members) {
    const Member& m = members_[index];
    Batch::Span& span = batch.spans.emplace_back();
    span.run.first_index = static_cast<uint32_t>(triangles.size());
    const Bounds box = world_box(*m.mesh, m.model);
    span.bounds = {box.center(), glm::length(box.size()) * 0.5f};
    const Mesh& mesh = *m.mesh;
    const auto& v = mesh.vertices();
    const std::vector<Vec3> n = mesh.normals().size() == v.size() ? mesh.normals() : mesh.computed_normals();
    // The same sums the lit shader does with the piece's own matrices.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(m.model)));
    const auto runs = mesh.submeshes();
    for (size_t i = 0; i < runs.size(); ++i) {
      const Material* slot = i < m.materials.size() ? m.materials[i] : nullptr;
      if (slot != batch.material) continue;
      std::map<uint32_t, uint32_t> remap;  // the piece's vertex -> the batch's
      const auto& tris = mesh.triangles();
      for (uint32_t k = runs[i].first_index; k < runs[i].first_index + runs[i].index_count && k < tris.size(); ++k) {
        const uint32_t src = tris[k] < v.size() ? tris[k] : 0;
        auto [at, fresh] = remap.try_emplace(src, static_cast<uint32_t>(vertices.size()));
        if (fresh) {
          vertices.push_back(Vec3(m.model * Vec4(v[src], 1.f)));
          normals.push_back(normal_matrix * n[src]);
          uvs.push_back(src < mesh.uvs().size() ? mesh.uvs()[src] : Vec2(0.f));
        }
        triangles.push_back(at->second);
      }
    }
    span.run.index_count = static_cast<uint32_t>(triangles.size()) - span.run.first_index;
  }
  batch.mesh.clear();
  batch.mesh.set_vertices(std::move(vertices));
  batch.mesh.set_normals(std::move(normals));
  batch.mesh.set_uvs(std::move(uvs));
  batch.mesh.set_triangles(std::move(triangles));
  batch.index_count = static_cast<uint32_t>(batch.mesh.triangles().size());
  batch.bounds = world_sphere(batch.mesh, Mat4(1.f));
}

}  // namespace engine
