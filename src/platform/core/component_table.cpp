/*
 * Describes the registered component classes as JSON: for each class its fields, with their kinds
 * and targets, and its method names. component_table_json first creates one sample of each class,
 * then walks the registry again and has shape_json describe each field, testing component fields
 * against those samples.
 */
#include "platform/core/component_table.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// "engine::AudioClip" -> "AudioClip": the names scene files use.
std::string class_name(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so the pointer releases it with std::free.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && d ? d.get() : type.name();
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
  return name;
}

struct Sample {
  std::string name;
  std::unique_ptr<Component> instance;
};

nlohmann::json shape_json(const FieldShape& s, const ComponentRegistry& registry, const std::vector<Sample>& samples) {
  nlohmann::json j = {{"kind", s.kind}};
  if (s.kind == "component") {
    // A target that is not registered itself, such as a shared base class, falls back to its C++
    // name.
    const ComponentType* own = registry.find(s.target);
    j["type"] = own ? own->name : class_name(s.target);
    nlohmann::json accepts = nlohmann::json::array();
    // accepts() takes an object, not a type, hence the samples.
    for (const auto& sample : samples)
      if (s.accepts(*sample.instance)) accepts.push_back(sample.name);
    j["accepts"] = accepts;
  } else if (s.kind == "asset") {
    j["type"] = class_name(s.target);
  } else if (s.kind == "list") {
    // Lists describe their element by recursion, so a list of lists nests one item inside another.
    j["item"] = shape_json(*s.item, registry, samples);
  }
  return j;
}

}  // namespace

nlohmann::json component_table_json(const ComponentRegistry& registry) {
  // One instance of each class answers which reference fields it can fill.
  std::vector<Sample> samples;
  for (const auto& name : registry.names()) samples.push_back({name, registry.find(name)->create()});
  nlohmann::json components = nlohmann::json::object();
  for (const auto& name : registry.names()) {
    const ComponentType& type = *registry.find(name);
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& f : type.fields) {
      nlohmann::json field = shape_json(f.shape, registry, samples);
      field["name"] = f.name;
      fields.push_back(field);
    }
    nlohmann::json methods = nlohmann::json::array();
    for (const auto& [method, info] : type.methods) methods.push_back(method);
    components[name] = {{"fields", fields}, {"methods", methods}};
  }
  return {{"components", components}};
}

}  // namespace engine
