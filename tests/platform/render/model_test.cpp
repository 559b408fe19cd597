// Models from glTF binary files, without a GL context: hierarchy, materials,
// skins, clips, scene objects for nodes, and faulty files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/animation_clip.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/register.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/model_instance.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "platform/render/skinned_mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "support/gltf_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Quat;
using engine::Vec3;
using engine::Vec4;

// Compares axis by axis without stopping the test, so a failure can report several axes at once.
// The reported line is in here, not at the caller.
void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Each test gets its own asset root in the temp directory, holding the fixture arm as
// models/arm.glb, and an engine that loads from it. Tests fetch the model by name, or first write
// a damaged variant with write_broken() and read the loader's complaint through load_error().
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's files.
    root = fs::temp_directory_path() / ("fd-model-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "models");
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a missing
    // model.
    ASSERT_TRUE(test::fixture_arm().write((root / "models" / "arm.glb").string()));
    engine::register_render_components(engine::component_registry());
    e.assets().set_root(root.string());
    engine::install_render_assets(e);
  }
  void TearDown() override { fs::remove_all(root); }

  // Writes a broken copy of the arm as models/<name>.glb.
  template <class Breaker>
  void write_broken(const std::string& name, Breaker&& breaker) {
    // Built anew on each call, so one breaker's damage does not carry over into the next file. A
    // failed assert leaves only this helper, not the calling test.
    test::GltfBuilder b = test::fixture_arm();
    breaker(b.m);
    ASSERT_TRUE(b.write((root / "models" / (name + ".glb")).string()));
  }

  std::string load_error(const std::string& name) {
    try {
      // The model itself is dropped; what matters is whether loading throws. An empty result means
      // that it loaded, and an exception of another type passes through and fails the test.
      e.assets().get<engine::Model>(name);
    } catch (const engine::AssetError& err) {
      return err.what();
    }
    return "";
  }

  fs::path root;
  engine::Engine e;
};

TEST_F(ModelTest, HierarchyComesInMirroredIntoOurAxes) {
  const auto& m = e.assets().get<engine::Model>("arm");
  ASSERT_EQ(m.nodes.size(), 4u);
  EXPECT_EQ(m.node_path(m.find_node("lower")), "Armature/upper/lower");
  // The mesh node stands beside the armature, not under it, so its path is just its name.
  EXPECT_EQ(m.node_path(m.find_node("body")), "body");
  // glTF +x is our -x.
  expect_near(m.nodes[static_cast<size_t>(m.find_node("Armature"))].pose.translation, Vec3(-1.f, 0.f, 0.f));
  // Local to its parent, and along y, which the mirroring of x leaves alone.
  expect_near(m.nodes[static_cast<size_t>(m.find_node("lower"))].pose.translation, Vec3(0.f, 1.f, 0.f));
}

TEST_F(ModelTest, PrimitivesBecomeRunsWithTheirMaterials) {
  const auto& m = e.assets().get<engine::Model>("arm");
  const engine::ModelMesh* mesh = m.find_mesh("arm_mesh");
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->mesh->submeshes().size(), 2u);
  // Two primitives of three corners each share one vertex array; the submeshes tell them apart.
  EXPECT_EQ(mesh->mesh->vertices().size(), 6u);
  ASSERT_EQ(mesh->materials.size(), 2u);
  // Materials go by submesh: entry 0 belongs to the first primitive, entry 1 to the second.
  const engine::Material& skin = *mesh->materials[0];
  ASSERT_NE(skin.texture, nullptr);
  EXPECT_EQ(skin.texture->width, 2);
  // Four bytes a pixel: 4 * 1 skips the first pixel and + 1 picks green, so this is byte 5.
  EXPECT_EQ(skin.texture->rgba[4 * 1 + 1], 255);  // second pixel green
  EXPECT_FLOAT_EQ(skin.emission.x, 0.5f);
  EXPECT_FALSE(skin.transparent);
  const engine::Material& glass = *mesh->materials[1];
  EXPECT_TRUE(glass.transparent);
  EXPECT_FLOAT_EQ(glass.color.a, 0.5f);
  // The triangle still faces its normal after the mirror (our winding rule).
  const auto& v = mesh->mesh->vertices();
  const auto& t = mesh->mesh->triangles();
  // Mirroring one axis reverses a triangle's winding. If the loader did not swap the corners to
  // match, this cross product would point against the stored normal and the dot product would be
  // negative.
  const Vec3 face = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
  EXPECT_GT(glm::dot(face, mesh->mesh->normals()[t[0]]), 0.f);
}

TEST_F(ModelTest, ANearestSamplerMarksThePictureAsPixelArt) {
  EXPECT_TRUE(e.assets().get<engine::Model>("arm").textures[0]->smooth);
  write_broken("arm_pixels", [](tinygltf::Model& g) {
    tinygltf::Sampler s;
    // Only the magnifying filter is set, so this alone has to turn smoothing off.
    s.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
    g.samplers.push_back(s);
    // Textures name their sampler by index, and 0 is the one just pushed only while the fixture
    // has no samplers of its own.
    g.textures[0].sampler = 0;
  });
  EXPECT_FALSE(e.assets().get<engine::Model>("arm_pixels").textures[0]->smooth);
}

// Runs that draw nothing read a model's pictures for their size only.
TEST_F(ModelTest, UnseenPicturesKeepTheirSizeAndMaterialButNoPixels) {
  const engine::Model& drawn = e.assets().get<engine::Model>("arm");
  // A second engine has its own assets, so the same file can be held with and without pixels and
  // compared.
  engine::Engine headless;
  headless.assets().set_root(root.string());
  // Set before the model is fetched, since it changes how its pictures are read.
  headless.assets().pictures_unseen = true;
  engine::install_render_assets(headless);
  const engine::Model& unseen = headless.assets().get<engine::Model>("arm");
  ASSERT_EQ(unseen.textures.size(), drawn.textures.size());
  ASSERT_FALSE(drawn.textures.empty());
  const engine::Texture& picture = *unseen.textures[0];
  EXPECT_EQ(picture.width, drawn.textures[0]->width);
  EXPECT_EQ(picture.height, drawn.textures[0]->height);
  EXPECT_GT(picture.width, 0);
  EXPECT_TRUE(picture.rgba.empty());
  EXPECT_FALSE(drawn.textures[0]->rgba.empty());
  // The material still points at the empty texture, so code that asks whether a material has a
  // picture gets the same answer either way.
  EXPECT_EQ(unseen.materials[0]->texture, &picture);
}

TEST_F(ModelTest, SkinWeightsAndInverseBinds) {
  const auto& m = e.assets().get<engine::Model>("arm");
  ASSERT_EQ(m.skins.size(), 1u);
  const engine::ModelSkin& skin = m.skins[0];
  ASSERT_EQ(skin.joints.size(), 2u);
  // A skin lists its joints as node indices, while vertices refer to places in that list. Joint 1
  // of a vertex therefore means lower, whatever index that node has.
  EXPECT_EQ(m.nodes[static_cast<size_t>(skin.joints[1])].name, "lower");
  // Mirrored: the bind pose of lower sits at (-1, 1, 0), so its inverse moves it back to 0.
  expect_near(Vec3(skin.inverse_bind[1] * Vec4(-1.f, 1.f, 0.f, 1.f)), Vec3(0.f));
  // The model holds its meshes by the base type. The cast gives null if the loader made a plain
  // mesh and lost the weights.
  const auto* mesh = dynamic_cast<const engine::SkinnedMesh*>(m.find_mesh("arm_mesh")->mesh.get());
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->weights.size(), 6u);
  EXPECT_FLOAT_EQ(mesh->weights[0].x, 1.f);  // 2 evened out to 1
  // Vertices 0 to 2 belong to the first primitive, so 3 is the first corner of the second.
  EXPECT_EQ(mesh->joints[3].x, 1);           // the second primitive follows lower
}

TEST_F(ModelTest, ClipValuesAtChosenTimes) {
  const auto& wave = e.assets().get<engine::AnimationClip>("arm/wave");
  EXPECT_FLOAT_EQ(wave.duration, 1.f);
  ASSERT_EQ(wave.channels.size(), 2u);
  const engine::ClipChannel& turn = wave.channels[0];
  // The path starts below the object that the clip is applied to, which is why the same clip fits
  // any holder of this model.
  EXPECT_EQ(turn.path, "Armature/upper/lower");
  // Halfway through the linear turn: 45 degrees, about -z in our mirrored axes.
  const Quat half = engine::as_quat(turn.sample(0.5f));
  EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.f, 0.01f);
  expect_near(glm::axis(half), Vec3(0.f, 0.f, -1.f));
  const engine::ClipChannel& step = wave.channels[1];
  EXPECT_EQ(step.interpolation, engine::ClipInterpolation::step);
  // A step channel keeps the old value right up to its next key: still 0 at 0.49 s, and 2 from 0.5
  // s on, with nothing in between.
  expect_near(Vec3(step.sample(0.49f)), Vec3(0.f));
  expect_near(Vec3(step.sample(0.5f)), Vec3(0.f, 2.f, 0.f));
  // Far past the clip's one second the last value holds; sampling does not wrap round.
  expect_near(Vec3(step.sample(9.f)), Vec3(0.f, 2.f, 0.f));
  const auto& grow = e.assets().get<engine::AnimationClip>("arm/grow");
  expect_near(Vec3(grow.channels[0].sample(1.f)), Vec3(1.5f));
}

TEST_F(ModelTest, SceneObjectGetsNodesRenderersAndBonesThatMoveWithAClip) {
  // The three objects cover a built model, a model's mesh used without an instance, and a null
  // model, which must load without an error.
  auto doc = engine::parse_scene_text(R"({"objects": [
      {"name": "arm_holder", "components": [{"type": "ModelInstance", "model": "arm"}]},
      {"name": "pointer", "components": [{"type": "MeshRenderer", "mesh": "arm/arm_mesh"}]},
      {"name": "watcher", "components": [{"type": "ModelInstance", "model": null}]}
    ]})", "inline.json", "inline");
  engine::Scene& s = e.load_scene_document(doc);
  engine::GameObject* holder = s.find("arm_holder");
  auto* instance = holder->get<engine::ModelInstance>();
  ASSERT_EQ(instance->nodes().size(), 4u);
  engine::GameObject* lower = instance->find_node("lower");
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(holder->find_child("Armature/upper/lower"), lower);
  // In world space: the armature's (-1, 0, 0) plus lower's own (0, 1, 0), with the holder at the
  // origin.
  expect_near(lower->transform().position(), Vec3(-1.f, 1.f, 0.f));

  auto* skinned = holder->find_child("body")->get<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);
  ASSERT_EQ(skinned->bones.size(), 2u);
  // Bones must keep the order of the skin's joints, because the vertices pick them by that index.
  EXPECT_EQ(skinned->bones[1], lower);
  EXPECT_EQ(skinned->materials.size(), 2u);
  // At the bind pose every joint matrix is the identity.
  std::vector<engine::Mat4> joints;
  skinned->joint_matrices(joints);
  // A point half a unit above lower's origin comes back unmoved, as a joint matrix undoes the bind
  // pose and then applies the current one.
  expect_near(Vec3(joints[1] * Vec4(-1.f, 1.5f, 0.f, 1.f)), Vec3(-1.f, 1.5f, 0.f));

  const auto& wave = e.assets().get<engine::AnimationClip>("arm/wave");
  // 0.75 s is past the step key at 0.5 s, so upper has moved up by its full 2 and lower goes from
  // height 1 to 3.
  wave.apply(*holder, 0.75f);
  // upper stepped up by 2; lower rides along.
  expect_near(lower->transform().position(), Vec3(-1.f, 3.f, 0.f));
  // The matrices are a snapshot of the bones, so they have to be asked for again after the clip
  // has moved them.
  skinned->joint_matrices(joints);
  expect_near(Vec3(joints[0] * Vec4(-1.f, 0.f, 0.f, 1.f)), Vec3(-1.f, 2.f, 0.f));

  // A model mesh by name, for plain renderers and colliders.
  EXPECT_EQ(s.find("pointer")->get<engine::MeshRenderer>()->mesh->triangles().size(), 6u);
}

TEST_F(ModelTest, SceneFieldsMayNameTheBuiltNodes) {
  // SetUp registers only the render components, and the scene below also uses HeadAim.
  engine::register_anim_components(engine::component_registry());
  // The aim is listed before the model whose bone it names.
  auto doc = engine::parse_scene_text(R"({"objects": [
      {"name": "eyes", "components": [{"type": "HeadAim", "target": "lower", "constrained": "holder/Armature/upper"}]},
      {"name": "holder", "components": [{"type": "ModelInstance", "model": "arm"}]}
    ]})", "inline.json", "inline");
  // The bones exist only once the holder has built its nodes, so the aim's fields cannot be
  // settled while its own object is being read. One is given as a bare name, the other as a path
  // from a scene object.
  engine::Scene& s = e.load_scene_document(doc);
  auto* aim = s.find("eyes")->get<engine::HeadAim>();
  EXPECT_EQ(aim->target, s.find("holder")->get<engine::ModelInstance>()->find_node("lower"));
  EXPECT_EQ(aim->constrained->name(), "upper");
}

TEST_F(ModelTest, FaultyFilesNameFileNodeAndField) {
  // The streamed call runs only if the check fails, and loads once more to show the message.
  EXPECT_NE(load_error("nothing_here").find("models/nothing_here.glb"), std::string::npos) << load_error("nothing_here");
  {
    // The inner scope closes the stream, so the text is on disk before the load.
    std::ofstream junk(root / "models" / "junk.glb");
    junk << "not a model";
  }
  EXPECT_NE(load_error("junk").find("junk.glb"), std::string::npos);

  struct Case {
    const char* name;
    void (*breaker)(tinygltf::Model&);
    std::vector<std::string> words;
  };
  // The faults differ in kind. Child 40 points outside the four nodes and DITHER is no glTF alpha
  // mode, but cubic splines and a second set of joints are valid glTF that this loader refuses.
  // Each message must name the place and the field.
  const Case cases[] = {
      {"bad_child", [](tinygltf::Model& m) { m.nodes[1].children.push_back(40); },
       {"bad_child.glb", "node 1 ('upper')", "field 'children'"}},
      {"bad_mesh", [](tinygltf::Model& m) { m.nodes[3].mesh = 7; }, {"node 3 ('body')", "field 'mesh'"}},
      {"cubic", [](tinygltf::Model& m) { m.animations[0].samplers[0].interpolation = "CUBICSPLINE"; },
       {"animation 0 ('wave')", "field 'interpolation'"}},
      {"eight_weights",
       [](tinygltf::Model& m) {
         auto& p = m.meshes[0].primitives[1];
         // Reuses the accessor of the first set, so the data is sound and only the presence of a
         // second set is at fault.
         p.attributes["JOINTS_1"] = p.attributes["JOINTS_0"];
       },
       {"mesh 0 ('arm_mesh') primitive 1", "field 'JOINTS_1'"}},
      {"alpha", [](tinygltf::Model& m) { m.materials[1].alphaMode = "DITHER"; }, {"material 1 ('glass')", "field 'alphaMode'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own file name, so no case can be answered by a model loaded for another.
    write_broken(c.name, c.breaker);
    const std::string error = load_error(c.name);
    ASSERT_FALSE(error.empty());
    for (const std::string& w : c.words) EXPECT_NE(error.find(w), std::string::npos) << error;
  }
  // In a scene, the usual file / object / component / field prefix comes first.
  auto doc = engine::parse_scene_text(
      R"({"objects": [{"name": "m", "components": [{"type": "ModelInstance", "model": "bad_mesh"}]}]})", "level.json", "x");
  // Relies on bad_mesh.glb, which the loop above left on disk.
  try {
    e.load_scene_document(doc);
    FAIL() << "loaded a broken model";
  } catch (const engine::SceneError& err) {
    // The scene error must carry both parts: where in the scene the model was named, and the
    // loader's own message about the node's mesh field.
    const std::string what = err.what();
    EXPECT_NE(what.find("level.json: object 'm': component 'ModelInstance': field 'model'"), std::string::npos) << what;
    EXPECT_NE(what.find("field 'mesh'"), std::string::npos) << what;
  }
}

}  // namespace
