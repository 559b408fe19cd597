// A thin RAII layer over one SQLite connection and its prepared statements.
// Failures throw SqliteError, which keeps SQLite's result code so the store can
// tell a damaged file apart from a failing disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteError : public StoreError {
 public:
  SqliteError(int code, const std::string& message);
  int code() const { return code_; }
  // True when the file itself is unreadable as a database (garbage, corrupt pages),
  // as opposed to a busy lock, a full disk or a permission problem.
  bool means_damaged_file() const;
  // What went wrong in a few words for the player ("the disk is full"),
  // without the statement that SQLite's own message names.
  std::string plain_reason() const;

 private:
  int code_;
};

class SqliteConnection {
 public:
  // Opens `path` for reading and writing, creating it when missing.
  explicit SqliteConnection(const std::string& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* handle() const { return db_; }
  bool read_only() const;
  // On by default: the last connection to close folds the WAL into the main file.
  void set_checkpoint_on_close(bool on);
  // Runs statements that return no rows we need.
  void execute(const std::string& sql);
  // The first column of the first row as text ("" when there is no row).
  std::string query_text(const std::string& sql);
  std::int64_t query_int(const std::string& sql);
  [[noreturn]] void fail(int code, std::string_view doing) const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, const std::string& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as in SQL.
  void bind(int index, std::string_view text);
  void bind(int index, std::int64_t value);
  // Steps once: true while a row is ready, false when finished.
  bool step();
  // Steps to the end and resets, for statements that return no rows.
  void run();
  // Readies the statement for its next use.
  void reset();

  bool column_is_integer(int column) const;
  std::int64_t column_int(int column) const;
  std::string column_text(int column) const;

 private:
  SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
