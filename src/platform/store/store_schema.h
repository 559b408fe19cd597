// The layout of a store file, and the check that an opened file really is one.
#pragma once

#include <string>

#include "platform/store/sqlite_connection.h"

namespace engine {

struct StoreFileCheck {
  // newer: a store laid out by a later version of the game, never to be touched.
  enum class Verdict { blank, store, newer, damaged } verdict;
  std::string reason;  // why the file is damaged, or which version wrote it
};

// Looks at the opened file without changing it, so a file that fails keeps its
// original bytes when it is moved aside. `file_path` is empty for the memory form.
StoreFileCheck check_store_file(SqliteConnection& connection, const std::string& file_path);

// Lays out a blank file as an empty store, in one transaction.
void create_store_schema(SqliteConnection& connection);

}  // namespace engine
