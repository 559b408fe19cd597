// Tells whether a story step reached the store in one transaction: the store
// tells its observer of a transaction's writes only once all of them are
// stored, so at every write heard the store already holds the whole step. A
// step written key by key is heard half done, the state a kill would leave.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/store/store.h"

namespace test {

class StepWatch {
 public:
  explicit StepWatch(engine::Store& store) : store_(store) {
    store_.set_observer([this](const engine::StoreEvent&) { heard_.push_back(store_.dump()); });
  }
  ~StepWatch() { store_.set_observer(nullptr); }
  StepWatch(const StepWatch&) = delete;
  StepWatch& operator=(const StepWatch&) = delete;

  int writes_heard() const { return static_cast<int>(heard_.size()); }
  // True when no write was heard before the last write of the step was stored.
  bool whole() const {
    const auto final_state = store_.dump();
    for (const auto& state : heard_)
      if (state != final_state) return false;
    return true;
  }

 private:
  engine::Store& store_;
  std::vector<std::vector<std::pair<std::string, std::string>>> heard_;
};

}  // namespace test
