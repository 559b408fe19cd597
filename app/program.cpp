#include "app/program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/asset_folder.h"
#include "app/bot/playtest_bot.h"
#include "app/modules.h"
#include "app/options.h"
#include "app/script_driver.h"
#include "app/steering.h"
#include "platform/core/component_table.h"
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/input/script.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"

namespace app {

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailedRun = 3;  // an expectation failed or the bot could not finish

bool display_available() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::string first_scene(const Options& o) {
  if (o.scene) return *o.scene;
  return o.edition == "touch" ? "splash_screen" : "splash_screen_PC";
}

std::unique_ptr<engine::Store> open_store(const Options& o, engine::Engine& e) {
  // The bot starts a new game: it plays on a store of its own unless one is named.
  const bool in_memory = o.memory_store || (o.autoplay && !o.store_path);
  auto store = in_memory ? engine::Store::open_memory()
                              : engine::Store::open_file(o.store_path.value_or(default_store_path()));
  if (const auto& msg = store->recovery_message()) {
    std::cerr << "first-day: " << *msg << "\n";
    e.log(*msg);
  }
  store->set_observer([&e](const engine::StoreEvent& ev) {
    if (ev.kind == engine::StoreEvent::Kind::delete_all) e.transcript().emit("store", "(every key deleted)");
    else e.transcript().emit("store", ev.key + "=" + ev.value);
  });
  return store;
}

// Runs frames until the game quits, the time is up or the script has failed.
void run_loop(engine::Engine& e, const Options& o, bool windowed, engine::ScriptRunner* script) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  std::vector<ScreenshotRequest> shots = o.screenshots;
  while (!e.quit_requested()) {
    if (auto* renderer = e.service<engine::Renderer>())
      std::erase_if(shots, [&](const ScreenshotRequest& s) {
        if (e.time().unscaled_time + 1e-9 < s.seconds) return false;
        renderer->request_screenshot(s.path);
        return true;
      });
    if (o.max_seconds && e.time().unscaled_time >= *o.max_seconds) break;
    if (script && script->failed()) break;
    float dt = 1.f / 60.f;
    if (windowed) {
      const auto now = clock::now();
      dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
      if (dt <= 0.f) dt = 1e-4f;
    }
    e.step(dt);
    if (windowed && e.time().target_frame_rate > 0) {
      const auto frame = std::chrono::duration<double>(1.0 / e.time().target_frame_rate);
      const auto spent = clock::now() - last;
      if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
  }
}

// The table the level generator checks its scenes against.
int dump_components() {
  register_all_components();
  std::cout << engine::component_table_json(engine::component_registry()).dump(1) << "\n";
  return 0;
}

// A scene as the loader reads it, so the Python tools need no rules of their own.
int expand_scene(const std::string& root, const std::string& name) {
  try {
    const auto doc = engine::read_scene_file(root + "/scenes/" + name + ".json", name);
    std::cout << nlohmann::json{{"objects", doc->objects}}.dump(1) << "\n";
    return 0;
  } catch (const engine::SceneError& err) {
    std::cerr << "first-day: --expand-scene: " << err.what() << "\n";
    return kBadUsage;
  }
}

}  // namespace

int run_program(int argc, char** argv) {
  auto parsed = parse_options(argc, argv);
  if (!parsed.options) return parsed.exit_code;
  const Options& o = *parsed.options;
  if (o.dump_components) return dump_components();
  if (o.expand_scene) return expand_scene(asset_folder(o.assets), *o.expand_scene);

  const bool windowed = !o.headless && !o.autoplay.has_value() ? display_available() : false;
  if (!o.screenshots.empty() && !windowed) {
    std::cerr << "first-day: --screenshot needs a window (a display, and no --headless)\n";
    return kBadUsage;
  }

  engine::Engine e;
  e.headless = !windowed;
  e.edition = o.edition;
  const std::string root = asset_folder(o.assets);
  e.assets().set_root(root);
  e.set_scene_folder(root + "/scenes");
  if (o.transcript)
    e.transcript().add_sink([](const engine::TranscriptEvent& ev) {
      std::cout << engine::Transcript::format(ev) << "\n";
      std::cout.flush();
    });

  try {
    if (std::filesystem::exists(root + "/settings.json")) e.settings().load_file(root + "/settings.json");
    e.random().reseed(o.seed.value_or(windowed ? static_cast<unsigned long long>(std::time(nullptr)) : 1ULL));

    std::vector<engine::ScriptCommand> commands;
    if (o.script) commands = engine::read_script_file(*o.script);

    const std::string scene = first_scene(o);
    if (!e.scene_exists(scene)) {
      std::cerr << "first-day: --scene: no scene named '" << scene << "' in " << root << "/scenes\n";
      return kBadUsage;
    }

    auto store = open_store(o, e);
    e.set_store(store.get());
    if (o.lang && !o.autoplay) store->set_int("bahasa", *o.lang == "id" ? 1 : 0);

    register_all_components();
    // --autoplay: the playtest bot is the first service, so the input it feeds
    // is seen by Input in the same frame.
    bot::PlaytestBot* autoplay = nullptr;
    if (o.autoplay) autoplay = &bot::install_playtest_bot(e, *o.autoplay, o.lang == "id");
    engine::ScriptRunner* script = nullptr;
    Steering steering(e);
    if (o.script) {
      auto driver = std::make_unique<ScriptDriver>(e);
      driver->set_steering(
          [&](const engine::ScriptCommand& c) -> std::optional<std::string> {
            engine::GameObject* target = e.scene() ? e.scene()->find(c.text) : nullptr;
            if (!target) return "no active object named '" + c.text + "'";
            if (c.verb == "look_at") return steering.look_at(Steering::aim_point(*target));
            return steering.walk_to(target->transform().position());
          },
          [&](std::optional<std::string>& error) {
            if (!steering.step()) return false;
            if (steering.failed()) error = steering.failure();
            return true;
          });
      auto runner = std::make_unique<engine::ScriptRunner>(e, std::move(commands), std::move(driver));
      script = &e.services().add(std::move(runner));
    }
    install_services(e, o, windowed);

    e.load_scene_now(scene);
    run_loop(e, o, windowed, script);

    if (o.dump_store)
      for (const auto& [key, value] : store->dump()) std::cout << key << "=" << value << "\n";
    if (script && script->failed()) {
      std::cerr << "first-day: " << script->failure() << "\n";
      return kFailedRun;
    }
    if (autoplay && !autoplay->finished()) {
      std::cerr << "first-day: " << autoplay->failure_or_position() << "\n";
      return kFailedRun;
    }
  } catch (const engine::ScriptError& err) {
    std::cerr << "first-day: " << err.what() << "\n";
    return kBadUsage;
  } catch (const std::exception& err) {
    std::cerr << "first-day: error: " << err.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
