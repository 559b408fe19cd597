// Where the game's assets are. In order: `--assets`, $FIRST_DAY_ASSETS, the
// folder installed beside the executable (FD_ASSETS_FROM_EXE, relative to the
// executable's own folder, so a moved install still finds its assets), and
// last the source tree the executable was built from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AssetSearch {
  std::optional<std::string> option;  // --assets
  std::string environment;            // $FIRST_DAY_ASSETS ("" when unset)
  std::filesystem::path executable;   // the running executable ("" when unknown)
  std::string built_from;             // the source tree's asset folder
};

std::string find_asset_folder(const AssetSearch& search);

// The running executable's own path, symbolic links resolved; "" when unknown.
std::filesystem::path running_executable();

// find_asset_folder() for this process: its environment and executable.
std::string asset_folder(const std::optional<std::string>& option);

}  // namespace app
