/*
 * Turns argv into one Options value, or into no value plus the exit code to leave with. The parser
 * writes straight into a local Options, and the checks it cannot make by itself (an empty store
 * path, the two halves of FILE@SECONDS) run afterwards inside the same try block, so their errors
 * also end as usage text on stderr and code 2. The default store path is worked out separately,
 * from the environment alone.
 */
#include "app/options.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace app {

namespace {

// A number of seconds: finite (NaN and infinities would never come) and > 0.
const CLI::Validator kFiniteSeconds(
    [](std::string& text) -> std::string {
      // stod stops at the first character it cannot use, so "5s" gives used = 1 against a size of
      // 2 and is refused. Text without a number, or out of range, throws and falls through to the
      // same message. An empty return means valid.
      try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value) && value > 0) return {};
      } catch (const std::exception&) {
      }
      return "expected a finite number of seconds above 0, got '" + text + "'";
    },
    "SECONDS");

// FILE@SECONDS: the folder must take a new file, and the time must be a finite number >= 0.
ScreenshotRequest parse_screenshot(const std::string& s) {
  const auto at = s.rfind('@');
  if (at == std::string::npos || at == 0) throw CLI::ValidationError("--screenshot", "expected FILE@SECONDS, got '" + s + "'");
  ScreenshotRequest r{s.substr(0, at), 0};
  try {
    size_t used = 0;
    r.seconds = std::stod(s.substr(at + 1), &used);
    if (used != s.size() - at - 1 || !std::isfinite(r.seconds) || r.seconds < 0) throw std::invalid_argument("bad");
  } catch (const std::exception&) {
    throw CLI::ValidationError("--screenshot", "expected FILE@SECONDS with finite SECONDS >= 0, got '" + s + "'");
  }
  std::string folder = std::filesystem::path(r.path).parent_path().string();
  // A bare file name has no parent path, and access() fails on an empty string, so the current
  // folder is checked instead.
  if (folder.empty()) folder = ".";
  if (access(folder.c_str(), W_OK) != 0)
    throw CLI::ValidationError("--screenshot", "cannot write " + r.path + ": folder " + folder + ": " + std::strerror(errno));
  return r;
}

}  // namespace

ParseResult parse_options(int argc, char** argv) {
  CLI::App cli{"First Day: a first-person horror adventure.", "first-day"};
  Options o;
  std::vector<std::string> shots;
  std::string seed_text;
  cli.add_option("--edition", o.edition, "Game edition")->check(CLI::IsMember({"desktop", "touch"}));
  cli.add_option("--lang", o.lang, "Store this language before the first scene")->check(CLI::IsMember({"en", "id"}));
  auto* store = cli.add_option("--store", o.store_path, "Saved progress file");
  cli.add_flag("--memory-store", o.memory_store, "Keep progress in memory only")->excludes(store);
  auto* config = cli.add_option("--config", o.config_path, "Player settings file (default: $XDG_CONFIG_HOME/first-day/settings.json)");
  cli.add_flag("--default-settings", o.default_settings, "Every option at its default; no settings file is read or written")
      ->excludes(config);
  cli.add_option("--seed", o.seed, "Random seed (same seed and input: same run)");
  cli.add_flag("--headless", o.headless, "No window or sound card; fixed 60 frames per second, as fast as possible");
  cli.add_option("--scene", o.scene, "Start at this scene instead of the edition's splash scene");
  auto* script = cli.add_option("--script", o.script, "Input script to play");
  cli.add_option("--autoplay", o.autoplay, "Playtest bot route (progress kept in memory unless --store names a file)")
      ->check(CLI::IsMember({"ending1", "ending2", "ending3", "death"}))
      ->excludes(script);
  cli.add_option("--max-seconds", o.max_seconds, "Stop after this much game time")->check(kFiniteSeconds);
  cli.add_flag("--transcript", o.transcript, "Print one line per story event");
  cli.add_option("--screenshot", shots, "Write a PNG of the frame at a time: FILE@SECONDS");
  cli.add_option("--record-audio", o.record_audio, "Record what is heard to a WAV file");
  cli.add_flag("--dump-store", o.dump_store, "Print every stored key as key=value at exit");
  cli.add_flag("--debug-hud", o.debug_hud, "Show the debug overlay (language, checkpoint)");
  cli.add_option("--assets", o.assets, "Asset folder");
  cli.add_flag("--dump-components", o.dump_components,
               "Print every component with its fields as JSON (for tools/make_level.py) and exit");
  cli.add_option("--expand-scene", o.expand_scene,
                 "Print the scene's objects with includes and templates expanded, as JSON, and exit");
  try {
    cli.parse(argc, argv);
    // Without --store the optional stays unset, so this refuses only a path that was given but is
    // empty.
    if (o.store_path && o.store_path->empty())
      throw CLI::ValidationError("--store", "needs the path of a file (use --memory-store for none)");
    for (const auto& s : shots) o.screenshots.push_back(parse_screenshot(s));
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler has to come first; otherwise --help would
    // end as a usage error with code 2.
    std::cout << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    std::cerr << "first-day: " << e.what() << "\n\n" << cli.help();
    return {std::nullopt, 2};
  }
  return {o, 0};
}

std::string default_store_path() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME=/home/me
  // the base is /home/me/.local/share; with neither, the path is relative to the working
  // directory.
  if (xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
  else base = ".";
  return base + "/first-day/progress.sqlite";
}

}  // namespace app
