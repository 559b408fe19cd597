#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/service.h"

namespace {

struct Backend : engine::Service {};
struct Speaker : Backend {};
struct Counter : engine::Service {};
// An interface a service may also have, not itself a service.
struct Named {
  virtual ~Named() = default;
  virtual std::string name() const = 0;
};
struct NamedCounter : Counter, Named {
  std::string name() const override { return "counter"; }
};

// Looks its neighbours up while it is torn down, as backends do.
struct Watcher : engine::Service {
  Watcher(engine::ServiceSet& set, std::vector<bool>& seen) : set(set), seen(seen) {}
  ~Watcher() override { seen.push_back(set.find<Speaker>() != nullptr); }
  engine::ServiceSet& set;
  std::vector<bool>& seen;
};

TEST(ServiceSet, AServiceAddedAfterALookupThatFoundNothingIsFound) {
  engine::ServiceSet set;
  EXPECT_EQ(set.find<Speaker>(), nullptr);
  EXPECT_EQ(set.find<Named>(), nullptr);
  auto& speaker = set.add(std::make_unique<Speaker>());
  auto& named = set.add(std::make_unique<NamedCounter>());
  EXPECT_EQ(set.find<Speaker>(), &speaker);
  EXPECT_EQ(set.find<Backend>(), &speaker);  // by a base class
  ASSERT_NE(set.find<Named>(), nullptr);     // by an interface beside the service
  EXPECT_EQ(set.find<Named>(), static_cast<Named*>(&named));
  EXPECT_EQ(set.find<Counter>(), &named);
}

TEST(ServiceSet, TheFirstServiceOfATypeStaysTheAnswerWhenAnotherIsAdded) {
  engine::ServiceSet set;
  auto& first = set.add(std::make_unique<Speaker>());
  EXPECT_EQ(set.find<Backend>(), &first);
  set.add(std::make_unique<Backend>());
  EXPECT_EQ(set.find<Backend>(), &first);
}

TEST(ServiceSet, ClearedServicesAreNoLongerFoundAndOthersSeeEachOtherGo) {
  engine::ServiceSet set;
  std::vector<bool> seen;
  set.add(std::make_unique<Watcher>(set, seen));
  set.add(std::make_unique<Speaker>());
  set.add(std::make_unique<Watcher>(set, seen));
  ASSERT_NE(set.find<Speaker>(), nullptr);
  set.clear();
  // The last watcher goes first and still sees the speaker; the first goes after it.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(set.find<Speaker>(), nullptr);
  EXPECT_EQ(set.find<Watcher>(), nullptr);
  auto& again = set.add(std::make_unique<Speaker>());
  EXPECT_EQ(set.find<Speaker>(), &again);
}

TEST(ServiceSet, ARemovedServiceIsNoLongerTheAnswerAndTheNextOfItsTypeIs) {
  engine::ServiceSet set;
  std::vector<bool> seen;
  set.add(std::make_unique<Speaker>());
  auto& second = set.add(std::make_unique<Backend>());
  set.add(std::make_unique<Watcher>(set, seen));
  ASSERT_NE(set.find<Speaker>(), nullptr);  // the answer is kept, and must be forgotten
  set.remove<Speaker>();
  EXPECT_EQ(set.find<Speaker>(), nullptr);
  EXPECT_EQ(set.find<Backend>(), &second);
  set.remove<Watcher>();
  EXPECT_EQ(seen, std::vector<bool>{false});  // it no longer saw the speaker while it went
  set.remove<Watcher>();                      // none left: nothing happens
  EXPECT_EQ(set.find<Backend>(), &second);
}

}  // namespace
