/*
 * Sets one animated value on an object, choosing the way by the property's name. The built-in
 * transform and active names come first, then the setters other modules registered, and last a
 * component's field table, reached by a "Component.field" name. Only that last way can fail, and
 * it reports through the error string instead of letting a FieldError out.
 */
#include "platform/anim/animated_property.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace engine {

namespace {

// Created on first use, so a module may register setters during static initialisation, whatever
// the order of the source files.
std::map<std::string, PropertySetter, std::less<>>& setters() {
  static std::map<std::string, PropertySetter, std::less<>> table;
  return table;
}

// Field values built from numbers need no object or asset look-ups.
class NumbersOnly : public FieldContext {
 public:
  explicit NumbersOnly(AssetLibrary& assets) : assets_(assets) {}
  // A field that refers to an object ends up here, and set_field() turns the exception into its
  // error text.
  GameObject* find_object(const std::string& ref) override { throw FieldError("cannot animate a reference: " + ref); }
  AssetLibrary& assets() override { return assets_; }

 private:
  AssetLibrary& assets_;
};

// One number becomes a plain value, several become an array, which is the form handed to the
// field's setter.
nlohmann::json as_json(const Vec4& v, int size) {
  // 3.0 goes as the integer 3, while 0.5 stays a float.
  auto one = [](float x) {
    // Whole numbers go as integers so int and bool fields take them too.
    return x == static_cast<float>(static_cast<int>(x)) ? nlohmann::json(static_cast<int>(x)) : nlohmann::json(x);
  };
  if (size == 1) return one(v.x);
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < size; ++i) a.push_back(v[i]);
  return a;
}

bool set_field(GameObject& target, const std::string& property, const Vec4& value, int size, std::string& error) {
  // Split at the first dot only: "Image.color.a" would look for a field "color.a" on Image.
  const size_t dot = property.find('.');
  if (dot == std::string::npos) {
    error = "unknown property '" + property + "'";
    return false;
  }
  const std::string type = property.substr(0, dot), field = property.substr(dot + 1);
  for (const auto& c : target.components()) {
    // The first live component of the class decides; later ones of the same class are not tried.
    if (c->removed() || !c->type() || c->type_name() != type) continue;
    const FieldInfo* info = c->type()->field(field);
    // Leads to the message below, which thus covers both a missing component and a missing field.
    if (!info) break;
    NumbersOnly context(target.scene().engine().assets());
    try {
      info->set(*c, as_json(value, size), context);
      return true;
    } catch (const FieldError& e) {
      error = property + ": " + e.what();
      return false;
    }
  }
  error = "no " + type + " with a field '" + field + "' on '" + target.name() + "'";
  return false;
}

}  // namespace

// Registering a name again replaces its setter. A built-in name registered here is never reached,
// as those are tested first.
void register_animated_property(const std::string& name, PropertySetter setter) { setters()[name] = std::move(setter); }

bool set_animated_property(GameObject& target, const std::string& property, const Vec4& value, int size,
                           std::string& error) {
  Transform& t = target.transform();
  if (property == "position") {
    t.set_local_position(Vec3(value));
  } else if (property == "rotation") {
    t.set_local_euler_angles(Vec3(value));
  } else if (property == "scale") {
    // A single number scales all three axes alike: 2 gives (2, 2, 2).
    t.set_local_scale(size == 1 ? Vec3(value.x) : Vec3(value));
  } else if (property == "active") {
    // The track's number becomes a switch at one half, so a blend from 0 to 1 turns the object on
    // midway.
    const bool on = value.x >= 0.5f;
    // Called only on a real change, since this may run every frame with the same value.
    if (target.active_self() != on) target.set_active(on);
  } else if (auto it = setters().find(property); it != setters().end()) {
    it->second(target, value, size);
  } else {
    return set_field(target, property, value, size, error);
  }
  return true;
}

}  // namespace engine
