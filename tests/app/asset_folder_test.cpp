// Where the game finds its assets: the options that override it, and an
// installed tree beside the executable that still works after it is moved.
#include <gtest/gtest.h>

#include "app/asset_folder.h"
#include "support/run_program.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A tree laid out as an install: prefix/games/first-day beside its asset
// folder (with a scenes folder when `with_scenes`).
struct InstalledTree {
  // The other two paths are worked out from this one, so a tree that has been renamed is described
  // by giving its new prefix alone.
  fs::path prefix;
  fs::path executable() const { return prefix / "games" / "first-day"; }
  // FD_ASSETS_FROM_EXE is relative to the executable's folder. Normalising folds any ".." in the
  // text of the path, so that it can be compared as a string with what the game reports.
  fs::path assets() const { return (executable().parent_path() / FD_ASSETS_FROM_EXE).lexically_normal(); }
};

// The process id keeps test processes running side by side out of each other's trees, and anything
// left under the same name is cleared first. Only folders are made: the executable's path is named
// but no file is put there. The caller removes the tree.
InstalledTree make_tree(const std::string& name, bool with_scenes) {
  InstalledTree t{fs::path(FD_BINARY_DIR) / ("asset_folder_" + name + "_" + std::to_string(::getpid()))};
  fs::remove_all(t.prefix);
  fs::create_directories(t.executable().parent_path());
  fs::create_directories(t.assets());
  if (with_scenes) fs::create_directories(t.assets() / "scenes");
  return t;
}

enum class Wins { option, environment, installed, source };

struct Case {
  const char* what;
  bool option, environment, installed_scenes, executable_known;
  Wins wins;
};

class AssetFolderOrder : public ::testing::TestWithParam<Case> {};

// The option, environment and source folders are mere names that need not exist, so the test also
// expects them back exactly as given. Only the installed folder is real, because its scenes folder
// decides whether it counts.
TEST_P(AssetFolderOrder, FirstThatAppliesWins) {
  const Case& c = GetParam();
  const InstalledTree tree = make_tree("order", c.installed_scenes);
  app::AssetSearch s;
  if (c.option) s.option = "/from/option";
  if (c.environment) s.environment = "/from/environment";
  if (c.executable_known) s.executable = tree.executable();
  s.built_from = "/from/source";
  const std::string expected = c.wins == Wins::option        ? "/from/option"
                               : c.wins == Wins::environment ? "/from/environment"
                               : c.wins == Wins::installed   ? tree.assets().string()
                                                             : "/from/source";
  EXPECT_EQ(app::find_asset_folder(s), expected) << c.what;
  fs::remove_all(tree.prefix);
}

// The rows take away one source at a time. With neither option nor environment, the installed
// folder wins only if it has scenes and the executable's path is known; the last two rows each
// drop one of these and end at the source tree.
INSTANTIATE_TEST_SUITE_P(Cases, AssetFolderOrder, ::testing::Values(
    Case{"--assets beats everything", true, true, true, true, Wins::option},
    Case{"the environment beats the installed folder", false, true, true, true, Wins::environment},
    Case{"an installed folder beside the executable", false, false, true, true, Wins::installed},
    Case{"a folder without scenes is no install", false, false, false, true, Wins::source},
    Case{"an unknown executable falls back to the source tree", false, false, true, false, Wins::source}));

// The real executable, linked into a tree of its own whose only scene the
// source tree lacks, then moved: it plays that scene from wherever it is.
TEST(AssetFolder, MovedInstallFindsItsOwnAssetsAndOverridesStillWin) {
  const InstalledTree tree = make_tree("moved", true);
  std::error_code ec;
  // A hard link gives the program a path of its own inside the tree without copying it. Links
  // cannot cross file systems, so the error is taken as a code and a copy made instead.
  fs::create_hard_link(FD_EXE, tree.executable(), ec);
  if (ec) fs::copy_file(FD_EXE, tree.executable());
  std::ofstream(tree.assets() / "scenes" / "installed_only.json")
      << R"({"objects": [{"name": "clock", "components": [{"type": "DemoClock", "ticks": 1, "interval": 0.1, "store_key": "installed_ticks"}]}]})";

  const InstalledTree moved{tree.prefix.string() + "_moved"};
  // A rename onto a folder that has contents fails, so leftovers at the new place go first.
  fs::remove_all(moved.prefix);
  fs::rename(tree.prefix, moved.prefix);

  const std::string run = "--headless --max-seconds 1 --transcript --memory-store --scene ";
  // env -u drops any FIRST_DAY_ASSETS the test itself inherited, which would otherwise win over
  // the installed folder.
  const std::string exe = "env -u FIRST_DAY_ASSETS " + moved.executable().string() + " " + run;
  const std::string source = std::string(FD_SOURCE_DIR) + "/assets";
  struct Run { std::string command, expected; int status; };
  // The first two runs show that the moved tree is used: its own scene plays, and demo, which it
  // lacks, is refused. The last two reach demo through the environment, then through --assets in
  // spite of a useless environment value.
  for (const Run& r : {
           Run{exe + "installed_only", "store installed_ticks=1", 0},
           Run{exe + "demo", "no scene named 'demo' in " + moved.assets().string() + "/scenes", 2},
           Run{"FIRST_DAY_ASSETS=" + source + " " + moved.executable().string() + " " + run + "demo", "scene demo", 0},
           Run{"FIRST_DAY_ASSETS=/nowhere " + moved.executable().string() + " " + run + "demo --assets " + source,
               "scene demo", 0}}) {
    const test::ProgramRun out = test::run_command(r.command);
    EXPECT_EQ(out.status, r.status) << r.command << "\n" << out.out;
    EXPECT_NE(out.out.find(r.expected), std::string::npos) << r.command << "\n" << out.out;
  }
  fs::remove_all(moved.prefix);
}

}  // namespace
