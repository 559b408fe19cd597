/*
 * Owns a SQLite handle and its prepared statements, and turns failing result codes into
 * SqliteError. A statement keeps a reference to its connection, for compiling and for reading
 * error text, so the connection must outlive it. Parameters are bound, then the statement is
 * stepped; run resets it afterwards by itself, while a caller of step resets before binding again.
 */
#include "platform/store/sqlite_connection.h"

#include <sqlite3.h>

namespace engine {

SqliteError::SqliteError(int code, const std::string& message)
    : StoreError(message), code_(code) {}

bool SqliteError::means_damaged_file() const {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string SqliteError::plain_reason() const {
  switch (code_ & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY: return "the file is read-only";
    case SQLITE_IOERR: return "the disk could not be written (I/O error)";
    default: return sqlite3_errstr(code_);
  }
}

SqliteConnection::SqliteConnection(const std::string& path) {
  const int code = sqlite3_open_v2(path.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // The handle exists even when opening failed, and must be closed.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // A constructor that throws gets no destructor call, so the handle is closed here, after its
    // message has been copied out.
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code, reason);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game may hold the file for a moment; wait rather than fail.
  sqlite3_busy_timeout(db_, 2000);
}

// sqlite3_close refuses while a statement is unfinalized, so statements must go first;
// StoreDatabase ensures this by declaring its connection ahead of them.
SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

// Opening a write-protected file for writing can succeed as read-only, so callers have to ask.
bool SqliteConnection::read_only() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::set_checkpoint_on_close(bool on) {
  // The SQLite option is a negative, so on is passed as 0.
  const int code = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
  if (code != SQLITE_OK) fail(code, "setting checkpoint on close");
}

void SqliteConnection::execute(const std::string& sql) {
  const int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code, sql);
}

std::string SqliteConnection::query_text(const std::string& sql) {
  SqliteStatement statement(*this, sql);
  // No row and a NULL value both give an empty text.
  return statement.step() ? statement.column_text(0) : std::string();
}

std::int64_t SqliteConnection::query_int(const std::string& sql) {
  SqliteStatement statement(*this, sql);
  return statement.step() ? statement.column_int(0) : 0;
}

void SqliteConnection::fail(int code, std::string_view doing) const {
  throw SqliteError(code, std::string(doing) + ": " + sqlite3_errmsg(db_));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const std::string& sql)
    : connection_(connection) {
  // Only the first statement in sql is compiled, since the tail is discarded.
  const int code = sqlite3_prepare_v3(connection.handle(), sql.c_str(),
                                      static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement_, nullptr);
  if (code != SQLITE_OK) connection.fail(code, sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the caller's view may die first.
  const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) connection_.fail(code, "binding a text");
}

void SqliteStatement::bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) connection_.fail(code, "binding an integer");
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  connection_.fail(code, sqlite3_sql(statement_));
}

void SqliteStatement::run() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW || code == SQLITE_DONE) {
    reset();
    return;
  }
  // Read the message before reset() can replace it.
  const SqliteError error(code, std::string(sqlite3_sql(statement_)) + ": " +
                                    sqlite3_errmsg(connection_.handle()));
  // Reset after a failure too, so the statement can be bound and run again.
  reset();
  throw error;
}

void SqliteStatement::reset() {
  // sqlite3_reset repeats the last step's error, which run has already captured, so its result is
  // ignored.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::column_is_integer(int column) const {
  // Ask before column_text, whose conversion leaves the reported type undefined.
  return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

std::int64_t SqliteStatement::column_int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::column_text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // Ask for the length after the text: the conversion to text may change it.
  const int length = sqlite3_column_bytes(statement_, column);
  // The explicit length keeps embedded zero bytes; a NULL column gives an empty text.
  return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace engine
