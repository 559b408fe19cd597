/*
 * Looks up component classes by scene name or C++ type, and their fields and methods by name; an
 * unknown key gives nullptr.
 */
#include "platform/core/type_registry.h"

namespace engine {

const FieldInfo* ComponentType::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::method(std::string_view n) const {
  auto it = methods.find(n);
  return it == methods.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second.get();
}

// A class registered under several names yields the entry of the first.
const ComponentType* ComponentRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : by_name_) out.push_back(name);
  return out;
}

ComponentRegistry& component_registry() {
  // Built on the first call, so it exists for whichever caller comes first.
  static ComponentRegistry registry;
  return registry;
}

}  // namespace engine
