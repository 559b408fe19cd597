// The command line of first-day.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScreenshotRequest {
  std::string path;
  double seconds = 0;
};

struct Options {
  std::string edition = "desktop";       // desktop | touch
  std::optional<std::string> lang;       // en | id
  std::optional<std::string> store_path;
  bool memory_store = false;
  std::optional<unsigned long long> seed;
  bool headless = false;
  std::optional<std::string> scene;
  std::optional<std::string> script;
  std::optional<std::string> autoplay;   // ending1 | ending2 | ending3 | death
  std::optional<double> max_seconds;
  bool transcript = false;
  std::vector<ScreenshotRequest> screenshots;
  std::optional<std::string> record_audio;
  bool dump_store = false;
  std::optional<std::string> assets;     // asset folder (see app/asset_folder.h)
  bool dump_components = false;          // print the component table as JSON and exit
  std::optional<std::string> expand_scene;  // print this scene file expanded as JSON and exit
};

struct ParseResult {
  std::optional<Options> options;  // empty: exit with `exit_code`
  int exit_code = 0;
};

// Parses argv. Prints help (exit 0) or usage with the problem (exit 2).
ParseResult parse_options(int argc, char** argv);

// Default store file: $XDG_DATA_HOME/first-day/progress.sqlite, else ~/.local/share/...
std::string default_store_path();

}  // namespace app
