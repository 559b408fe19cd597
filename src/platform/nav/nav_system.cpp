/*
 * Gives a scene its nav mesh and advances its agents over it. rebuild() gathers triangles from the
 * colliders that qualify, hashes them with the settings, and takes a matching mesh from a cache
 * shared by all scenes or builds a new one. Once built, changes to the level, settings or layer
 * mask count only after another rebuild().
 */
#include "platform/nav/nav_system.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>

#include "platform/core/scene.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

NavSystem& NavSystem::of(Scene& scene) {
  if (auto* s = scene.system<NavSystem>()) return *s;
  return scene.systems().add(std::make_unique<NavSystem>(scene));
}

namespace {

// FNV-1a over the bytes the bake depends on.
uint64_t geometry_hash(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const NavBuildSettings& s) {
  uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  };
  mix(vertices.data(), vertices.size() * sizeof(Vec3));
  mix(indices.data(), indices.size() * sizeof(int));
  // The settings are all floats, so their raw bytes hold no padding that could make equal settings
  // hash differently.
  mix(&s, sizeof s);
  return h;
}

// Meshes built in this run, by geometry; a handful is plenty (the game has one level).
std::map<uint64_t, std::shared_ptr<NavMesh>>& built_meshes() {
  static std::map<uint64_t, std::shared_ptr<NavMesh>> meshes;
  return meshes;
}

}  // namespace

void NavSystem::forget_built_meshes() { built_meshes().clear(); }

NavMesh& NavSystem::mesh() {
  if (!built_) rebuild();
  return *mesh_;
}

void NavSystem::rebuild() {
  const auto t0 = std::chrono::steady_clock::now();
  PhysicsWorld& world = PhysicsWorld::of(scene_);
  world.sync();
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  for (const Collider* c : world.colliders()) {
    if (!c->in_world() || c->is_trigger || c->moves()) continue;
    if (!(layer_bit(c->object().layer()) & layer_mask)) continue;
    c->append_triangles(vertices, indices);
  }
  const uint64_t key = geometry_hash(vertices, indices, settings);
  auto& cache = built_meshes();
  if (auto it = cache.find(key); it != cache.end()) {
    mesh_ = it->second;
    reused_ = true;
  } else {
    mesh_ = std::make_shared<NavMesh>();
    // An empty result is cached and marked built too, so a level with nothing walkable is not
    // retried every step.
    mesh_->build(vertices, indices, settings);
    reused_ = false;
    // At most four meshes stay cached. The lowest hash is dropped, not the oldest mesh, and scenes
    // using it keep it alive through their shared_ptr.
    if (cache.size() >= 4) cache.erase(cache.begin());
    cache[key] = mesh_;
  }
  built_ = true;
  build_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void NavSystem::fixed_step(float) {
  if (!built_) rebuild();
}

void NavSystem::late_step(float dt) {
  if (agents_.empty()) return;
  NavMesh& m = mesh();
  // Agents added while others advance wait for the next frame; the second bound covers removals.
  const size_t n = agents_.size();
  for (size_t i = 0; i < n && i < agents_.size(); ++i)
    if (agents_[i]->active_and_enabled()) agents_[i]->advance(dt, m);
}

// The list holds plain pointers and does not own agents, so each must be removed before it dies.
// Adding one twice has no effect.
void NavSystem::add(NavAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavSystem::remove(NavAgent& agent) { std::erase(agents_, &agent); }

}  // namespace engine
