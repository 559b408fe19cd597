// UI drawing cost: 500 glyphs of label text per frame should stay under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace {

// Ten labels of fifty letters each (no spaces counted as glyphs): 500 glyph quads.
struct TextScene {
  engine::Engine e;
  std::vector<engine::Label*> labels;
  TextScene() {
    engine::register_ui_components(engine::component_registry());
    e.services().add(std::make_unique<engine::Input>());
    engine::install_ui(e);
    auto& s = e.load_empty_scene();
    auto& canvas = s.create_object("canvas");
    canvas.add<engine::Canvas>();
    for (int i = 0; i < 10; ++i) {
      auto& o = s.create_object("label" + std::to_string(i), &canvas);
      auto& r = o.add<engine::UiRect>();
      r.size_delta = {1200, 60};
      r.anchored_position = {0, -300.f + 60.f * i};
      auto& l = o.add<engine::Label>();
      l.text = "Kadavirmalarıŋ şöçüğ Indonesianandenglishtextsabcdef";  // 50 letters
      l.font_size = 24;
      labels.push_back(&l);
    }
    e.step(1 / 60.f);
  }
  engine::UiSystem& ui() { return *e.scene()->system<engine::UiSystem>(); }
};

void BM_Draw500CachedGlyphs(benchmark::State& state) {
  TextScene t;
  engine::OverlayList list;
  for (auto _ : state) {
    list.clear();
    t.ui().draw_overlay(list);
    benchmark::DoNotOptimize(list.quads.data());
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_Draw500CachedGlyphs)->Unit(benchmark::kMicrosecond);

// Every label's text changes every frame (a typing dialogue is one label, so
// this is far worse than the game ever does).
void BM_Draw500ChangingGlyphs(benchmark::State& state) {
  TextScene t;
  engine::OverlayList list;
  int n = 0;
  for (auto _ : state) {
    for (auto* l : t.labels) l->text[0] = static_cast<char>('A' + (n++ % 26));
    list.clear();
    t.ui().draw_overlay(list);
    benchmark::DoNotOptimize(list.quads.data());
  }
}
BENCHMARK(BM_Draw500ChangingGlyphs)->Unit(benchmark::kMicrosecond);

// A whole frame of the UI: layout, pointer routing and button states.
void BM_UiBeginFrame(benchmark::State& state) {
  TextScene t;
  for (auto _ : state) t.ui().begin_frame();
}
BENCHMARK(BM_UiBeginFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
