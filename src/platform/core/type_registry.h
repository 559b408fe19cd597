// The table of component classes: how the scene loader makes each one, which
// editor fields it reads and which methods it offers by name.
//
// A class describes itself once:
//   template <class Table> static void describe(Table& t) {
//     t.field("kecepatan", &sc_x::kecepatan);
//     t.method("invoke_pintu_terbuka", &sc_x::invoke_pintu_terbuka);
//   }
// or declares `static void describe(engine::TypeBuilder<sc_x>& t);` and defines it
// in its own .cpp, where the types its fields point to are complete (the game's
// classes do, so a folder's registration needs only that folder's headers),
// and is registered under its scene name (twins share a class):
//   registry.add<sc_dialog>("sc_dialog");
//   registry.add<sc_dialog>("sc_dialog_PC", [](sc_dialog& d) { d.desktop = true; });
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

// A field value that cannot be used: the loader adds file, object and component.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field needs from the loader to resolve references.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual GameObject* find_object(const std::string& ref) = 0;  // throws FieldError
  virtual AssetLibrary& assets() = 0;
};

// What a field holds, for tools that write scene files (first-day --dump-components).
struct FieldShape {
  std::string kind;                    // int, number, bool, text, vec2..vec4, choice, object,
                                       // component, asset, binding, or list (of `item`)
  std::type_index target = typeid(void);                  // component or asset class
  std::function<bool(const Component&)> accepts;          // component: does this one fit the field
  std::shared_ptr<const FieldShape> item;                 // list: what each item holds
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, FieldContext&)> set;
  FieldShape shape;
};

struct MethodInfo {
  std::function<void(Component&, const MethodArg&)> call;
  std::function<Sequence(Component&, const MethodArg&)> sequence;  // set for sequence methods
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, MethodInfo, std::less<>> methods;
  // Fields read before every other component's, then build_children(), so
  // references into the children it builds resolve.
  bool builds_children = false;

  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
};

// ---- converting JSON values to field types ----------------------------------

template <class V, class = void>
struct FieldValue;  // specialised below; an unsupported type fails to compile

template <>
struct FieldValue<int> {
  static int read(const nlohmann::json& j, FieldContext&) {
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    if (!j.is_number_integer()) throw FieldError("expected an integer, got " + j.dump());
    const auto v = j.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(j.get<unsigned long long>(), 1ULL << 40))
                                          : j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      throw FieldError("integer out of range: " + j.dump());
    return static_cast<int>(v);
  }
};
template <>
struct FieldValue<float> {
  static float read(const nlohmann::json& j, FieldContext&) {
    if (!j.is_number()) throw FieldError("expected a number, got " + j.dump());
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
      throw FieldError("number out of range: " + j.dump());
    return static_cast<float>(v);
  }
};
template <>
struct FieldValue<bool> {
  static bool read(const nlohmann::json& j, FieldContext&) {
    if (j.is_number_integer()) return j.get<int>() != 0;
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + j.dump());
    return j.get<bool>();
  }
};
template <>
struct FieldValue<std::string> {
  static std::string read(const nlohmann::json& j, FieldContext&) {
    if (!j.is_string()) throw FieldError("expected a text, got " + j.dump());
    return j.get<std::string>();
  }
};
template <glm::length_t N>
struct FieldValue<glm::vec<N, float, glm::defaultp>> {
  static glm::vec<N, float, glm::defaultp> read(const nlohmann::json& j, FieldContext& c) {
    if (!j.is_array() || j.size() != N) throw FieldError("expected " + std::to_string(N) + " numbers, got " + j.dump());
    glm::vec<N, float, glm::defaultp> v;
    for (glm::length_t i = 0; i < N; ++i) {
      if (!j[i].is_number()) throw FieldError("expected numbers, got " + j.dump());
      v[i] = FieldValue<float>::read(j[i], c);
    }
    return v;
  }
};
template <class E>
struct FieldValue<E, std::enable_if_t<std::is_enum_v<E>>> {
  static E read(const nlohmann::json& j, FieldContext& c) { return static_cast<E>(FieldValue<int>::read(j, c)); }
};
template <>
struct FieldValue<GameObject*> {
  static GameObject* read(const nlohmann::json& j, FieldContext& c) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw FieldError("expected an object name, got " + j.dump());
    return c.find_object(j.get<std::string>());
  }
};
template <class C>
struct FieldValue<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static C* read(const nlohmann::json& j, FieldContext& c) {
    GameObject* o = FieldValue<GameObject*>::read(j, c);
    if (!o) return nullptr;
    C* comp = o->get<C>();
    if (!comp) throw FieldError("object '" + j.get<std::string>() + "' has no component of the field's type");
    return comp;
  }
};
template <class A>
struct FieldValue<A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static A* read(const nlohmann::json& j, FieldContext& c) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw FieldError("expected an asset name, got " + j.dump());
    try {
      return &c.assets().get<A>(j.get<std::string>());
    } catch (const AssetError& e) {
      throw FieldError(e.what());
    }
  }
};
template <class V>
struct FieldValue<std::vector<V>> {
  static std::vector<V> read(const nlohmann::json& j, FieldContext& c) {
    if (!j.is_array()) throw FieldError("expected a list, got " + j.dump());
    std::vector<V> out;
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        out.push_back(FieldValue<V>::read(j[i], c));
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
    return out;
  }
};

// ---- describing field types for tools ---------------------------------------

// A field type that is neither a number, text, vector, enum, reference nor
// list names its kind here (see MethodBinding).
template <class V>
struct FieldKindName;

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};

template <class V>
FieldShape field_shape() {
  FieldShape s;
  if constexpr (std::is_same_v<V, int>) s.kind = "int";
  else if constexpr (std::is_same_v<V, float>) s.kind = "number";
  else if constexpr (std::is_same_v<V, bool>) s.kind = "bool";
  else if constexpr (std::is_same_v<V, std::string>) s.kind = "text";
  else if constexpr (std::is_same_v<V, Vec2>) s.kind = "vec2";
  else if constexpr (std::is_same_v<V, Vec3>) s.kind = "vec3";
  else if constexpr (std::is_same_v<V, Vec4>) s.kind = "vec4";
  else if constexpr (std::is_enum_v<V>) s.kind = "choice";
  else if constexpr (std::is_same_v<V, GameObject*>) s.kind = "object";
  else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<Component, std::remove_pointer_t<V>>) {
    using C = std::remove_pointer_t<V>;
    s.kind = "component";
    s.target = typeid(C);
    s.accepts = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
  } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<Asset, std::remove_pointer_t<V>>) {
    s.kind = "asset";
    s.target = typeid(std::remove_pointer_t<V>);
  } else if constexpr (IsVector<V>::value) {
    s.kind = "list";
    s.item = std::make_shared<const FieldShape>(field_shape<typename V::value_type>());
  } else {
    s.kind = FieldKindName<V>::value;
  }
  return s;
}

// ---- calling methods by name --------------------------------------------------

template <class A>
A method_arg(const MethodArg& arg) {
  if (auto* v = std::get_if<A>(&arg)) return *v;
  if constexpr (std::is_same_v<A, float>)
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  if constexpr (std::is_same_v<A, bool>)
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
  return A{};
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class V>
  TypeBuilder& field(std::string name, V T::*member) {
    type_.fields.push_back({std::move(name),
                            [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                              static_cast<T&>(c).*member = FieldValue<V>::read(j, ctx);
                            },
                            field_shape<V>()});
    return *this;
  }

  TypeBuilder& method(std::string name, void (T::*fn)()) {
    type_.methods[std::move(name)].call = [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }
  template <class A>
  TypeBuilder& method(std::string name, void (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    type_.methods[std::move(name)].call = [fn](Component& c, const MethodArg& a) {
      (static_cast<T&>(c).*fn)(method_arg<Arg>(a));
    };
    return *this;
  }
  TypeBuilder& method(std::string name, Sequence (T::*fn)()) {
    auto& m = type_.methods[std::move(name)];
    m.sequence = [fn](Component& c, const MethodArg&) { return (static_cast<T&>(c).*fn)(); };
    m.call = [fn](Component& c, const MethodArg&) { c.start_sequence((static_cast<T&>(c).*fn)()); };
    return *this;
  }
  template <class A>
  TypeBuilder& method(std::string name, Sequence (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    auto& m = type_.methods[std::move(name)];
    m.sequence = [fn](Component& c, const MethodArg& a) { return (static_cast<T&>(c).*fn)(method_arg<Arg>(a)); };
    m.call = [fn](Component& c, const MethodArg& a) {
      c.start_sequence((static_cast<T&>(c).*fn)(method_arg<Arg>(a)));
    };
    return *this;
  }

 private:
  ComponentType& type_;
};

template <class T>
concept Describable = requires(TypeBuilder<T>& b) { T::describe(b); };

class ComponentRegistry {
 public:
  template <class T>
  ComponentType& add(const std::string& name, std::function<void(T&)> init = nullptr) {
    // Registering a name again keeps the first entry: live components point at it.
    if (auto it = by_name_.find(name); it != by_name_.end()) return *it->second;
    auto type = std::make_unique<ComponentType>();
    type->name = name;
    type->type = typeid(T);
    type->create = [init]() -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      if (init) init(*c);
      return c;
    };
    TypeBuilder<T> builder(*type);
    if constexpr (Describable<T>) T::describe(builder);
    ComponentType& ref = *type;
    by_type_.emplace(std::type_index(typeid(T)), &ref);  // the first name registered wins
    by_name_[name] = std::move(type);
    return ref;
  }
  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index type) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> by_name_;
  std::map<std::type_index, const ComponentType*> by_type_;
};

// The one table of component classes. It is class metadata, filled once at
// start-up by the register_*() functions, and never holds game state.
ComponentRegistry& component_registry();

}  // namespace engine
