// Moving a damaged store file out of the way, so the player's old bytes are kept
// for inspection while the game starts over with a fresh store.
#pragma once

#include <ctime>
#include <string>

namespace engine {

// "<path>.corrupt-<YYYYMMDD-HHMMSS>" in local time.
std::string corrupt_file_name(const std::string& path, std::time_t when);

// Renames `path`, and the journal files SQLite keeps beside it, to the corrupt
// name (with "-2", "-3", ... added when that name is taken). A stale WAL left
// behind would be replayed into the fresh store, so it must move too.
// Returns the new path; throws StoreError when the file cannot be moved.
std::string move_store_file_aside(const std::string& path);

}  // namespace engine
