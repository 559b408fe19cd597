// The level's wall blocks (tools/level_pieces.py) show their pictures at one
// size on every face: a wall's 0.4 m end, its long faces and a lintel over a
// door repeat the picture over the same metres, whatever the block's scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/render_assets.h"

namespace {

using nlohmann::json;

struct Density {
  float least = 1e9f, most = 0.f;
  void add(float d) { least = std::min(least, d), most = std::max(most, d); }
};

struct Blocks {
  engine::Engine e;
  std::map<std::string, Density> across, up;  // by material: picture repeats per metre
  // The lining's u range, on the freezer's blocks and on the secret room's old-concrete ones.
  float freezer_u_most = 0.f, old_u_least = 1.f;
  int blocks = 0, old_blocks = 0;

  Blocks() {
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    engine::install_render_assets(e);
  }

  void block(const json& scale, const std::string& mesh_name, const std::string& material) {
    const auto slash = mesh_name.rfind('/');
    const engine::Model& model = e.assets().get<engine::Model>(mesh_name.substr(0, slash));
    const engine::ModelMesh* mesh = model.find_mesh(mesh_name.substr(slash + 1));
    ASSERT_NE(mesh, nullptr) << mesh_name;
    const engine::Vec2 tiling = e.assets().get<engine::Material>(material).tiling;
    const engine::Vec3 s(scale[0].get<float>(), scale[1].get<float>(), scale[2].get<float>());
    const auto& v = mesh->mesh->vertices();
    const auto& uv = mesh->mesh->uvs();
    const auto& tri = mesh->mesh->triangles();
    const bool lining = material == "level_dinding_dalam";
    const bool old = mesh_name.size() > 4 && mesh_name.compare(mesh_name.size() - 4, 4, "_tua") == 0;
    ++blocks;
    old_blocks += old;
    for (size_t i = 0; i < tri.size(); i += 3)
      for (int k = 0; k < 3; ++k) {
        const uint32_t a = tri[i + k], b = tri[i + (k + 1) % 3];
        const float metres = glm::length((v[b] - v[a]) * s);
        const engine::Vec2 d = glm::abs(uv[b] - uv[a]) * tiling;
        if (lining && old) old_u_least = std::min({old_u_least, uv[a].x, uv[b].x});
        if (lining && !old) freezer_u_most = std::max({freezer_u_most, uv[a].x, uv[b].x});
        if (metres < 1e-4f) continue;
        // Edges along one picture axis only (a quad's diagonal moves along both).
        if (d.y < 1e-6f && d.x > 1e-6f) across[material].add(d.x / metres);
        if (d.x < 1e-6f && d.y > 1e-6f) up[material].add(d.y / metres);
      }
  }

  void walk(const json& objects) {
    for (const json& o : objects) {
      for (const json& c : o.value("components", json::array()))
        if (c.value("type", "") == "MeshRenderer" && c.value("mesh", "").rfind("potongan_dinding/", 0) == 0) {
          SCOPED_TRACE(o.value("name", ""));
          ASSERT_TRUE(o.contains("scale"));
          block(o["scale"], c["mesh"], c["materials"][0]);
        }
      walk(o.value("children", json::array()));
    }
  }
};

TEST(WallBlocks, EveryFaceRepeatsThePictureOverTheSameMetres) {
  Blocks blocks;
  const auto doc = engine::read_scene_file(FD_SOURCE_DIR "/assets/scenes/scene_gamePC.json", "scene_gamePC");
  blocks.walk(doc->objects);
  EXPECT_GE(blocks.blocks, 25);
  // Metres per repeat of the picture (the lining's, per panel: a 2 m, 5 m high strip, a quarter of its width).
  const std::map<std::string, engine::Vec2> metres = {
      {"level_dinding_gudang", {5.f, 5.f / 1.2f}}, {"level_dinding_baja", {4.f, 5.f / 1.5f}},
      {"level_dinding_dalam", {2.f / ((1.f - 0.004f) / 4.f), 5.f}}};
  for (const auto& [material, per] : metres) {
    SCOPED_TRACE(material);
    ASSERT_TRUE(blocks.across.count(material) && blocks.up.count(material));
    EXPECT_NEAR(blocks.across[material].least, 1.f / per.x, 1e-3f);
    EXPECT_NEAR(blocks.across[material].most, 1.f / per.x, 1e-3f);
    EXPECT_NEAR(blocks.up[material].least, 1.f / per.y, 1e-3f);
    EXPECT_NEAR(blocks.up[material].most, 1.f / per.y, 1e-3f);
  }
  // The lining's picture holds the freezer's panel in its first quarter and old concrete
  // in the rest: the freezer's blocks keep to the first, the secret room's door to the rest.
  EXPECT_LE(blocks.freezer_u_most, 0.25f);
  EXPECT_GE(blocks.old_blocks, 3);
  EXPECT_GE(blocks.old_u_least, 0.25f);
}

}  // namespace
