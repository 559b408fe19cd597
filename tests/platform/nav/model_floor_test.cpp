// A level piece from a model: its MeshCollider names the model's mesh, so
// rays and the nav mesh follow the real shape (an L-shaped floor), not a box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_system.h"
#include "platform/nav/register.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "support/gltf_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

// In glTF's axes: the squares [0,5]x[0,5], [5,10]x[0,5] and [0,5]x[5,10] at
// y 0; the corner [5,10]x[5,10] is open. Ours mirror x, so the open corner
// lies at x -10..-5, z 5..10.
test::GltfBuilder l_floor() {
  test::GltfBuilder b;
  std::vector<float> pos;
  std::vector<uint16_t> idx;
  auto square = [&](float x0, float z0) {
    const auto base = static_cast<uint16_t>(pos.size() / 3);
    for (float dx : {0.f, 5.f})
      for (float dz : {0.f, 5.f}) pos.insert(pos.end(), {x0 + dx, 0.f, z0 + dz});
    // a (x0,z0), b (x0,z1), c (x1,z0), d (x1,z1), facing up
    idx.insert(idx.end(), {base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 2), uint16_t(base + 1),
                           uint16_t(base + 3)});
  };
  square(0, 0);
  square(5, 0);
  square(0, 5);
  tinygltf::Mesh mesh;
  mesh.name = "floor";
  tinygltf::Primitive p;
  p.mode = TINYGLTF_MODE_TRIANGLES;
  p.attributes["POSITION"] = b.floats(pos, TINYGLTF_TYPE_VEC3, true);
  p.indices = b.shorts(idx, TINYGLTF_TYPE_SCALAR);
  mesh.primitives.push_back(p);
  b.m.meshes.push_back(mesh);
  b.m.nodes[static_cast<size_t>(b.node("floor"))].mesh = 0;
  return b;
}

TEST(ModelFloor, RaysAndTheNavMeshFollowTheModelsShape) {
  const fs::path root = fs::temp_directory_path() / ("fd-floor-test-" + std::to_string(::getpid()));
  fs::create_directories(root / "models");
  ASSERT_TRUE(l_floor().write((root / "models" / "yard.glb").string()));
  engine::register_physics_components(engine::component_registry());
  engine::register_nav_components(engine::component_registry());
  engine::register_render_components(engine::component_registry());
  engine::Engine e;
  e.assets().set_root(root.string());
  engine::install_render_assets(e);
  engine::install_physics(e);
  engine::install_nav(e);
  engine::Scene& s = e.load_scene_document(engine::parse_scene_text(
      R"({"objects": [{"name": "yard", "components": [{"type": "MeshCollider", "mesh": "yard/floor"}]}]})",
      "yard.json", "yard"));
  e.step(1.f / 60.f);

  auto& world = engine::PhysicsWorld::of(s);
  EXPECT_TRUE(world.raycast(Vec3(-2.5f, 5.f, 7.5f), Vec3(0, -1, 0), 10.f));   // the leg of the L
  EXPECT_TRUE(world.raycast(Vec3(-7.5f, 5.f, 2.5f), Vec3(0, -1, 0), 10.f));   // its foot
  EXPECT_FALSE(world.raycast(Vec3(-7.5f, 5.f, 7.5f), Vec3(0, -1, 0), 10.f));  // the open corner

  engine::NavMesh& nav = engine::NavSystem::of(s).mesh();
  Vec3 on{0.f};
  ASSERT_NE(nav.nearest_polygon(Vec3(-2.5f, 0.f, 7.5f), &on), 0u);
  EXPECT_NEAR(glm::distance(on, Vec3(-2.5f, 0.f, 7.5f)), 0.f, 0.3f);
  ASSERT_NE(nav.nearest_polygon(Vec3(-7.5f, 0.f, 7.5f), &on), 0u);
  EXPECT_GT(glm::distance(on, Vec3(-7.5f, 0.f, 7.5f)), 2.f);  // the corner is not walkable
  fs::remove_all(root);
}

}  // namespace
