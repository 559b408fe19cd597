#include "app/program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/asset_folder.h"
#include "app/bot/playtest_bot.h"
#include "app/modules.h"
#include "app/options.h"
#include "app/script_driver.h"
#include "app/steering.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component_table.h"
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/input/script.h"
#include "options/sound_options.h"
#include "platform/render/renderer.h"
#include "platform/settings/player_settings.h"
#include "platform/store/store.h"
#include "platform/ui/register.h"
#include "progress/progress_keys.h"
#include "shared/edition.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

namespace app {

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailedRun = 3;  // an expectation failed or the bot could not finish
constexpr int kError = 1;      // a file could not be read or written

bool display_available() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#endif
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// The command line admits only the two edition names.
engine::Edition edition_of(const Options& o) {
  return engine::edition_named(o.edition).value_or(engine::Edition::desktop);
}

std::string first_scene(const Options& o) {
  if (o.scene) return *o.scene;
  return game::scenes_of(edition_of(o)).splash;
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
#ifdef __EMSCRIPTEN__
    engine::web::flush_store();  // the browser keeps the file once it is flushed to IndexedDB
#endif
  });
  return store;
}

// The player's settings: from their own file, never from the progress store.
// The bot plays on defaults unless a file is named, so its runs repeat.
engine::PlayerSettings& install_settings(const Options& o, engine::Engine& e) {
  const bool in_memory = o.default_settings || (o.autoplay && !o.config_path);
  auto settings = std::make_unique<engine::PlayerSettings>(
      in_memory ? engine::PlayerSettings()
                : engine::PlayerSettings::from_file(o.config_path.value_or(engine::default_settings_path())));
  if (const auto& msg = settings->load_problem(); !msg.empty()) {
    std::cerr << "first-day: " << msg << "\n";
    e.log(msg);
  }
  return e.services().add(std::move(settings));
}

// The recording goes to a file the run must be able to write; an empty one
// stands there until the sound device fills it.
bool can_write_recording(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (out) return true;
  std::cerr << "first-day: --record-audio: cannot write " << path << ": " << std::strerror(errno) << "\n";
  return false;
}

// Every requested screenshot must have been written: one line for each that was not.
bool screenshots_written(engine::Engine& e, const std::vector<ScreenshotRequest>& not_taken) {
  bool ok = true;
  for (const auto& s : not_taken) {
    std::cerr << "first-day: --screenshot " << s.path << "@" << s.seconds << ": the run ended at "
              << e.time().unscaled_time << " s, before its time\n";
    ok = false;
  }
  if (auto* renderer = e.service<engine::Renderer>())
    for (const auto& failure : renderer->failed_screenshots()) {
      std::cerr << "first-day: --screenshot: " << failure << "\n";
      ok = false;
    }
  return ok;
}

}  // namespace

// One run of the game; it lives on the heap, so a browser's frame callback can
// step it after main has returned.
struct ProgramRun {
  Options o;
  bool windowed = false;
  engine::Engine e;
  std::unique_ptr<engine::Store> store;
  std::optional<Steering> steering;
  bot::PlaytestBot* autoplay = nullptr;
  engine::ScriptRunner* script = nullptr;
  std::vector<ScreenshotRequest> shots;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point started = last;
  int exit_code = 0;
};

namespace {

// Reports an error that ended the run and gives the exit status it stands for.
int exit_code_of(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const engine::ScriptError& err) {
    std::cerr << "first-day: " << err.what() << "\n";
    return kBadUsage;
  } catch (const std::exception& err) {
    std::cerr << "first-day: error: " << err.what() << "\n";
  }
  return 1;
}

// One frame; false once the game quits, the time is up or the script has failed.
bool run_frame(ProgramRun& r) {
  using clock = std::chrono::steady_clock;
  engine::Engine& e = r.e;
  const Options& o = r.o;
  if (e.quit_requested()) return false;
  // A bot that has reached its ending leaves the game running for the
  // screenshots still to come (the ending's panel fading in).
  if (r.autoplay && r.autoplay->finished() && r.shots.empty()) return false;
  if (auto* renderer = e.service<engine::Renderer>())
    std::erase_if(r.shots, [&](const ScreenshotRequest& s) {
      if (e.time().unscaled_time + 1e-9 < s.seconds) return false;
      renderer->request_screenshot(s.path);
      return true;
    });
  if (o.max_seconds && e.time().unscaled_time >= *o.max_seconds) return false;
  if (r.script && r.script->failed()) return false;
  float dt = 1.f / 60.f;
  // The bot keeps to fixed steps in a window too, as it plays headless: slow
  // frames on a loaded machine then slow its run down instead of changing it.
  if (r.windowed && !r.autoplay) {
    const auto now = clock::now();
    dt = std::min(0.1f, std::chrono::duration<float>(now - r.last).count());
    r.last = now;
    if (dt <= 0.f) dt = 1e-4f;
  }
  e.step(dt);
  return true;
}

// Waits out the rest of a windowed frame at the target frame rate (the bot's
// window, in fixed steps, runs as fast as it draws).
void pace_frame(ProgramRun& r) {
  using clock = std::chrono::steady_clock;
  if (!r.windowed || r.autoplay || r.e.time().target_frame_rate <= 0) return;
  const auto frame = std::chrono::duration<double>(1.0 / r.e.time().target_frame_rate);
  const auto spent = clock::now() - r.last;
  if (spent < frame) std::this_thread::sleep_for(frame - spent);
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

void EndProgramRun::operator()(ProgramRun* run) const { delete run; }

ProgramRunPtr start_program(int argc, char** argv, int& exit_code) {
  auto parsed = parse_options(argc, argv);
  exit_code = parsed.exit_code;
  if (!parsed.options) return nullptr;
  if (parsed.options->dump_components) {
    exit_code = dump_components();
    return nullptr;
  }
  if (parsed.options->expand_scene) {
    exit_code = expand_scene(asset_folder(parsed.options->assets), *parsed.options->expand_scene);
    return nullptr;
  }
  ProgramRunPtr run(new ProgramRun);
  ProgramRun& r = *run;
  r.o = *parsed.options;
  const Options& o = r.o;

  // The bot plays headless unless it is asked for screenshots (the gallery's
  // pictures of an ending it plays to): then it plays in a window.
  const bool windowed = !o.headless && (!o.autoplay || !o.screenshots.empty()) && display_available();
  r.windowed = windowed;
  if (!o.screenshots.empty() && !windowed) {
    std::cerr << "first-day: --screenshot needs a window (a display, and no --headless)\n";
    exit_code = kBadUsage;
    return nullptr;
  }
  r.shots = o.screenshots;

  engine::Engine& e = r.e;
  e.headless = !windowed;
  e.edition = edition_of(o);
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
    if (o.debug_hud) e.settings().set("debug_hud", "1");
    // A player's window gets a new seed each run; the bot and headless runs play seed 1.
    const bool player_window = windowed && !o.autoplay;
    e.random().reseed(o.seed.value_or(player_window ? static_cast<unsigned long long>(std::time(nullptr)) : 1ULL));

    std::vector<engine::ScriptCommand> commands;
    if (o.script) commands = engine::read_script_file(*o.script);

    const std::string scene = first_scene(o);
    if (!e.scene_exists(scene)) {
      std::cerr << "first-day: --scene: no scene named '" << scene << "' in " << root << "/scenes\n";
      exit_code = kBadUsage;
      return nullptr;
    }

    install_settings(o, e);
    game::install_sound_options(e);
    r.store = open_store(o, e);
    e.set_store(r.store.get());
    if (o.lang && !o.autoplay) {
      // As a player would: the first run's keys exist before the language
      // button is pressed, so the splash scene's first-run step keeps it.
      game::progress::create_on_first_run(*r.store);
      r.store->set_int(game::progress::key::bahasa, *o.lang == "id" ? 1 : 0);
    }
    if (o.record_audio && !can_write_recording(*o.record_audio)) {
      exit_code = kError;
      return nullptr;
    }

    register_all_components();
    // --autoplay: the playtest bot is the first service, so the input it feeds
    // is seen by Input in the same frame.
    if (o.autoplay) {
      r.autoplay = &bot::install_playtest_bot(e, *o.autoplay, o.lang == "id");
      r.autoplay->set_quit_when_done(r.shots.empty());
    }
    Steering& steering = r.steering.emplace(e);
    if (o.script) {
      auto driver = std::make_unique<ScriptDriver>(e);
      driver->set_steering(
          [&e, &steering, &r](const engine::ScriptCommand& c) -> std::optional<std::string> {
            engine::GameObject* target = e.scene() ? e.scene()->find(c.text) : nullptr;
            if (!target) return "no active object named '" + c.text + "'";
            // A script that plays on the controller walks and looks with its sticks too.
            steering.use_pad(r.script && r.script->keys_on_pad());
            if (c.verb == "look_at") return steering.look_at(Steering::aim_point(*target));
            return steering.walk_to(target->transform().position());
          },
          [&steering](std::optional<std::string>& error) {
            if (!steering.step()) return false;
            if (steering.failed()) error = steering.failure();
            return true;
          });
      auto runner = std::make_unique<engine::ScriptRunner>(e, std::move(commands), std::move(driver));
      r.script = &e.services().add(std::move(runner));
    }
    install_services(e, o, windowed);
    if (windowed) {
      try {
        engine::load_label_fonts(e);
      } catch (const std::exception& err) {
        std::cerr << "first-day: cannot show the game's texts: " << err.what() << "\n";
        exit_code = kError;
        return nullptr;
      }
    }

    r.started = std::chrono::steady_clock::now();
    e.load_scene_now(scene);
  } catch (...) {
    exit_code = exit_code_of(std::current_exception());
    return nullptr;
  }
  return run;
}

bool step_program(ProgramRun& r) {
  try {
    return run_frame(r);
  } catch (...) {
    r.exit_code = exit_code_of(std::current_exception());
    return false;
  }
}

bool program_is_windowed(const ProgramRun& r) { return r.windowed; }

int finish_program(ProgramRun& r) {
  if (r.exit_code != 0) return r.exit_code;
  if (r.o.dump_store) try {
      for (const auto& [key, value] : r.store->dump()) std::cout << key << "=" << value << "\n";
    } catch (...) {
      return exit_code_of(std::current_exception());
    }
  if (r.autoplay) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - r.started;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", wall.count());
    std::cerr << "autoplay: " << *r.o.autoplay << " " << engine::edition_name(r.e.edition) << " seed " << r.o.seed.value_or(1ULL) << ": "
              << r.autoplay->summary() << ", " << seconds << " s wall\n";
  }
  const bool outputs_written = screenshots_written(r.e, r.shots);
  if (r.script && r.script->failed()) {
    std::cerr << "first-day: " << r.script->failure() << "\n";
    return kFailedRun;
  }
  if (r.autoplay && !r.autoplay->finished()) {
    std::cerr << "first-day: " << r.autoplay->failure_or_position() << "\n";
    return kFailedRun;
  }
  if (!outputs_written) return kError;
  return 0;
}

namespace {

// Still reachable at exit, so the leak checker has nothing to report; volatile,
// so the compiler keeps a store that nothing reads.
ProgramRun* volatile run_left_to_exit = nullptr;

// The process ends next: the OS takes back the window, the GL context and the
// heap at once, where tearing them down piece by piece took a sixth of a cold
// start to the menu. What writes files is closed first: the store, and the
// sound device (a recording is finished when its device closes).
void leave_to_exit(ProgramRunPtr run) {
  run->e.services().remove<engine::AudioDevice>();
  run->e.set_store(nullptr);
  run->store.reset();
  run_left_to_exit = run.release();
}

}  // namespace

int run_program(int argc, char** argv) {
  int exit_code = 0;
  auto run = start_program(argc, argv, exit_code);
  if (!run) return exit_code;
  while (step_program(*run)) pace_frame(*run);
  exit_code = finish_program(*run);
  leave_to_exit(std::move(run));
  return exit_code;
}

}  // namespace app
