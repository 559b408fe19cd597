#include "platform/store/store_database.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Someone may have edited the file by hand; keep their number inside 32 bits.
int clamp_to_int(std::int64_t value) {
  constexpr std::int64_t low = std::numeric_limits<int>::min();
  constexpr std::int64_t high = std::numeric_limits<int>::max();
  return static_cast<int>(value < low ? low : value > high ? high : value);
}

}  // namespace

StoreDatabase::StoreDatabase(std::unique_ptr<SqliteConnection> connection)
    : connection_(std::move(connection)),
      put_(*connection_,
           "INSERT INTO entries (key, value) VALUES (?1, ?2) "
           "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      erase_all_(*connection_, "DELETE FROM entries"),
      begin_(*connection_, "SAVEPOINT store_transaction"),
      commit_(*connection_, "RELEASE store_transaction"),
      roll_back_(*connection_, "ROLLBACK TO store_transaction") {}

std::map<std::string, StoreValue, std::less<>> StoreDatabase::load() {
  std::map<std::string, StoreValue, std::less<>> values;
  SqliteStatement rows(*connection_, "SELECT key, value FROM entries");
  while (rows.step()) {
    if (rows.column_is_integer(1))
      values.emplace(rows.column_text(0), clamp_to_int(rows.column_int(1)));
    else
      values.emplace(rows.column_text(0), rows.column_text(1));
  }
  return values;
}

void StoreDatabase::put(std::string_view key, int value) {
  put_.bind(1, key);
  put_.bind(2, std::int64_t{value});
  put_.run();
}

void StoreDatabase::put(std::string_view key, std::string_view value) {
  put_.bind(1, key);
  put_.bind(2, value);
  put_.run();
}

void StoreDatabase::erase_all() { erase_all_.run(); }

void StoreDatabase::begin() { begin_.run(); }

void StoreDatabase::commit() { commit_.run(); }

void StoreDatabase::roll_back() noexcept {
  // ROLLBACK TO keeps the savepoint open; the release then closes it. If SQLite
  // already dropped the transaction (a failed commit can), both simply fail.
  try {
    roll_back_.run();
  } catch (const StoreError&) {
  }
  try {
    commit_.run();
  } catch (const StoreError&) {
  }
}

}  // namespace engine
