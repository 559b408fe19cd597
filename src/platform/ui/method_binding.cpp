/*
 * Turns a scene-file binding into a MethodBinding and later performs its call on the target
 * object. Reading checks a named component and its method against the registry at load time. With
 * no component named, a method that the target lacks shows up only when invoke returns false.
 */
#include "platform/ui/method_binding.h"

#include "platform/core/object.h"

namespace engine {

bool MethodBinding::invoke() const {
  if (!target || target->destroyed()) return false;
  const ComponentType* wanted = component.empty() ? nullptr : component_registry().find(component);
  const auto& components = target->components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (c.removed() || !c.type()) continue;
    // A component matches by its registered name or by having the same type as the wanted entry.
    if (wanted && c.type()->name != component && c.type()->type != wanted->type) continue;
    if (!c.type()->method(method)) continue;
    // The first match ends the search and its result is passed on, so later components offering
    // the method are not tried.
    return c.call(method, arg);
  }
  return false;
}

MethodBinding FieldValue<MethodBinding>::read(const nlohmann::json& j, FieldContext& c) {
  if (!j.is_object()) throw FieldError("expected {\"target\", \"method\", ...}, got " + j.dump());
  MethodBinding b;
  if (!j.contains("target") || !j.contains("method")) throw FieldError("a binding needs \"target\" and \"method\": " + j.dump());
  b.target = FieldValue<GameObject*>::read(j["target"], c);
  b.method = FieldValue<std::string>::read(j["method"], c);
  if (j.contains("component")) {
    b.component = FieldValue<std::string>::read(j["component"], c);
    const ComponentType* type = component_registry().find(b.component);
    if (!type) throw FieldError("unknown component type '" + b.component + "' in binding");
    if (!type->method(b.method)) throw FieldError("'" + b.component + "' offers no method '" + b.method + "'");
  }
  if (j.contains("arg")) {
    const auto& a = j["arg"];
    // Integers are tested before numbers in general, since is_number holds for both: 1 stays an
    // int, 1.5 becomes a float. A null leaves arg as if it were absent.
    if (a.is_boolean()) b.arg = a.get<bool>();
    else if (a.is_number_integer()) b.arg = a.get<int>();
    else if (a.is_number()) b.arg = a.get<float>();
    else if (a.is_string()) b.arg = a.get<std::string>();
    else if (!a.is_null()) throw FieldError("a binding's arg must be a number, true/false or a text: " + a.dump());
  }
  // Rejecting leftover keys makes a misspelt optional key, such as "args", an error instead of a
  // silently missing argument.
  for (const auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "component" && key != "arg")
      throw FieldError("unknown key '" + key + "' in binding");
  return b;
}

}  // namespace engine
