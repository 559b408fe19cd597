// Opening a store: making its folder, creating a new file whole, checking the
// file, moving a damaged one aside and starting fresh, then setting up the
// journal for durable writes.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
  if (check.verdict == StoreFileCheck::Verdict::newer)
    cannot_open(path, "it was written by a newer version of the game (" + check.reason + ")");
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

// A new store is laid out under a name of its own and then linked into place,
// so a second copy of the game started at the same moment (or the next start
// after a kill) sees either no file or a whole store, never a half-made one.
// link() never replaces a file: the copy that loses the race opens the
// winner's store. A kill leaves at most the unlinked "<path>.new-XXXXXX".
void create_store_file(const std::string& path) {
  std::string temporary = path + ".new-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) cannot_open(path, std::string("cannot create ") + temporary + ": " + std::strerror(errno));
  close(fd);
  try {
    SqliteConnection connection(temporary);
    create_store_schema(connection);
    use_durable_journal(connection);
  } catch (...) {
    std::remove(temporary.c_str());
    throw;
  }
  int linked = link(temporary.c_str(), path.c_str());
  const int link_error = errno;
  if (linked != 0 && link_error != EEXIST) {
    // A file system without hard links: rename, which only a start at the very same moment can race.
    std::error_code error;
    if (!fs::exists(path, error)) linked = std::rename(temporary.c_str(), path.c_str());
  }
  std::remove(temporary.c_str());
  if (linked != 0 && link_error != EEXIST && !fs::exists(path))
    cannot_open(path, std::string("cannot create the file: ") + std::strerror(link_error));
}

}  // namespace

std::unique_ptr<Store> Store::open_file(const std::string& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) cannot_open(path, "it is a folder");
  make_parent_folders(path);
  std::optional<std::string> recovery;
  try {
    if (!fs::exists(path, error)) create_store_file(path);
    std::string damage;
    auto connection = connect_checked(path, damage);
    if (!connection) {
      const std::string moved_to = move_store_file_aside(path);
      recovery = "store " + path + " was damaged (" + damage + "); moved it to " + moved_to +
                 " and started a fresh store";
      create_store_file(path);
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
