// What a player feels, in a real window (run under xvfb-run for a display):
//
//   bench_window frames W H   the desktop game scene from its fixed starting
//                             view, and a bare clear-and-swap, both in a W x H
//                             window: median and 95th-percentile frame time
//                             and the game thread's CPU time per frame (ms),
//                             printed as one JSON line; then the same scene
//                             with every lamp's shadow switch on (the maps
//                             go to the nearest ones, as in play), and how
//                             long the scene took to load in the window;
//                             with X Y Z YAW, from where the player stands
//                             there instead (a viewpoint's place and turn)
//   bench_window bare-window  opens a window with a GL context, clears and
//                             shows one frame, and exits: the reference for
//                             the game's cold start and windowed memory
//
// Each frame is timed to glFinish after the swap, so it counts the drawing
// and not just its queueing. Game frames step a fixed 1/60 s from a fixed
// seed, so every run looks at the same picture.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/modules.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/store/store.h"
#include "progress/progress_keys.h"

namespace {

constexpr int kWarmFrames = 150;  // past the scene's first frames (nav mesh, first uploads)
constexpr int kFrames = 300;

struct Figures {
  double median = 0, p95 = 0, cpu = 0;
};

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Figures measure(const std::function<void()>& frame) {
  for (int i = 0; i < kWarmFrames; ++i) frame();
  std::vector<double> walls;
  walls.reserve(kFrames);
  const double cpu_start = thread_cpu_seconds();
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    glFinish();
    walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Figures f;
  f.cpu = (thread_cpu_seconds() - cpu_start) * 1000.0 / kFrames;
  std::sort(walls.begin(), walls.end());
  f.median = walls[walls.size() / 2];
  f.p95 = walls[static_cast<size_t>(static_cast<double>(walls.size()) * 0.95)];
  return f;
}

engine::WindowOptions window_options(int width, int height) {
  engine::WindowOptions o;
  o.width = width;
  o.height = height;
  o.vsync = false;
  o.resizable = false;
  return o;
}

Figures clear_and_swap(int width, int height) {
  engine::Window window(window_options(width, height));
  return measure([&] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    window.swap();
  });
}

struct GameFigures {
  Figures frame;
  int draw_calls = 0;
  long long indices = 0;
  double load_ms = 0;  // the scene with its models, mips, programs and merged pieces
};

GameFigures game_scene(int width, int height, bool shadows, const std::vector<float>& at) {
  app::register_all_components();
  engine::Engine e;
  auto store = engine::Store::open_memory();
  e.assets().set_root(FD_SOURCE_DIR "/assets");
  e.set_scene_folder(FD_SOURCE_DIR "/assets/scenes");
  e.set_store(store.get());
  e.random().reseed(1);
  game::progress::create_on_first_run(*store);
  e.edition = engine::Edition::desktop;
  e.headless = false;
  app::Options o;
  app::install_services(e, o, true, window_options(width, height));
  const auto load_start = std::chrono::steady_clock::now();
  e.load_scene_now("scene_gamePC");
  const double load_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - load_start).count();
  if (at.size() == 4)
    if (engine::GameObject* player = e.scene()->find_with_tag("Player")) {
      for (int i = 0; i < 60; ++i) e.step(1.f / 60.f);  // past the story's first placing of the player
      player->transform().set_position({at[0], at[1], at[2]});
      player->transform().set_euler_angles({0.f, at[3], 0.f});
    }
  if (shadows)
    for (engine::Light* l : e.scene()->find_components<engine::Light>()) l->shadows = true;
  GameFigures out;
  out.load_ms = load_ms;
  out.frame = measure([&] { e.step(1.f / 60.f); });
  out.draw_calls = e.service<engine::Renderer>()->stats().draw_calls;
  out.indices = e.service<engine::Renderer>()->stats().indices;
  return out;
}

int bare_window() {
  engine::Window window(window_options(1280, 720));
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  window.swap();
  glFinish();
  return 0;
}

void print(const char* name, const Figures& f) {
  std::printf("\"%s\": {\"median\": %.3f, \"p95\": %.3f, \"cpu\": %.3f}", name, f.median, f.p95, f.cpu);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 2 && std::strcmp(argv[1], "bare-window") == 0) return bare_window();
    if ((argc == 4 || argc == 8) && std::strcmp(argv[1], "frames") == 0) {
      const int w = std::stoi(argv[2]), h = std::stoi(argv[3]);
      std::vector<float> at;
      for (int i = 4; i < argc; ++i) at.push_back(std::stof(argv[i]));
      const Figures clear = clear_and_swap(w, h);
      const GameFigures game = game_scene(w, h, false, at);
      const GameFigures shadowed = game_scene(w, h, true, at);
      std::printf("{");
      print("clear", clear);
      std::printf(", ");
      print("game", game.frame);
      std::printf(", ");
      print("shadows", shadowed.frame);
      std::printf(", \"draw_calls\": %d, \"indices\": %lld, \"shadow_draw_calls\": %d, \"load_ms\": %.3f}\n",
                  game.draw_calls, game.indices, shadowed.draw_calls, game.load_ms);
      return 0;
    }
  } catch (const std::exception& err) {
    std::fprintf(stderr, "bench_window: %s\n", err.what());
    return 1;
  }
  std::fprintf(stderr, "usage: bench_window frames WIDTH HEIGHT [X Y Z YAW] | bare-window\n");
  return 2;
}
