// Render assets without a GL context: primitives, material files, textures.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_primitives.h"
#include "platform/render/render_assets.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace {

using engine::Vec3;

struct PrimitiveCase {
  const char* name;
  // An index count of 0 means that the exact number isn't checked, though it must still divide by
  // three.
  size_t vertices, indices;
  Vec3 min, max;
  bool closed;  // a solid whose every face points away from its centre
};

TEST(MeshPrimitives, CountsBoundsAndOutwardFaces) {
  // A box has four vertices for each of six faces, because corners can't share normals, and 6 * 2
  // * 3 = 36 indices. The plane is a grid of 11 by 11 vertices, which makes 100 cells of two
  // triangles, or 600 indices.
  const PrimitiveCase cases[] = {
      {"box", 24, 36, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"sphere", 13 * 25, 0, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"capsule", 14 * 25, 0, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
      {"cylinder", 2 * 25 + 2 * 26, 0, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
      {"plane", 121, 600, {-5.f, 0.f, -5.f}, {5.f, 0.f, 5.f}, false},
      {"quad", 4, 6, {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = engine::make_primitive_mesh(c.name);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->vertices().size(), c.vertices);
    if (c.indices) {
      EXPECT_EQ(m->triangles().size(), c.indices);
    }
    EXPECT_EQ(m->triangles().size() % 3, 0u);
    EXPECT_EQ(m->normals().size(), m->vertices().size());
    EXPECT_EQ(m->uvs().size(), m->vertices().size());
    const auto b = m->bounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b.min[i], c.min[i], 1e-4f);
      EXPECT_NEAR(b.max[i], c.max[i], 1e-4f);
    }
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      // Stops the test before the lines below would read past the end of the vertices.
      ASSERT_LT(std::max({t[i], t[i + 1], t[i + 2]}), v.size());
      // The cross product follows the order of the corners, so it shows which way the triangle is
      // wound. A triangle with no area gives zero and fails the strict comparison too.
      const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      const Vec3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
      // A closed shape is compared with the direction from its middle to the triangle. A flat one
      // has no inside, so the normal stored at the triangle's first corner serves instead.
      const Vec3 outward = c.closed ? centre - b.center() : m->normals()[t[i]];
      EXPECT_GT(glm::dot(face, outward), 0.f) << "triangle " << i / 3 << " faces inwards";
    }
  }
  EXPECT_EQ(engine::make_primitive_mesh("teapot"), nullptr);
}

TEST(MeshPrimitives, BoxHullNormalsPointOutOfTheCorners) {
  auto box = engine::make_primitive_mesh("box");
  // The three faces meeting at a corner have separate vertices there, and the smoothed normals
  // must agree so that a hull pushed along them doesn't split. The box is centred on the origin,
  // so the direction to a corner is simply its normalised position, such as (0.5, 0.5, 0.5).
  const auto hull = box->smooth_normals();
  for (size_t i = 0; i < hull.size(); ++i)
    EXPECT_NEAR(glm::dot(hull[i], glm::normalize(box->vertices()[i])), 1.f, 1e-4f);
}

TEST(Mesh, ReplacedDataBumpsVersionAndCutsStaleRuns) {
  engine::Mesh m;
  const auto v0 = m.version();
  m.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.set_triangles({0, 1, 2});
  EXPECT_GT(m.version(), v0);
  // The mesh has three indices. The second run starts at index 3, right at the end, so it must
  // stay in the list with a count of 0 and not be dropped, which keeps the slot numbers in place.
  m.set_submeshes({{0, 3}, {3, 3}});
  const auto runs = m.submeshes();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].index_count, 3u);
  EXPECT_EQ(runs[1].index_count, 0u) << "a run past the end draws nothing";
}

class RenderAssets : public ::testing::Test {
 public:
  void SetUp() override {
    // The macro is joined to the path as a string literal, so the shipped assets are found
    // whatever directory the test runs from.
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    engine::install_render_assets(e);
  }
  // Returns the message of the AssetError, or an empty string if the text was accepted. An empty
  // string contains neither the file name nor the key, so wrongly accepted input fails in the
  // caller. Exceptions of other types are not caught here.
  std::string error_of(const std::string& json_text) {
    try {
      engine::parse_material(nlohmann::json::parse(json_text), "materials/test.json", e.assets());
    } catch (const engine::AssetError& err) {
      return err.what();
    }
    return "";
  }
  engine::Engine e;
};

TEST_F(RenderAssets, MaterialFileValuesAreRead) {
  auto m = engine::parse_material(nlohmann::json::parse(R"({
      "shader": "scanlines", "color": [1, 0.5, 0.25], "emission": [0.1, 0.2, 0.3],
      "texture": "kayu", "tiling": [2, 3], "transparent": true,
      "floats": {"_Strength": 0.9}, "ints": {"_Amount": 800}, "vectors": {"_FogColor": [1, 2, 3, 4]}})"),
                                  "test", e.assets());
  // Compares addresses: the material must point at the very shader that the asset store hands out
  // for this name, not at a copy.
  EXPECT_EQ(m->shader, &e.assets().get<engine::Shader>("scanlines"));
  // The file gives three numbers, and the missing alpha must come out as 1.
  EXPECT_EQ(m->color, engine::Color(1.f, 0.5f, 0.25f, 1.f));
  EXPECT_EQ(m->emission, Vec3(0.1f, 0.2f, 0.3f));
  ASSERT_NE(m->texture, nullptr);
  EXPECT_GT(m->texture->width, 0);
  EXPECT_EQ(m->tiling, engine::Vec2(2.f, 3.f));
  EXPECT_TRUE(m->transparent);
  EXPECT_FLOAT_EQ(m->get_float("_Strength"), 0.9f);
  EXPECT_EQ(m->get_int("_Amount"), 800);
  EXPECT_EQ(m->get_vector("_FogColor"), engine::Vec4(1, 2, 3, 4));
}

TEST_F(RenderAssets, MaterialErrorsNameFileAndKey) {
  // Each row pairs a faulty material with the text its error must contain. Nested entries are
  // named by their path, as in 'floats._X', and 1.5 must be refused as an int, not rounded. The
  // last row isn't an object, so there is no key to name.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"colour": [1, 1, 1]})", "'colour'"},
      {R"({"color": [1, 1]})", "'color'"},
      {R"({"color": "red"})", "'color'"},
      {R"({"shader": "no_such_shader"})", "'shader'"},
      {R"({"texture": "no_such_texture"})", "'texture'"},
      {R"({"floats": {"_X": "big"}})", "'floats._X'"},
      {R"({"ints": {"_Amount": 1.5}})", "'ints._Amount'"},
      {R"({"transparent": 1})", "'transparent'"},
      {R"([1, 2])", "JSON object"},
  };
  for (const auto& [text, key] : cases) {
    SCOPED_TRACE(text);
    const std::string err = error_of(text);
    EXPECT_NE(err.find("materials/test.json"), std::string::npos) << err;
    EXPECT_NE(err.find(key), std::string::npos) << err;
  }
}

TEST_F(RenderAssets, LoadersFindShippedFilesAndNameMissingOnes) {
  EXPECT_GT(e.assets().get<engine::Texture>("kayu").width, 0) << "from textures/";
  EXPECT_GT(e.assets().get<engine::Texture>("item_korek").width, 0) << "from sprites/";
  // This value comes from the shipped material file, so editing that file can break the test.
  EXPECT_EQ(e.assets().get<engine::Material>("scanlines").get_int("_Amount"), 800);
  EXPECT_EQ(e.assets().get<engine::Mesh>("box").vertices().size(), 24u);
  EXPECT_THROW(e.assets().get<engine::Texture>("tidak_ada"), engine::AssetError);
  EXPECT_THROW(e.assets().get<engine::Material>("tidak_ada"), engine::AssetError);
  EXPECT_THROW(e.assets().get<engine::Mesh>("tidak_ada"), engine::AssetError);
}

TEST_F(RenderAssets, EveryShippedMaterialLoads) {
  // Walks the folder, so a newly added material is covered without a change here. The file name
  // without its extension serves as the asset name.
  for (const auto& f : std::filesystem::directory_iterator(FD_SOURCE_DIR "/assets/materials")) {
    if (f.path().extension() != ".json") continue;
    SCOPED_TRACE(f.path().string());
    EXPECT_NO_THROW(e.assets().get<engine::Material>(f.path().stem().string()));
  }
}

}  // namespace

TEST(MeshPrimitives, BoxRowGivesOneSlotPerBoxInsideTheUnitBox) {
  // Each box in the row has its own submesh, so for n = 3 there are three runs of 36 indices. The
  // whole row must fit a width of 1 and still fill more than 0.9 of it.
  for (int n : {2, 3, 6}) {
    auto row = engine::make_primitive_mesh("box_row_" + std::to_string(n));
    ASSERT_NE(row, nullptr);
    const auto runs = row->submeshes();
    ASSERT_EQ(runs.size(), static_cast<size_t>(n));
    for (const auto& r : runs) EXPECT_EQ(r.index_count, 36u) << "six faces of two triangles";
    EXPECT_LE(row->bounds().size().x, 1.f);
    EXPECT_GT(row->bounds().size().x, 0.9f);
  }
  // A well-formed name with an unsupported count gives null, just as an unknown shape name does.
  EXPECT_EQ(engine::make_primitive_mesh("box_row_9"), nullptr);
  EXPECT_EQ(engine::make_primitive_mesh("box_row_1"), nullptr);
}
