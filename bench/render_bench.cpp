// Frame cost of the renderer at 1280x720: a warehouse-sized scene of about 300
// boxes, 8 point lights, scene fog and every full-screen effect, against a
// frame that only clears and swaps. Run under xvfb-run for a display; the
// target is a median frame of at most 16 ms under Mesa's llvmpipe.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "effects/Brightness.h"
#include "effects/Fog.h"
#include "effects/RGBShiftEffect.h"
#include "effects/ScanlinesEffect.h"
#include "effects/sc_psx_shader.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_process.h"
#include "platform/render/register.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace {

// One engine with a hidden window, living as long as one benchmark function. open() must return
// true before frame() or build_warehouse() is used, because renderer and camera stay null until
// then.
struct Rig {
  engine::Engine e;
  engine::Renderer* renderer = nullptr;
  engine::Camera* camera = nullptr;

  bool open(benchmark::State& state) {
    engine::register_render_components(engine::component_registry());
    e.assets().set_root(FD_SOURCE_DIR "/assets");
    try {
      engine::WindowOptions o;
      o.hidden = true;
      // With vsync on, each swap would wait for the display, and the figures would show its
      // refresh interval instead of the drawing cost.
      o.vsync = false;
      renderer = &engine::install_renderer(e, o);
    } catch (const std::exception& err) {
      // SkipWithError only marks the run as failed and does not leave the function, so the false
      // result tells the caller to return before its timed loop.
      state.SkipWithError(err.what());
      return false;
    }
    auto& scene = e.load_empty_scene("bench");
    auto& cam = scene.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 1.65f, -12});
    cam.transform().set_euler_angles({8, 0, 0});
    camera = &cam.add<engine::Camera>();
    return true;
  }
  void frame() {
    e.step(1.f / 60.f);
    glFinish();  // count the drawing, not just its queueing
  }
};

// Fills the scene that open() loaded and hangs the effects on its camera, so it needs an opened
// Rig.
void build_warehouse(Rig& r) {
  auto& scene = *r.e.scene();
  auto& assets = r.e.assets();
  auto& box_mesh = assets.get<engine::Mesh>("box");
  const char* textures[] = {"kardus", "besi_karat", "kayu", "lantai_beton"};
  std::vector<engine::Material*> mats;
  for (const char* t : textures) {
    auto m = std::make_unique<engine::Material>();
    m->name = std::string("bench_") + t;
    m->texture = &assets.get<engine::Texture>(t);
    // The asset store takes ownership here; mats keeps plain pointers for the renderers below.
    mats.push_back(&assets.add(std::move(m)));
  }
  for (int i = 0; i < 300; ++i) {
    auto& o = scene.create_object("box");
    // Integer division makes 15 rows of 20: box 0 stands at x = -16, z = 0 and box 299 (column 19,
    // row 14) at x = 14.4, z = 28.
    const float x = static_cast<float>(i % 20) * 1.6f - 16.f, z = static_cast<float>(i / 20) * 2.f;
    o.transform().set_position({x, 0.5f + static_cast<float>(i % 3) * 0.4f, z});
    o.transform().set_local_scale({1.2f, 1.f + static_cast<float>(i % 4) * 0.5f, 1.2f});
    auto& mr = o.add<engine::MeshRenderer>();
    mr.mesh = &box_mesh;
    // With four materials this index repeats in step with the i % 4 height above, so each texture
    // goes with one height: kardus with 1, lantai_beton with 2.5.
    mr.materials = {mats[static_cast<size_t>(i) % mats.size()]};
  }
  auto& floor = scene.create_object("floor");
  floor.transform().set_local_scale({8, 1, 8});
  floor.transform().set_position({0, 0, 15});
  auto& fr = floor.add<engine::MeshRenderer>();
  fr.mesh = &assets.get<engine::Mesh>("plane");
  fr.materials = {mats[3]};
  for (int i = 0; i < 8; ++i) {
    auto& l = scene.create_object("light");
    // Two rows of four: light 0 is at x = -12, z = 2 and light 7 at x = 12, z = 16.
    l.transform().set_position({static_cast<float>(i % 4) * 8.f - 12.f, 3.f, static_cast<float>(i / 4) * 14.f + 2.f});
    auto& light = l.add<engine::Light>();
    light.range = 12.f;
    light.color = engine::Color(1.f, 0.9f, 0.7f, 1.f);
  }
  auto* rs = engine::RenderSettings::of(scene);
  // This is a scene setting, not a camera component, so it stays on in BM_WarehouseNoEffects too.
  rs->fog = true;

  auto& cam = r.camera->object();
  auto& fog = cam.add<game::Fog>();
  fog.fogShader = &assets.get<engine::Shader>("fog");
  fog.fogColor = engine::Color(0.5f, 0.55f, 0.6f, 1.f);
  fog.fogDensity = 0.03f;
  // Called by hand after the fields are filled, so that awake() runs with the shader, colour and
  // density in place.
  fog.awake();
  auto& shift = cam.add<game::RGBShiftEffect>();
  shift.material = &assets.get<engine::Material>("rgb_shift");
  shift.on = true;
  auto& lines = cam.add<game::ScanlinesEffect>();
  lines.material = &assets.get<engine::Material>("scanlines");
  lines.on = true;
  cam.add<game::sc_psx_shader>().material = &assets.get<engine::Material>("psx");
  auto& layer = cam.add<engine::PostProcessLayer>();
  layer.profile = &assets.get<engine::PostProcessProfile>("bench");
  layer.profile->auto_exposure.compensation = 1.2f;
}

void BM_ClearAndSwap(benchmark::State& state) {
  Rig r;
  if (!r.open(state)) return;
  // Ten untimed frames take one-off work, such as first uploads, out of the measurement.
  for (int i = 0; i < 10; ++i) r.frame();
  for (auto _ : state) r.frame();
}

void BM_WarehouseAllEffects(benchmark::State& state) {
  Rig r;
  if (!r.open(state)) return;
  build_warehouse(r);
  for (int i = 0; i < 10; ++i) r.frame();
  for (auto _ : state) r.frame();
  // Read once after the timed loop, so the counters are not averaged over the iterations.
  state.counters["draw_calls"] = r.renderer->stats().draw_calls;
  state.counters["effects"] = r.renderer->stats().effects;
}

// The same scene without its effects, to see what the effect chain costs.
void BM_WarehouseNoEffects(benchmark::State& state) {
  Rig r;
  if (!r.open(state)) return;
  build_warehouse(r);
  // The full scene is built first and the effects switched off afterwards, so geometry, lights and
  // materials match the run with effects. The cast leaves components that are not image effects,
  // such as the camera, enabled.
  for (const auto& c : r.camera->object().components())
    if (auto* fx = dynamic_cast<engine::ImageEffect*>(c.get())) fx->set_enabled(false);
  for (int i = 0; i < 10; ++i) r.frame();
  for (auto _ : state) r.frame();
}

// The same scene with shadows: two spot lights and the nearest point light cast them.
void BM_WarehouseShadows(benchmark::State& state) {
  Rig r;
  if (!r.open(state)) return;
  build_warehouse(r);
  int spots = 0;
  for (engine::Light* l : r.e.scene()->find_components<engine::Light>()) {
    // All eight lights ask for shadows; which of them get a map is left to the renderer.
    l->shadows = true;
    if (spots < 2) {
      l->type = engine::LightType::spot;
      l->spot_angle = 100.f;
      // A spot has a direction, unlike a point light, so the 90 degree pitch turns it from level
      // to vertical.
      l->object().transform().set_euler_angles({90, 0, 0});
      ++spots;
    }
  }
  for (int i = 0; i < 10; ++i) r.frame();
  for (auto _ : state) r.frame();
  state.counters["draw_calls"] = r.renderer->stats().draw_calls;
}

// Real time is used because drawing done on other threads would not show in this thread's CPU
// time. Each of the five repetitions calls the function again with a new Rig, and the reported
// median is taken over those five averages.
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WarehouseNoEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WarehouseAllEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WarehouseShadows)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
