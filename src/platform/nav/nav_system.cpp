#include "platform/nav/nav_system.h"

#include <algorithm>
#include <chrono>

#include "platform/core/scene.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

NavSystem& NavSystem::of(Scene& scene) {
  if (auto* s = scene.system<NavSystem>()) return *s;
  return scene.systems().add(std::make_unique<NavSystem>(scene));
}

NavMesh& NavSystem::mesh() {
  if (!built_) rebuild();
  return mesh_;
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
  mesh_.build(vertices, indices, settings);
  built_ = true;
  build_ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void NavSystem::fixed_step(float) {
  if (!built_) rebuild();
}

void NavSystem::late_step(float dt) {
  if (agents_.empty()) return;
  NavMesh& m = mesh();
  const size_t n = agents_.size();
  for (size_t i = 0; i < n && i < agents_.size(); ++i)
    if (agents_[i]->active_and_enabled()) agents_[i]->advance(dt, m);
}

void NavSystem::add(NavAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavSystem::remove(NavAgent& agent) { std::erase(agents_, &agent); }

}  // namespace engine
