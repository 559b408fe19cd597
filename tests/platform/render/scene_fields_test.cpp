// A scene file naming render components and assets loads headless.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "platform/render/render_settings.h"
#include "platform/render/virtual_camera.h"

namespace {

// Loads scene text held in the test into an engine with no window, then checks what the component
// fields turned into. Both tests prepare the engine in one order: component types, asset root,
// render assets, and only then the document, whose type and asset names need all three. The first
// follows names to live objects and values; the second expects loading to throw.
TEST(RenderSceneFields, ResolveWithoutAWindow) {
  engine::register_render_components(engine::component_registry());
  engine::Engine e;
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  engine::install_render_assets(e);
  const char* text = R"({"objects": [
    {"name": "settings", "components": [{"type": "SceneRenderSettings", "fog": true, "fog_density": 0.2}]},
    {"name": "Main Camera", "tag": "MainCamera",
     "components": [{"type": "Camera", "fov": 70, "depth_texture_mode": 1}]},
    {"name": "CameraTarget"},
    {"name": "PlayerFollowCamera",
     "components": [{"type": "VirtualCamera", "priority": 10, "follow": "CameraTarget", "shoulder_offset": [0, 0.3, 0]}]},
    {"name": "box_sakelar", "tag": "sakelar",
     "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["default", "unlit_white"]},
                    {"type": "Outline", "width": 0}]},
    {"name": "Point_Light_hijau", "components": [{"type": "Light", "color": [0, 1, 0, 1], "range": 4}]}
  ]})";
  // The two names after the text label the source; the JSON itself comes from the string, so no
  // fixture.json is read here.
  auto& scene = e.load_scene_document(engine::parse_scene_text(text, "fixture.json", "fixture"));
  auto* r = scene.find("box_sakelar")->get<engine::MeshRenderer>();
  // Stops the test here on a wrong count, since the next line indexes slot 1.
  ASSERT_EQ(r->materials.size(), 2u);
  // Compares addresses, so the renderer must share the library's own material; an equal copy would
  // fail.
  EXPECT_EQ(r->materials[1], &e.assets().get<engine::Material>("unlit_white"));
  EXPECT_EQ(engine::Camera::main(scene)->fov, 70.f);
  EXPECT_TRUE(engine::RenderSettings::of(scene)->fog);
  EXPECT_FLOAT_EQ(engine::RenderSettings::of(scene)->fog_density, 0.2f);
  // The JSON gives follow as a name, and loading must turn it into the pointer of the object that
  // find returns.
  EXPECT_EQ(scene.find("PlayerFollowCamera")->get<engine::VirtualCamera>()->follow, scene.find("CameraTarget"));
  e.step(1.f / 60);  // headless frames run with no renderer
}

TEST(RenderSceneFields, UnknownMeshNamesTheObject) {
  engine::register_render_components(engine::component_registry());
  engine::Engine e;
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  engine::install_render_assets(e);
  const char* text = R"({"objects": [{"name": "rak", "components": [{"type": "MeshRenderer", "mesh": "teapot"}]}]})";
  try {
    e.load_scene_document(engine::parse_scene_text(text, "fixture.json", "fixture"));
    // Reached only if loading did not throw. An exception other than SceneError is not caught
    // below and fails the test too.
    FAIL() << "loaded";
  } catch (const engine::SceneError& err) {
    // The message must hold both the object and the bad value, so a scene's author can find the
    // entry to correct.
    EXPECT_NE(std::string(err.what()).find("rak"), std::string::npos) << err.what();
    EXPECT_NE(std::string(err.what()).find("teapot"), std::string::npos) << err.what();
  }
}

}  // namespace
