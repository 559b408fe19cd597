// A small number of its own for each type the engine is asked to look up
// (a service, a component), so an answer found once can be kept in a slot
// instead of being searched for again each frame.
#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

inline size_t next_type_slot() {
  static std::atomic<size_t> next{0};
  return next++;
}

template <class T>
size_t type_slot() {
  static const size_t slot = next_type_slot();
  return slot;
}

}  // namespace engine
