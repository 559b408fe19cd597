// Values that every instance of a class shares, as the design keeps them
// shared, held by the Engine instead of the program: each Engine (a run, a
// test) starts with fresh ones and nothing has to reset them by hand.
#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/service.h"

namespace engine {

template <class Values>
class ClassWide : public Service {
 public:
  Values values;
};

// This Engine's `Values`, made (value-initialised) on first use.
template <class Values>
Values& class_wide(Engine& engine) {
  if (auto* held = engine.service<ClassWide<Values>>()) return held->values;
  return engine.services().add(std::make_unique<ClassWide<Values>>()).values;
}

}  // namespace engine
