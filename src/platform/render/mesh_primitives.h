// Meshes made in code by name, the shapes scenes use without model files:
//   "box"      1 x 1 x 1 cube centred on the origin
//   "sphere"   radius 0.5
//   "capsule"  radius 0.5, height 2 along y
//   "cylinder" radius 0.5, height 2 along y, capped
//   "plane"    10 x 10 on the xz plane facing +y, 10 x 10 cells
//   "quad"     1 x 1 on the xy plane facing -z (towards a camera looking +z)
// Triangles wind counter-clockwise seen from outside (right-hand rule gives
// the outward normal).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace engine {

// Null when `name` is not a primitive.
std::unique_ptr<Mesh> make_primitive_mesh(const std::string& name);
const std::vector<std::string>& primitive_mesh_names();

}  // namespace engine
