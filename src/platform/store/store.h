// The saved progress store: a persistent key-value store of 32-bit integers and
// texts kept in one SQLite file. Reads come from memory; every write reaches the
// file before the call returns, so progress survives the game being killed.
// Depends on SQLite only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct StoreEvent {
  enum class Kind { write, delete_all } kind;
  std::string key;    // empty for delete_all
  std::string value;  // integers in decimal; empty for delete_all
};

class StoreError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// One stored value: a key holds either an integer or a text.
using StoreValue = std::variant<int, std::string>;

class StoreDatabase;

class Store {
 public:
  // Opens or creates the store file (parent folders are created). A file that is not a
  // valid store (not SQLite, wrong schema, failed quick_check, truncated) is moved aside to
  // "<path>.corrupt-<YYYYMMDD-HHMMSS>" and a fresh store is created in its place;
  // recovery_message() then holds one line naming both paths. A path that cannot be opened
  // or created at all throws StoreError naming the path and the reason.
  static std::unique_ptr<Store> open_file(const std::string& path);
  // The same store in memory (SQLite ":memory:"), for tests and --memory-store.
  static std::unique_ptr<Store> open_memory();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  int get_int(std::string_view key) const;           // 0 when never written (or when the key holds text)
  void set_int(std::string_view key, int value);     // 32-bit signed
  std::string get_text(std::string_view key) const;  // "" when never written (or when the key holds an integer)
  void set_text(std::string_view key, std::string_view value);
  void delete_all();
  // Runs `writes` (which calls set_int/set_text) as one transaction: all or nothing on disk.
  // An exception inside rolls back the file and the values read back, then propagates.
  // The observer hears of the writes when the transaction commits, never of rolled-back ones.
  // Transactions may nest; an inner one that fails undoes only its own writes.
  void transaction(const std::function<void()>& writes);
  // Every key and value, sorted by key, for --dump-store ("key=value").
  std::vector<std::pair<std::string, std::string>> dump() const;
  // Told of every write and of delete_all, in order (the transcript prints "store key=value").
  void set_observer(std::function<void(const StoreEvent&)> observer);
  const std::string& path() const;  // ":memory:" for the memory form
  const std::optional<std::string>& recovery_message() const;

 private:
  Store(std::unique_ptr<StoreDatabase> database, std::string path,
        std::optional<std::string> recovery_message);
  void report(StoreEvent event);

  std::unique_ptr<StoreDatabase> database_;
  std::string path_;
  std::optional<std::string> recovery_message_;
  std::map<std::string, StoreValue, std::less<>> values_;
  std::function<void(const StoreEvent&)> observer_;
  int transaction_depth_ = 0;
  std::vector<StoreEvent> pending_events_;  // held back until the outermost transaction commits
};

}  // namespace engine
