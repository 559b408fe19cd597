// What an animation track can set on an object, by property name.
//
// Built in: "position", "rotation", "scale", "active". Other modules add their
// own ("Image.color.a" keeps the colour and sets only alpha) with
// register_animated_property(); any other "Component.field" name sets that
// field through the component class's field table.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace engine {

class GameObject;

// `value` holds `size` numbers (1 to 4), the rest 0.
using PropertySetter = std::function<void(GameObject& target, const Vec4& value, int size)>;

void register_animated_property(const std::string& name, PropertySetter setter);

// Sets `property` on `target`; false with `error` filled when it cannot.
bool set_animated_property(GameObject& target, const std::string& property, const Vec4& value, int size,
                           std::string& error);

}  // namespace engine
