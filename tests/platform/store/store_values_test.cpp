// Reads, writes, defaults and delete_all, for both the file and the memory form.
#include <gtest/gtest.h>

#include <climits>
#include <variant>

#include "platform/store/store.h"
#include "store_test_support.h"

namespace engine {
namespace {

// Selects which store a parameterised test runs against, so a TEST_P below runs once in memory and
// once on a file.
enum class Form { memory, file };

// Googletest builds a fresh fixture per test, so tests don't share a folder or a path. The stores
// themselves are locals in the test bodies and are therefore closed before folder_ is destroyed.
class StoreValues : public testing::TestWithParam<Form> {
 protected:
  // The file form uses the same path_ on each call, which is how reopen() gets back to what an
  // earlier store wrote.
  std::unique_ptr<Store> open() {
    return GetParam() == Form::memory ? Store::open_memory() : Store::open_file(path_);
  }
  // The memory form has nothing to reopen; it keeps the same store.
  void reopen(std::unique_ptr<Store>& store) {
    if (GetParam() == Form::file) {
      // Closing comes first because a plain assignment would run open() before destroying the old
      // store, leaving two stores on one file for a moment.
      store.reset();
      store = open();
    }
  }

  // Must stay declared above path_: members are initialised in declaration order and path_ asks
  // this folder for its name.
  store_test::TempFolder folder_;
  std::string path_ = folder_.file("progress.sqlite");
};

// The lambda gives readable test names ending in /memory or /file instead of an index.
INSTANTIATE_TEST_SUITE_P(Forms, StoreValues, testing::Values(Form::memory, Form::file),
                         [](const auto& test) {
                           return test.param == Form::memory ? "memory" : "file";
                         });

TEST_P(StoreValues, NeverWrittenKeysReadAsZeroAndEmpty) {
  auto store = open();
  EXPECT_EQ(store->get_int("jumlah_iklan_inter"), 0);
  EXPECT_EQ(store->get_text("id_player"), "");
  EXPECT_TRUE(store->dump().empty());
  EXPECT_FALSE(store->recovery_message().has_value());
}

// The alternative held by value decides which setter and getter are used. The explicit lengths in
// the last table row keep the embedded NUL: 3 + 1 + 6 = 10 bytes for the key and 3 + 1 + 5 = 9 for
// the value.
struct Entry {
  std::string key;
  std::variant<int, std::string> value;
};

// Keys and values that string-built SQL or a C-string API would get wrong.
const Entry kEntries[] = {
    {"cek_point", 4},
    {"bahasa", 0},
    {"negative", -1},
    {"largest", INT_MAX},
    {"smallest", INT_MIN},
    {"id_player", std::string("asd")},
    {"blank", std::string("")},
    {"glyphs", std::string("ŋ ş ç ö ü ı")},
    {"quoted", std::string("say \"hi\" and 'bye'")},
    {"two\nlines", std::string("first\nsecond")},
    {"'; DROP TABLE entries; --", 7},
    {"", std::string("empty key")},
    {std::string("nul\0inside", 10), std::string("nul\0value", 9)},
};

// get_if gives null when the entry holds text, so the else branch can call std::get without it
// throwing.
void write_entry(Store& store, const Entry& entry) {
  if (const int* number = std::get_if<int>(&entry.value))
    store.set_int(entry.key, *number);
  else
    store.set_text(entry.key, std::get<std::string>(entry.value));
}

void expect_entry(const Store& store, const Entry& entry) {
  // Many entries pass through this one helper, so the trace tells which key a failure belongs to.
  SCOPED_TRACE("key: " + entry.key);
  if (const int* number = std::get_if<int>(&entry.value)) {
    EXPECT_EQ(store.get_int(entry.key), *number);
  } else {
    EXPECT_EQ(store.get_text(entry.key), std::get<std::string>(entry.value));
  }
}

// All entries are written before any is read, so a key that overwrote another, such as one cut
// short at its NUL, would show up as a wrong value.
TEST_P(StoreValues, EveryKeyAndValueReadsBackAsWrittenAndAfterReopen) {
  auto store = open();
  for (const auto& entry : kEntries) write_entry(*store, entry);
  for (const auto& entry : kEntries) expect_entry(*store, entry);
  reopen(store);
  for (const auto& entry : kEntries) expect_entry(*store, entry);
  // The 13 keys differ, so a smaller dump would mean that two were merged or that an entry such as
  // the empty key was dropped.
  EXPECT_EQ(store->dump().size(), std::size(kEntries));
}

TEST_P(StoreValues, ReadingTheOtherTypeGivesTheDefaultAndTheLastWriteDecidesTheType) {
  auto store = open();
  store->set_text("id_player", "asd");
  store->set_int("cek_point", 3);
  store->set_int("changes", 5);
  store->set_text("changes", "five");
  // Reopening before the reads checks that the type is stored along with the value. "changes" went
  // from 5 to "five", so its integer read must fall back to 0.
  reopen(store);
  EXPECT_EQ(store->get_int("id_player"), 0);
  EXPECT_EQ(store->get_text("cek_point"), "");
  EXPECT_EQ(store->get_int("changes"), 0);
  EXPECT_EQ(store->get_text("changes"), "five");
}

// Going from 4 down to 1 tells a plain overwrite from a store that keeps the highest value.
TEST_P(StoreValues, LaterWriteReplacesEarlierEvenWhenSmaller) {
  auto store = open();
  store->set_int("cek_point", 4);
  store->set_int("cek_point", 1);
  reopen(store);
  EXPECT_EQ(store->get_int("cek_point"), 1);
}

TEST_P(StoreValues, DeleteAllEmptiesTheStoreForGood) {
  auto store = open();
  store->set_text("id_player", "asd");
  store->set_int("bahasa", 1);
  store->set_int("jumlah_iklan_inter", 3);
  store->delete_all();
  EXPECT_EQ(store->get_int("bahasa"), 0);
  EXPECT_EQ(store->get_text("id_player"), "");
  // The reads above check the open store; the dump after reopening checks that the deletion
  // reached the file too.
  reopen(store);
  EXPECT_TRUE(store->dump().empty());
  store->set_int("bahasa", 1);  // the store still works afterwards
  EXPECT_EQ(store->get_int("bahasa"), 1);
}

TEST_P(StoreValues, DumpListsEveryKeySortedWithIntegersInDecimal) {
  auto store = open();
  store->set_int("sudah_rate_us", 1);
  store->set_text("id_player", "asd");
  store->set_int("bahasa", -2);
  using Lines = std::vector<std::pair<std::string, std::string>>;
  // Vector equality compares order as well as content, and the keys were written in a different
  // order. The parentheses around Lines keep the macro from splitting its argument at the commas
  // in the braces.
  EXPECT_EQ(store->dump(), (Lines{{"bahasa", "-2"}, {"id_player", "asd"}, {"sudah_rate_us", "1"}}));
}

TEST(StorePaths, NameTheirStore) {
  store_test::TempFolder folder;
  EXPECT_EQ(Store::open_memory()->path(), ":memory:");
  const std::string path = folder.file("progress.sqlite");
  EXPECT_EQ(Store::open_file(path)->path(), path);
}

TEST(StorePaths, MissingParentFoldersAreCreated) {
  store_test::TempFolder folder;
  const std::string path = folder.file("share/first-day/progress.sqlite");
  // The temporary store is destroyed at the end of this statement, so the next line has to read
  // the value from the file.
  Store::open_file(path)->set_int("bahasa", 1);
  EXPECT_EQ(Store::open_file(path)->get_int("bahasa"), 1);
}

}  // namespace
}  // namespace engine
