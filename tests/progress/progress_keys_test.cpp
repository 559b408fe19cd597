/*
 * Checks how the saved-progress keys are created, reset, deleted and read for the language, each
 * time on a fresh store in memory. create_on_first_run() returns true when it fills an empty store
 * and false, writing nothing, when it finds one already filled. The two resets clear game progress
 * but spare the settings, while delete_all() removes those too, so the next creation counts as a
 * first run again.
 */
#include "progress/progress_keys.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace {

using namespace game::progress;

std::vector<std::string> written_keys(engine::Store& store, const std::function<void()>& op) {
  std::vector<std::string> keys;
  store.set_observer([&](const engine::StoreEvent& e) { keys.push_back(e.key); });
  op();
  // The observer refers to the local vector, so it must be taken off before the function returns;
  // a later write would otherwise reach a vector that is gone.
  store.set_observer(nullptr);
  return keys;
}

TEST(ProgressKeys, FirstRunCreatesMarkerAnd24IntegersThenNothing) {
  auto store = engine::Store::open_memory();
  auto keys = written_keys(*store, [&] { EXPECT_TRUE(create_on_first_run(*store)); });
  // One marker and 24 integers make 25. As the dump below also holds 25 entries, no key was
  // written twice.
  ASSERT_EQ(keys.size(), 25u);
  EXPECT_EQ(keys.front(), "id_player");
  EXPECT_EQ(keys.back(), "sudah_rate_us");
  EXPECT_EQ(store->get_text("id_player"), "asd");
  EXPECT_EQ(store->dump().size(), 25u) << "jumlah_iklan_inter and id_skenario are never created";
  EXPECT_EQ(store->get_int("jumlah_iklan_inter"), 0);
  store->set_int("bahasa", 1);
  EXPECT_TRUE(written_keys(*store, [&] { EXPECT_FALSE(create_on_first_run(*store)); }).empty());
  EXPECT_EQ(store->get_int("bahasa"), 1) << "a second run keeps the chosen language";
}

TEST(ProgressKeys, NewGameAndRestartKeepLanguageAndRatingFlags) {
  for (auto op : {reset_progress, restart_progress}) {
    auto store = engine::Store::open_memory();
    create_on_first_run(*store);
    // jumlah_iklan_inter is not among the created keys, so it is set here to show that both
    // operations leave it alone.
    for (auto k : {"bahasa", "munculkan_rate_us", "sudah_rate_us", "jumlah_iklan_inter", "cek_point", "buka_teralis_2"})
      store->set_int(k, k == std::string("buka_teralis_2") ? 2 : 1);
    // Overwriting the marker tells the two operations apart: restart_progress puts "asd" back,
    // reset_progress leaves the text as set here.
    store->set_text("id_player", "");
    op(*store);
    EXPECT_EQ(store->get_int("bahasa"), 1);
    EXPECT_EQ(store->get_int("munculkan_rate_us"), 1);
    EXPECT_EQ(store->get_int("sudah_rate_us"), 1);
    EXPECT_EQ(store->get_int("jumlah_iklan_inter"), 1);
    EXPECT_EQ(store->get_int("cek_point"), 0);
    EXPECT_EQ(store->get_int("buka_teralis_2"), 0);
    EXPECT_EQ(store->get_text("id_player"), op == restart_progress ? "asd" : "");
  }
}

TEST(ProgressKeys, DeleteAllEmptiesEverythingAndTheLanguageIsEnglishAgain) {
  auto store = engine::Store::open_memory();
  create_on_first_run(*store);
  store->set_int("bahasa", 1);
  // The language goes with everything else, and a missing integer reads as 0, which means English.
  delete_all(*store);
  EXPECT_TRUE(store->dump().empty());
  EXPECT_FALSE(indonesian(*store));
  EXPECT_TRUE(create_on_first_run(*store));
}

// Every text of the game asks this one question; a run without a store (a
// fixture, a bare scene) plays in English and nothing throws.
TEST(ProgressKeys, TheLanguageIsIndonesianOnlyWhenTheStoreSaysOne) {
  struct Case {
    const char* what;
    bool has_store;
    int bahasa;
    bool indonesian;
  };
  // The value 7 shows that the test is for exactly 1, not for anything other than 0.
  for (const Case& c : {Case{"no store", false, 0, false}, Case{"English", true, 0, false},
                        Case{"Indonesian", true, 1, true}, Case{"unknown value", true, 7, false}}) {
    engine::Engine e;
    auto store = engine::Store::open_memory();
    store->set_int("bahasa", c.bahasa);
    if (c.has_store) e.set_store(store.get());
    EXPECT_EQ(indonesian(e), c.indonesian) << c.what;
  }
}

}  // namespace
