/*
 * Picks an unused name for a damaged store, then renames the store and its journal files to it. A
 * timestamped name is tried first, then numbered variants, and the choice is settled before the
 * first rename so that the store and its journals keep one common stem.
 */
#include "platform/store/store_recovery.h"

#include <filesystem>
#include <system_error>

#include "platform/store/store.h"

namespace engine {
namespace {

constexpr const char* journal_suffixes[] = {"-wal", "-shm", "-journal"};

// The journal names count too: each journal is later renamed to the target plus its suffix, and
// that rename would replace a file already there.
bool name_is_taken(const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(name, error)) return true;
  for (const char* suffix : journal_suffixes)
    if (std::filesystem::exists(name + suffix, error)) return true;
  return false;
}

// Two recoveries within one second must not overwrite the first one's file.
std::string free_corrupt_name(const std::string& path) {
  const std::string base = corrupt_file_name(path, std::time(nullptr));
  std::string name = base;
  // A leftover base-wal alone is enough to move on to base-2.
  for (int copy = 2; name_is_taken(name); ++copy) name = base + "-" + std::to_string(copy);
  return name;
}

}  // namespace

std::string corrupt_file_name(const std::string& path, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path + ".corrupt-" + stamp;
}

std::string move_store_file_aside(const std::string& path) {
  const std::string target = free_corrupt_name(path);
  std::error_code error;
  std::filesystem::rename(path, target, error);
  if (error)
    throw StoreError("cannot move damaged store " + path + " to " + target + ": " +
                     error.message());
  for (const char* suffix : journal_suffixes) {
    if (!std::filesystem::exists(path + suffix, error)) continue;
    std::filesystem::rename(path + suffix, target + suffix, error);
    if (error)
      throw StoreError("cannot move " + path + suffix + " to " + target + suffix + ": " +
                       error.message());
  }
  return target;
}

}  // namespace engine
