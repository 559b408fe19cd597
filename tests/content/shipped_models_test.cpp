// The models the game ships (assets/models, made by tools/models/*.py) load
// through the game's own loader and carry what the scenes and controllers
// ask of them: clips by name, the face slot, named parts, pixel-art pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/render_assets.h"
#include "platform/render/texture.h"

namespace {

namespace fs = std::filesystem;

// Loads the shipped .glb models through the engine's asset registry, rooted at the source tree's
// assets folder, and checks their meshes, materials, textures, skins and clips. The fixture
// installs the render assets in a new engine before a test body runs, so model(name) can fetch a
// model by its bare name. One test takes its names from the folder, while the others name the
// models they need. The last test uses no engine and adds up file sizes on disk.
class ShippedModels : public ::testing::Test {
 protected:
  void SetUp() override {
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    engine::install_render_assets(e);
  }
  const engine::Model& model(const std::string& name) { return e.assets().get<engine::Model>(name); }
  engine::Engine e;
};

// Returns file stems, the form model() takes: monster.glb gives "monster". The order is whatever
// the directory iterator yields, and subfolders are not entered.
std::vector<std::string> shipped() {
  std::vector<std::string> names;
  for (const auto& f : fs::directory_iterator(FD_SOURCE_DIR "/assets/models"))
    if (f.path().extension() == ".glb") names.push_back(f.path().stem().string());
  return names;
}

TEST_F(ShippedModels, EveryFileLoadsWithTrianglesAndPixelArtPictures) {
  const std::vector<std::string> names = shipped();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::Model* m = nullptr;
    // Loading inside the assertion turns a throw into a failure that carries the traced name, and
    // stops before the null m is read.
    ASSERT_NO_THROW(m = &model(name));
    ASSERT_FALSE(m->meshes.empty());
    for (const engine::ModelMesh& mesh : m->meshes) {
      EXPECT_FALSE(mesh.mesh->triangles().empty()) << mesh.name;
      for (const engine::Material* mat : mesh.materials) ASSERT_NE(mat, nullptr) << mesh.name;
    }
    for (const auto& t : m->textures) EXPECT_FALSE(t->smooth) << t->name << ": pictures are drawn to be seen pixel by pixel";
  }
}

struct Character {
  const char* model;
  std::vector<const char*> clips;
};

TEST_F(ShippedModels, CharactersAreSkinnedWithTheirClips) {
  const Character table[] = {
      {"monster", {"idle", "walk", "run", "look", "eat"}},
      {"temen", {"idle", "walk", "talk"}},
      {"agen", {"idle", "walk", "talk"}},
  };
  for (const Character& c : table) {
    SCOPED_TRACE(c.model);
    const engine::Model& m = model(c.model);
    EXPECT_EQ(m.skins.size(), 1u);
    // Index 0 counts as found, so the test is for zero or more rather than for a true value.
    EXPECT_GE(m.find_node("head"), 0);
    for (const char* clip : c.clips) {
      const engine::AnimationClip* a = m.find_clip(clip);
      ASSERT_NE(a, nullptr) << clip;
      EXPECT_GT(a->duration, 0.f) << clip;
    }
  }
}

TEST_F(ShippedModels, TheMonsterFaceIsSlotOneOfItsBody) {
  // The eat sequence puts the second face on material slot 1 of the body.
  const engine::ModelMesh* body = model("monster").find_mesh("monster");
  ASSERT_NE(body, nullptr);
  // Fatal because the next line indexes slot 1, which needs at least two materials.
  ASSERT_GE(body->materials.size(), 2u);
  EXPECT_EQ(body->materials[1]->name, "monster_muka");
}

TEST_F(ShippedModels, FiveCorpsesAndAHandForEachItem) {
  for (const char* name : {"mayat_1", "mayat_2", "mayat_3", "mayat_4", "mayat_5", "tangan_korek", "tangan_linggis",
                           "tangan_sekring_1", "tangan_sekring_2", "tangan_sekring_3", "tangan_kunci"})
    EXPECT_NO_THROW(model(name)) << name;
}

TEST(ShippedAssets, TheAssetFolderStaysUnderFortyMegabytes) {
  std::uintmax_t total = 0;
  for (const auto& f : fs::recursive_directory_iterator(FD_SOURCE_DIR "/assets"))
    if (f.is_regular_file()) total += f.file_size();
  // The limit is 40 * 1024 * 1024 = 41943040 bytes, and a total exactly equal to it fails.
  EXPECT_LT(total, 40u * 1024u * 1024u);
}

}  // namespace
