/*
 * Classifies an opened SQLite database as blank, a store, a newer store or damaged, and writes the
 * layout that the check accepts. Verdicts are decided from the general to the specific: page
 * integrity, file length, header stamps, then tables and columns. An SqliteError raised on the way
 * becomes a damaged verdict only when it means the file itself is bad; others reach the caller.
 * Creation stamps the same constants the check compares, so the two must change together.
 */
#include "platform/store/store_schema.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Stamped into the SQLite header so that another program's database is never
// taken for a store just because it happens to have a table of the same name.
constexpr std::int64_t store_application_id = 0x46445331;  // "FDS1"
constexpr std::int64_t store_version = 1;

std::vector<std::string> column_list(SqliteConnection& connection, const std::string& sql) {
  std::vector<std::string> names;
  SqliteStatement statement(connection, sql);
  while (statement.step()) names.push_back(statement.column_text(0));
  return names;
}

std::uintmax_t size_or_zero(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// With no WAL beside it, a whole file holds every page its header counts.
bool is_cut_short(SqliteConnection& connection, const std::string& file_path) {
  if (file_path.empty() || size_or_zero(file_path + "-wal") > 0) return false;
  // Ten pages of 4096 bytes need 40960 bytes, so a file of 36864 bytes is one page short.
  const auto pages = connection.query_int("PRAGMA page_count");
  const auto page_size = connection.query_int("PRAGMA page_size");
  return static_cast<std::uintmax_t>(pages * page_size) > size_or_zero(file_path);
}

StoreFileCheck check_readable_file(SqliteConnection& connection, const std::string& file_path) {
  using Verdict = StoreFileCheck::Verdict;
  const auto application_id = connection.query_int("PRAGMA application_id");
  const auto version = connection.query_int("PRAGMA user_version");
  const auto tables = column_list(
      connection, "SELECT name FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_'");

  const std::string integrity = connection.query_text("PRAGMA quick_check");
  if (integrity != "ok") return {Verdict::damaged, "quick_check: " + integrity};
  if (is_cut_short(connection, file_path)) return {Verdict::damaged, "the file is truncated"};

  // This comes before the id test, because a new database also has id 0 and would otherwise be
  // taken for another program's.
  if (application_id == 0 && version == 0 && tables.empty()) return {Verdict::blank, ""};
  if (application_id != store_application_id)
    return {Verdict::damaged, "it is another program's database"};
  // Tested before the tables are compared, since a newer layout may differ. With store_version 1,
  // version 2 is newer, while 0 falls through to damaged.
  if (version > store_version)
    return {Verdict::newer, "store version " + std::to_string(version) + "; this game reads store version " +
                                std::to_string(store_version)};
  if (version != store_version)
    return {Verdict::damaged, "unknown store version " + std::to_string(version)};
  const auto columns = column_list(connection, "SELECT name FROM pragma_table_info('entries')");
  // The comparison is exact and ordered, and the name list is not limited to tables, so an added
  // index, view or trigger fails it as well.
  if (tables != std::vector<std::string>{"entries"} ||
      columns != std::vector<std::string>{"key", "value"})
    return {Verdict::damaged, "its tables are not a store's"};
  return {Verdict::store, ""};
}

}  // namespace

StoreFileCheck check_store_file(SqliteConnection& connection, const std::string& file_path) {
  try {
    return check_readable_file(connection, file_path);
  } catch (const SqliteError& error) {
    if (!error.means_damaged_file()) throw;
    return {StoreFileCheck::Verdict::damaged, error.what()};
  }
}

void create_store_schema(SqliteConnection& connection) {
  // `value` has no declared type, so SQLite keeps integers as integers and texts as texts.
  connection.execute(
      "BEGIN;"
      "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
      "PRAGMA application_id = " + std::to_string(store_application_id) + ";"
      "PRAGMA user_version = " + std::to_string(store_version) + ";"
      "COMMIT;");
}

}  // namespace engine
