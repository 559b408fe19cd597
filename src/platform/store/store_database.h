// The store's rows on disk: one prepared statement per kind of write, and
// savepoints for transactions. Knows nothing of the in-memory copy.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/sqlite_connection.h"
#include "platform/store/store.h"

namespace engine {

class StoreDatabase {
 public:
  // Takes a connection whose file already holds the store's tables.
  explicit StoreDatabase(std::unique_ptr<SqliteConnection> connection);

  std::map<std::string, StoreValue, std::less<>> load();
  void put(std::string_view key, int value);
  void put(std::string_view key, std::string_view value);
  void erase_all();

  // Savepoints nest; the outermost release is the commit.
  void begin();
  void commit();
  // Undoes everything since the matching begin(); never throws, since it runs
  // while another error is already on its way out.
  void roll_back() noexcept;

 private:
  std::unique_ptr<SqliteConnection> connection_;
  SqliteStatement put_;
  SqliteStatement erase_all_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement roll_back_;
};

}  // namespace engine
