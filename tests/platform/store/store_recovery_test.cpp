// A file that is not a valid store is moved aside whole and replaced by a fresh
// store; a path that cannot hold a store at all is refused with its name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <regex>

#include "platform/store/store.h"
#include "platform/store/store_recovery.h"
#include "store_test_support.h"

namespace engine {
namespace {

using store_test::read_bytes;
using store_test::same_bytes;
using store_test::write_bytes;
using testing::HasSubstr;

// Uses SQLite directly, bypassing Store, to make files that Store would not write itself. The
// assertions return from this helper only, so the calling test carries on after a failure here.
void run_sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store with a little progress in it, closed cleanly (no WAL left).
void make_real_store(const std::string& path) {
  auto store = Store::open_file(path);
  for (int i = 0; i < 30; ++i) store->set_int("progress_key_" + std::to_string(i), i);
  store->set_text("id_player", "asd");
}

// The leftover check comes first because pages still in a WAL would be absent from the main file,
// and cutting that file would then not give the damage the case is named for.
void truncate_real_store(const std::string& path, std::size_t length) {
  make_real_store(path);
  ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
  std::filesystem::resize_file(path, length);
}

// The name becomes part of the test name, so it is limited to letters, digits and underscores. The
// function runs inside the test, once the scratch folder exists.
struct DamagedFile {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// The cuts fall at different places in the SQLite format: 50 is inside the 100-byte header, 100
// leaves just the header, 4096 leaves one page, 6000 ends inside the second page and 8191 is one
// byte short of two pages.
const DamagedFile kDamagedFiles[] = {
    {"garbage", [](const std::string& p) { write_bytes(p, std::string(5000, '\x5a') + "not sql"); }},
    {"empty", [](const std::string& p) { write_bytes(p, ""); }},
    {"truncated_to_50", [](const std::string& p) { truncate_real_store(p, 50); }},
    {"truncated_to_100", [](const std::string& p) { truncate_real_store(p, 100); }},
    {"truncated_to_one_page", [](const std::string& p) { truncate_real_store(p, 4096); }},
    {"truncated_mid_page", [](const std::string& p) { truncate_real_store(p, 6000); }},
    {"truncated_by_one_byte", [](const std::string& p) { truncate_real_store(p, 8191); }},
    {"another_programs_database",
     [](const std::string& p) {
       // This is a healthy SQLite file, so being readable as a database is not enough to be
       // accepted as a store.
       run_sql(p, "CREATE TABLE players (name TEXT); INSERT INTO players VALUES ('x');");
     }},
    {"foreign_table_named_like_ours",
     [](const std::string& p) {
       // Here even the table name matches, so recognising a store by that name alone would fail
       // this case.
       run_sql(p, "CREATE TABLE entries (key TEXT PRIMARY KEY, value); "
                  "INSERT INTO entries VALUES ('bahasa', 1);");
     }},
};

// Names in `folder` that start with "<file>.corrupt-", journal files left out.
std::vector<std::string> corrupt_files(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  // The optional last group is the counter used when a name is already taken within the same
  // second. The whole name has to match, so a moved "-wal" file is not counted.
  const std::regex pattern(R"(progress\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    const std::string name = item.path().filename().string();
    if (std::regex_match(name, pattern)) found.push_back(item.path().string());
  }
  // Directory order is unspecified, so sorting gives callers a stable list.
  std::sort(found.begin(), found.end());
  return found;
}

class StoreRecovery : public testing::TestWithParam<DamagedFile> {
 protected:
  // The folder must be declared before the path, since members initialise in declaration order and
  // the path is built from it.
  store_test::TempFolder folder_;
  std::string path_ = folder_.file("progress.sqlite");
};

INSTANTIATE_TEST_SUITE_P(Files, StoreRecovery, testing::ValuesIn(kDamagedFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(StoreRecovery, DamagedFileIsMovedAsideWholeAndAFreshStoreTakesItsPlace) {
  GetParam().make(path_);
  // The bytes are read before the open, because opening moves the file away and puts a new one at
  // this path.
  const std::string original = read_bytes(path_);

  auto store = Store::open_file(path_);
  const auto moved = corrupt_files(folder_.path());
  ASSERT_EQ(moved.size(), 1u);
  ASSERT_TRUE(store->recovery_message().has_value());
  const std::string& message = *store->recovery_message();
  // The moved file's name begins with the original path, so without the trailing space this check
  // would be met by the new name alone.
  EXPECT_THAT(message, HasSubstr(path_ + " "));
  EXPECT_THAT(message, HasSubstr(moved[0]));
  EXPECT_EQ(message.find('\n'), std::string::npos);
  EXPECT_TRUE(same_bytes(read_bytes(moved[0]), original));

  EXPECT_TRUE(store->dump().empty());
  store->set_int("bahasa", 1);
  // The first store is closed before the reopen, so the second open shows that the replacement on
  // disk is itself a valid store.
  store.reset();
  store = Store::open_file(path_);
  EXPECT_FALSE(store->recovery_message().has_value());
  EXPECT_EQ(store->get_int("bahasa"), 1);
}

TEST(StoreRecoveryFiles, LeftoverWalIsKeptWithTheDamagedFileNotFoldedIntoIt) {
  store_test::TempFolder folder;
  const std::string path = folder.file("progress.sqlite");
  const std::string kept_wal = folder.file("kept-wal");
  {
    auto store = Store::open_file(path);
    store->set_int("old_progress", 7);
    // The WAL is copied while the store is open because a clean close removes it.
    std::filesystem::copy_file(path + "-wal", kept_wal);
  }
  write_bytes(path, std::string(8192, '\x01'));
  std::filesystem::copy_file(kept_wal, path + "-wal");

  auto store = Store::open_file(path);
  ASSERT_TRUE(store->recovery_message().has_value());
  // A missing key reads as 0. Had the old WAL been applied to the new store, this could have come
  // back as 7.
  EXPECT_EQ(store->get_int("old_progress"), 0);
  const auto moved = corrupt_files(folder.path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(same_bytes(read_bytes(moved[0]), std::string(8192, '\x01')));
  // The WAL takes the damaged file's new name plus "-wal", so SQLite would still see the two as a
  // pair.
  EXPECT_TRUE(same_bytes(read_bytes(moved[0] + "-wal"), read_bytes(kept_wal)));
}

TEST(StoreRecoveryFiles, RecoveriesWithinOneSecondKeepEveryDamagedFile) {
  store_test::TempFolder folder;
  const std::string path = folder.file("progress.sqlite");
  write_bytes(path, "first damaged file");
  Store::open_file(path);
  // This overwrites the fresh store left by the first recovery, so the second open finds damage
  // again, normally within the same second.
  write_bytes(path, "second damaged file");
  Store::open_file(path);
  std::vector<std::string> contents;
  for (const auto& file : corrupt_files(folder.path())) contents.push_back(read_bytes(file));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST(StoreRecoveryFiles, CorruptNameCarriesLocalDateAndTime) {
  std::tm moment{};
  moment.tm_year = 2024 - 1900;
  moment.tm_mon = 2;
  moment.tm_mday = 5;
  moment.tm_hour = 7;
  moment.tm_min = 8;
  moment.tm_sec = 9;
  // The -1 lets mktime work out daylight saving for the local zone, so the hour stays 7. Months
  // count from 0, which makes 2 the "03" in the name.
  moment.tm_isdst = -1;
  EXPECT_EQ(corrupt_file_name("/data/progress.sqlite", std::mktime(&moment)),
            "/data/progress.sqlite.corrupt-20240305-070809");
}

// Another copy of the game holding the file is not damage: the healthy store stays put.
TEST(StoreRecoveryFiles, LockedStoreThrowsInsteadOfBeingMovedAside) {
  store_test::TempFolder folder;
  const std::string path = folder.file("progress.sqlite");
  Store::open_file(path)->set_int("cek_point", 2);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still admits readers; the exclusive locking mode shuts other
  // connections out entirely.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  EXPECT_THROW(Store::open_file(path), StoreError);
  // Closing the holder drops its transaction and lock, which the final open needs.
  sqlite3_close(holder);
  EXPECT_TRUE(corrupt_files(folder.path()).empty());
  EXPECT_EQ(Store::open_file(path)->get_int("cek_point"), 2);
}

struct UnopenablePath {
  const char* name;
  std::function<std::string(const store_test::TempFolder&)> make;
};

const UnopenablePath kUnopenablePaths[] = {
    {"a_folder",
     [](const store_test::TempFolder& folder) {
       std::filesystem::create_directory(folder.file("progress.sqlite"));
       return folder.file("progress.sqlite");
     }},
    {"under_a_file",
     [](const store_test::TempFolder& folder) {
       // A plain file stands where a parent folder is needed, so the folders below it cannot be
       // created.
       write_bytes(folder.file("plain-file"), "x");
       return folder.file("plain-file/first-day/progress.sqlite");
     }},
};

class StoreUnopenable : public testing::TestWithParam<UnopenablePath> {};

INSTANTIATE_TEST_SUITE_P(Paths, StoreUnopenable, testing::ValuesIn(kUnopenablePaths),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(StoreUnopenable, ThrowsStoreErrorNamingThePath) {
  store_test::TempFolder folder;
  const std::string path = GetParam().make(folder);
  // The exception is caught by hand because its text is checked, not just its type.
  try {
    Store::open_file(path);
    FAIL() << "opened " << path;
  } catch (const StoreError& error) {
    EXPECT_THAT(error.what(), HasSubstr(path));
  }
  EXPECT_TRUE(corrupt_files(folder.path()).empty());
}

// A store from a later version of the game is nobody's damage: it is refused
// and left exactly as it is, never replaced by a fresh one.
TEST(StoreVersions, NewerStoreIsRefusedAndKeptUnchanged) {
  store_test::TempFolder folder;
  const std::string path = folder.file("progress.sqlite");
  make_real_store(path);
  // The version sits in the database file itself, so the reference bytes are read after this
  // change.
  run_sql(path, "PRAGMA user_version = 2;");
  const std::string original = read_bytes(path);
  try {
    Store::open_file(path);
    FAIL() << "opened a newer store";
  } catch (const StoreError& error) {
    EXPECT_THAT(error.what(), HasSubstr(path));
    EXPECT_THAT(error.what(), HasSubstr("store version 2"));
    EXPECT_THAT(error.what(), HasSubstr("this game reads store version 1"));
  }
  EXPECT_TRUE(corrupt_files(folder.path()).empty());
  EXPECT_TRUE(same_bytes(read_bytes(path), original));
}

}  // namespace
}  // namespace engine
