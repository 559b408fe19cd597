// A method call written in scene data, for button events:
//   {"target": "Player", "component": "sc_aksi_player", "method": "fungsi_tombol_lari", "arg": 1}
// "component" may be left out (the first component offering the method is
// called); "arg" is an optional integer, number, true/false or text.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace engine {

struct MethodBinding {
  GameObject* target = nullptr;
  std::string component;
  std::string method;
  MethodArg arg;

  // Calls the method; false when the target has no such component or method.
  bool invoke() const;
};

template <>
struct FieldValue<MethodBinding> {
  static MethodBinding read(const nlohmann::json& j, FieldContext& c);
};
template <>
struct FieldKindName<MethodBinding> {
  static constexpr const char* value = "binding";
};

}  // namespace engine
