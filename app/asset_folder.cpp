/*
 * Falls through the candidate folders until one applies. find_asset_folder() works only on the
 * values it is handed, while asset_folder() gathers them from the running process.
 */
#include "app/asset_folder.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::string find_asset_folder(const AssetSearch& s) {
  // Taken as given, even when it is an empty string.
  if (s.option) return *s.option;
  if (!s.environment.empty()) return s.environment;
  if (!s.executable.empty()) {
    // An install has scenes beside the executable; a build tree has none there.
    const fs::path installed = (s.executable.parent_path() / FD_ASSETS_FROM_EXE).lexically_normal();
    std::error_code ec;
    // With ec, a failed lookup counts as no folder instead of throwing.
    if (fs::is_directory(installed / "scenes", ec)) return installed.string();
  }
  return s.built_from;
}

fs::path running_executable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

std::string asset_folder(const std::optional<std::string>& option) {
  const char* env = std::getenv("FIRST_DAY_ASSETS");
  return find_asset_folder({option, env ? env : "", running_executable(), FD_ASSET_DIR});
}

}  // namespace app
