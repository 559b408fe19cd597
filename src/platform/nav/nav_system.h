// The navigation of one scene: the nav mesh of its level and its agents.
//
// The mesh is built from the solid colliders that do not move (no rigid body,
// no character controller, not triggers) on the layers of `layer_mask`, the
// first time it is needed: at the first physics step or when an agent asks
// earlier. The same geometry loaded again in this run (the game scene after a
// death or a restart) reuses the mesh built for it, found by a hash of the
// triangles and settings. Agents move in late_step, after the frame's late updates.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics_types.h"

namespace engine {

class NavSystem : public Service {
 public:
  explicit NavSystem(Scene& scene) : scene_(scene) {}

  // The scene's system, added when it has none yet.
  static NavSystem& of(Scene& scene);

  NavBuildSettings settings;
  uint32_t layer_mask = kAllLayers;

  // The mesh, built now if it has not been.
  NavMesh& mesh();
  // Builds again from the level as it stands now.
  void rebuild();
  bool built() const { return built_; }
  // True when the last build reused a mesh made earlier in this run.
  bool reused() const { return reused_; }
  // Forgets the meshes built so far in this run (benchmarks of the build itself).
  static void forget_built_meshes();
  double build_milliseconds() const { return build_ms_; }

  void fixed_step(float dt) override;
  void late_step(float dt) override;

  void add(NavAgent& agent);
  void remove(NavAgent& agent);

 private:
  Scene& scene_;
  std::shared_ptr<NavMesh> mesh_ = std::make_shared<NavMesh>();
  bool built_ = false;
  bool reused_ = false;
  double build_ms_ = 0.0;
  std::vector<NavAgent*> agents_;
};

}  // namespace engine
