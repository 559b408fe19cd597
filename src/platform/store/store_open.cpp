// Opening a store: making its folder, checking the file, moving a damaged one
// aside and starting fresh, then setting up the journal for durable writes.
#include <filesystem>
#include <system_error>

#include "platform/store/store.h"
#include "platform/store/store_database.h"
#include "platform/store/store_recovery.h"
#include "platform/store/store_schema.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void cannot_open(const std::string& path, const std::string& reason) {
  throw StoreError("cannot open store " + path + ": " + reason);
}

void make_parent_folders(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return;
  std::error_code error;
  fs::create_directories(parent, error);
  if (error) cannot_open(path, "cannot create folder " + parent.string() + ": " + error.message());
}

// SQLite takes a zero-byte file for a new database (and deletes any WAL beside
// it), so an empty file has to be caught before SQLite sees it. A store we made
// is never empty: its schema is written before the first WAL exists.
bool is_empty_file(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error) && fs::file_size(path, error) == 0 && !error;
}

// quick_check reports over several lines; the recovery message is one line.
std::string on_one_line(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// The first reading of the file: a damaged file comes back with the reason.
std::unique_ptr<SqliteConnection> connect_checked(const std::string& path, std::string& damage) {
  if (is_empty_file(path)) {
    damage = "the file is empty";
    return nullptr;
  }
  auto connection = std::make_unique<SqliteConnection>(path);
  if (connection->read_only()) cannot_open(path, "the file is read-only");
  // Closing would fold a leftover WAL into a damaged file and change the very
  // bytes that are to be kept, so no checkpoint until the file has passed.
  connection->set_checkpoint_on_close(false);
  const StoreFileCheck check = check_store_file(*connection, path);
  if (check.verdict == StoreFileCheck::Verdict::damaged) {
    damage = on_one_line(check.reason);
    return nullptr;
  }
  connection->set_checkpoint_on_close(true);
  if (check.verdict == StoreFileCheck::Verdict::blank) create_store_schema(*connection);
  return connection;
}

void use_durable_journal(SqliteConnection& connection) {
  // The schema is written before switching to WAL, so the main file is never
  // left empty while its only content sits in the WAL.
  connection.execute("PRAGMA journal_mode = WAL");
  // FULL rather than NORMAL: in WAL mode NORMAL already survives the game being
  // killed, since a committed write has reached the kernel, but it can lose the
  // last writes when the device loses power. FULL syncs the WAL on every commit, so
  // a write that has returned survives both. The game writes a few keys per story
  // step, so one sync per write costs nothing the player notices.
  connection.execute("PRAGMA synchronous = FULL");
}

}  // namespace

std::unique_ptr<Store> Store::open_file(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) cannot_open(path, "it is a folder");
  make_parent_folders(path);
  std::optional<std::string> recovery;
  try {
    std::string damage;
    auto connection = connect_checked(path, damage);
    if (!connection) {
      const std::string moved_to = move_store_file_aside(path);
      recovery = "store " + path + " was damaged (" + damage + "); moved it to " + moved_to +
                 " and started a fresh store";
      connection = connect_checked(path, damage);
      if (!connection) cannot_open(path, "the fresh store is damaged too (" + damage + ")");
    }
    use_durable_journal(*connection);
    auto database = std::make_unique<StoreDatabase>(std::move(connection));
    return std::unique_ptr<Store>(new Store(std::move(database), path, std::move(recovery)));
  } catch (const SqliteError& failure) {
    cannot_open(path, failure.what());
  }
}

std::unique_ptr<Store> Store::open_memory() {
  auto connection = std::make_unique<SqliteConnection>(":memory:");
  create_store_schema(*connection);
  auto database = std::make_unique<StoreDatabase>(std::move(connection));
  return std::unique_ptr<Store>(new Store(std::move(database), ":memory:", std::nullopt));
}

}  // namespace engine
