/*
 * Each function builds a new vector from a by-value argument, so the caller's own vector keeps its
 * components.
 */
#include "actors/Vector3X.h"

namespace game::Tellomark::Methods::Vector3X {

engine::Vec3 IgnoreX(engine::Vec3 value, float x) { return {x, value.y, value.z}; }
engine::Vec3 IgnoreY(engine::Vec3 value, float y) { return {value.x, y, value.z}; }
engine::Vec3 IgnoreZ(engine::Vec3 value, float z) { return {value.x, value.y, z}; }

}  // namespace game::Tellomark::Methods::Vector3X
