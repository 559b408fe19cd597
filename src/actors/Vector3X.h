// Replace one component of a vector, keeping the other two.
#pragma once

#include "platform/core/math.h"

namespace game::Tellomark::Methods::Vector3X {

engine::Vec3 IgnoreX(engine::Vec3 value, float x);
engine::Vec3 IgnoreY(engine::Vec3 value, float y);
engine::Vec3 IgnoreZ(engine::Vec3 value, float z);

}  // namespace game::Tellomark::Methods::Vector3X
