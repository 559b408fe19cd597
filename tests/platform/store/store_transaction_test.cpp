// Transactions (commit, rollback, nesting) and what the observer is told.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/store/store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using Kind = StoreEvent::Kind;

// Keeps its own copies of the event's fields, so they can be compared after the callback has
// returned. The defaulted equality covers all three.
struct Heard {
  Kind kind;
  std::string key;
  std::string value;
  bool operator==(const Heard&) const = default;
};

class StoreTransactions : public testing::Test {
 protected:
  void SetUp() override { store_ = Store::open_file(path_); listen(); }
  void listen() {
    store_->set_observer([this](const StoreEvent& event) {
      heard_.push_back({event.kind, event.key, event.value});
    });
  }
  // Resetting first closes the old store before the file is opened again; plain assignment would
  // have both open at once. The observer is not set again, so later writes are not recorded.
  void reopen() {
    store_.reset();
    store_ = Store::open_file(path_);
  }

  // Members are destroyed in reverse order, so the store closes before its folder is deleted.
  store_test::TempFolder folder_;
  std::string path_ = folder_.file("progress.sqlite");
  std::unique_ptr<Store> store_;
  std::vector<Heard> heard_;
};

TEST_F(StoreTransactions, ObserverHearsEveryWriteAndDeleteAllInOrder) {
  store_->set_text("id_player", "asd");
  store_->set_int("cek_point", 2);
  store_->set_int("cek_point", 2);  // the same value again is still a write
  store_->delete_all();
  store_->set_int("bahasa", 1);
  // Integers reach the observer as text, and delete_all is one event with empty key and value, not
  // one per key.
  EXPECT_EQ(heard_, (std::vector<Heard>{{Kind::write, "id_player", "asd"},
                                        {Kind::write, "cek_point", "2"},
                                        {Kind::write, "cek_point", "2"},
                                        {Kind::delete_all, "", ""},
                                        {Kind::write, "bahasa", "1"}}));
}

TEST_F(StoreTransactions, CommittedWritesAreAllStoredAndHeardAtTheEnd) {
  // Starting at 99 makes the later check for 0 fail if the function never ran.
  std::size_t heard_inside = 99;
  store_->transaction([&] {
    store_->set_text("id_player", "asd");
    for (int i = 0; i < 23; ++i) store_->set_int("key_" + std::to_string(i), i);
    EXPECT_EQ(store_->get_int("key_22"), 22);  // visible inside before the commit
    heard_inside = heard_.size();
  });
  EXPECT_EQ(heard_inside, 0u);
  // One text write plus 23 integer writes make 24 events, held back until the commit.
  ASSERT_EQ(heard_.size(), 24u);
  EXPECT_EQ(heard_.front(), (Heard{Kind::write, "id_player", "asd"}));
  EXPECT_EQ(heard_.back(), (Heard{Kind::write, "key_22", "22"}));
  reopen();
  EXPECT_EQ(store_->dump().size(), 24u);
  EXPECT_EQ(store_->get_int("key_22"), 22);
}

TEST_F(StoreTransactions, ExceptionRollsBackDiskAndMemoryAndIsRethrown) {
  store_->set_int("cek_point", 1);
  store_->set_int("bahasa", 1);
  // Drops the two setup events, so the empty check below concerns the failed transaction alone.
  heard_.clear();
  EXPECT_THROW(store_->transaction([&] {
    store_->set_int("cek_point", 4);
    store_->set_text("id_player", "asd");
    store_->delete_all();
    store_->set_int("monster_muncul", 1);
    throw std::logic_error("scene failed");
  }),
               std::logic_error);
  EXPECT_TRUE(heard_.empty());
  // The dump is in key order, so bahasa comes first although it was written second. Both keys
  // return with their old values, which means delete_all was undone too.
  const auto expected = std::vector<std::pair<std::string, std::string>>{{"bahasa", "1"},
                                                                         {"cek_point", "1"}};
  EXPECT_EQ(store_->dump(), expected);
  reopen();
  EXPECT_EQ(store_->dump(), expected);
}

TEST_F(StoreTransactions, FailedInnerTransactionUndoesOnlyItsOwnWrites) {
  store_->transaction([&] {
    store_->set_int("outer_before", 1);
    // The inner exception is caught before it leaves the outer function, so the outer transaction
    // still commits.
    try {
      store_->transaction([&] {
        store_->set_int("inner", 1);
        throw std::runtime_error("inner failed");
      });
    } catch (const std::runtime_error&) {
    }
    store_->set_int("outer_after", 2);
  });
  EXPECT_EQ(heard_, (std::vector<Heard>{{Kind::write, "outer_before", "1"},
                                        {Kind::write, "outer_after", "2"}}));
  reopen();
  EXPECT_EQ(store_->dump(), (std::vector<std::pair<std::string, std::string>>{
                                {"outer_after", "2"}, {"outer_before", "1"}}));
}

TEST_F(StoreTransactions, StoreKeepsWorkingAfterARollback) {
  EXPECT_THROW(store_->transaction([&] {
    store_->set_int("a", 1);
    // An int is thrown to show that rollback does not depend on the exception deriving from
    // std::exception.
    throw 5;
  }),
               int);
  store_->transaction([&] { store_->set_int("b", 2); });
  store_->set_int("c", 3);
  reopen();
  EXPECT_EQ(store_->get_int("a"), 0);
  EXPECT_EQ(store_->get_int("b"), 2);
  EXPECT_EQ(store_->get_int("c"), 3);
}

}  // namespace
}  // namespace engine
