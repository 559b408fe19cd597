// A small windowed engine for drawing tests: a hidden 160 x 120 window, the
// shipped shaders, and helpers to build a scene and read pixels back. Tests
// that cannot get a GL context skip and say why.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace test {

// Channels are ints rather than bytes so that near() can subtract them and get a negative
// difference.
struct Rgb {
  int r, g, b;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The asset store takes ownership and the returned reference points into it, so tests may go on
// changing the material between frames. A shader other than "lit" is looked up by name, which
// needs SetUp to have installed the render assets.
inline engine::Material& make_material(engine::Engine& e, const std::string& name, engine::Color color,
                                       engine::Vec3 emission = engine::Vec3(0.f), const std::string& shader = "lit") {
  auto m = std::make_unique<engine::Material>();
  m->name = name;
  m->color = color;
  m->emission = emission;
  if (shader != "lit") m->shader = &e.assets().get<engine::Shader>(shader);
  return e.assets().add(std::move(m));
}

class RenderTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 160, kHeight = 120;

  void SetUp() override {
    engine::register_render_components(engine::component_registry());
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    engine::install_render_assets(e);
    try {
      engine::WindowOptions o;
      o.width = kWidth;
      o.height = kHeight;
      o.hidden = true;
      o.vsync = false;
      o.resizable = false;
      renderer = &engine::install_renderer(e, o);
      // frame() reads the picture back after the step has finished, so the renderer is told to
      // keep it.
      renderer->keep_frame = true;
    } catch (const std::exception& err) {
      // Skipping returns from SetUp with scene and camera still null; the test body is then not
      // run, so nothing uses them.
      GTEST_SKIP() << "no GL 3.3 context for drawing tests (run under xvfb-run): " << err.what();
    }
    scene = &e.load_empty_scene("render_test");
    auto& cam_obj = scene->create_object("camera");
    cam_obj.set_tag("MainCamera");
    camera = &cam_obj.add<engine::Camera>();
    camera->clear_color = engine::Color(0.f, 0.f, 0.f, 1.f);
  }

  // A primitive at `pos` drawn with `material`.
  engine::MeshRenderer& add_shape(const std::string& mesh, engine::Vec3 pos, engine::Material& material,
                                  engine::Vec3 scale = engine::Vec3(1.f)) {
    // The suffix is the number of objects in the scene at that moment, which tells apart shapes
    // added one after another.
    auto& o = scene->create_object(mesh + "_" + std::to_string(scene->objects().size()));
    o.transform().set_position(pos);
    o.transform().set_local_scale(scale);
    auto& r = o.add<engine::MeshRenderer>();
    r.mesh = &e.assets().get<engine::Mesh>(mesh);
    r.materials = {&material};
    return r;
  }

  // Runs one step and takes a snapshot. at() and centre() read that snapshot, so a change to the
  // scene shows in them only after another call.
  void frame() {
    e.step(1.f / 60.f);
    pixels = renderer->read_frame();
  }
  // (x, y) from the top-left of the window.
  Rgb at(int x, int y) const {
    // Rows run from the top with four bytes a pixel: (5, 5) starts at (5 * 160 + 5) * 4 = 3220.
    // Alpha is not returned. A frame must have been read first, and x and y must lie inside the
    // window.
    const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  Rgb centre() const { return at(kWidth / 2, kHeight / 2); }

  engine::Engine e;
  engine::Renderer* renderer = nullptr;
  engine::Scene* scene = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<uint8_t> pixels;
};

// Each channel is judged alone: {12, 0, 243} is near {0, 0, 255}, but {13, 0, 255} is not.
inline bool near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace test
