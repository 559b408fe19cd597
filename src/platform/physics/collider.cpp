/*
 * Turns colliders into Bullet shapes and into world-space triangles. Size and scale are baked into
 * the shape, while the frame that places it carries only rotation and position, so the two must
 * always be derived from the same world matrix. `shape_key` sums up what a shape was built from,
 * and a differing key means the shape has to be built again. `awake` enters the collider in its
 * scene's PhysicsWorld, which fills in the body later, and `on_destroy` takes it out.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"

namespace engine {

btTransform to_bt_transform(const Mat4& frame) {
  // Mat4 is indexed column first and btMatrix3x3 takes its numbers row by row, hence the swapped
  // indices. The frame must come without scale, since Bullet expects a pure rotation here.
  btMatrix3x3 basis(frame[0][0], frame[1][0], frame[2][0],  //
                    frame[0][1], frame[1][1], frame[2][1],  //
                    frame[0][2], frame[1][2], frame[2][2]);
  return btTransform(basis, btVector3(frame[3][0], frame[3][1], frame[3][2]));
}

// Defined here, where ColliderBody is a complete type; the header only declares it, and
// `unique_ptr` needs the full type to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::set_body(std::unique_ptr<ColliderBody> body) { body_ = std::move(body); }

bool Collider::in_world() const { return body_ && body_->added; }

void Collider::awake() {
  world_ = &PhysicsWorld::of(scene());
  world_->add(*this);
}

void Collider::on_destroy() {
  // `world_` is null if the collider never woke. The Bullet body has to leave the world before
  // `body_` is destroyed with the collider.
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

Rigidbody* Collider::attached_rigidbody() const { return object().get_in_parent<Rigidbody>(); }

bool Collider::moves() const {
  if (body_ && world_) {
    // Kept by the world; fresh after every sync.
    return body_->moves;
  }
  // Without a body or a world there is no cached answer, so the ancestors are searched. The rule
  // must agree with `refresh_ancestry` in physics_world.cpp.
  return object().get_in_parent<Rigidbody>() || object().get_in_parent<CharacterController>();
}

Collider::ShapeKey Collider::shape_key(Vec3 scale) const {
  const auto p = shape_params();
  // Scale is part of the key because `make_shape` bakes it in; `center` is not, as it only shifts
  // the frame.
  return {scale.x, scale.y, scale.z, p[0], p[1], p[2], p[3], p[4]};
}

Mat4 Collider::collider_frame(Vec3* scale_out) const {
  const Mat4 m = object().transform().world_matrix();
  Vec3 scale(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
  Mat4 frame(1.f);
  // Dividing each axis by its length leaves pure rotation. An axis scaled to zero becomes a zero
  // column instead of a division by zero.
  for (int i = 0; i < 3; ++i) frame[i] = scale[i] > 1e-12f ? m[i] / scale[i] : Vec4(0.f);
  // The full matrix is used here, so scale stretches the offset: center (1, 0, 0) under scale 2
  // lies 2 units from the object's origin.
  frame[3] = m * Vec4(center, 1.f);
  if (scale_out) *scale_out = scale;
  return frame;
}

Aabb Collider::bounds() const {
  Vec3 scale;
  const Mat4 frame = collider_frame(&scale);
  std::unique_ptr<btCollisionShape> temporary;
  const btCollisionShape* shape = body_ ? body_->shape.get() : nullptr;
  // The built shape may be absent or lag behind a change of size or scale made since the last
  // sync. A temporary one then gives current bounds without touching the body.
  if (!shape || body_->key != shape_key(scale)) {
    temporary = make_shape(scale);
    shape = temporary.get();
  }
  btVector3 lo, hi;
  shape->getAabb(to_bt_transform(frame), lo, hi);
  return {to_vec(lo), to_vec(hi)};
}

// ---- triangles for navigation ------------------------------------------------

namespace {

// A box in the object's space, written out as twelve outward-facing triangles.
void append_box(const Mat4& world, Vec3 center, Vec3 half, std::vector<Vec3>& vertices,
                std::vector<int>& indices) {
  // The output may already hold other colliders' vertices, so indices are offset by the count so
  // far.
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    // Corner 5 is binary 101: +x, -y, +z.
    const Vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    vertices.push_back(Vec3(world * Vec4(center + corner, 1.f)));
  }
  // Corners as bits: x = 1, y = 2, z = 4; each face wound counter-clockwise seen from outside.
  static const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                                  {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (const auto& f : faces) {
    // Splits each quad along its first diagonal: 2, 6, 7, 3 gives triangles 2, 6, 7 and 2, 7, 3,
    // with the winding kept.
    for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + k);
  }
}

}  // namespace

void BoxCollider::append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  append_box(object().transform().world_matrix(), center, size * 0.5f, vertices, indices);
}

void SphereCollider::append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  // Round shapes block navigation by their box; nobody walks on a ball.
  append_box(object().transform().world_matrix(), center, Vec3(radius), vertices, indices);
}

void CapsuleCollider::append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  append_box(object().transform().world_matrix(), center, Vec3(radius, height * 0.5f, radius), vertices,
             indices);
}

void MeshCollider::append_triangles(std::vector<Vec3>& out_vertices, std::vector<int>& out_indices) const {
  const Mat4 world = object().transform().world_matrix();
  const int base = static_cast<int>(out_vertices.size());
  // Every vertex is copied, even unused ones, so that the original indices stay valid after adding
  // `base`.
  for (const Vec3& v : vertices) out_vertices.push_back(Vec3(world * Vec4(v, 1.f)));
  const int n = static_cast<int>(vertices.size());
  // Writing the test as `i + 2 < size` drops one or two leftover indices and is also right for an
  // empty list.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i] >= n || indices[i + 1] < 0 || indices[i + 1] >= n ||
        indices[i + 2] < 0 || indices[i + 2] >= n)
      continue;
    for (size_t k = 0; k < 3; ++k) out_indices.push_back(base + indices[i + k]);
  }
}

// ---- Bullet shapes --------------------------------------------------------------

namespace {

Vec3 abs3(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// A triangle-mesh shape that owns its triangles.
class OwnedMeshShape : public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::make_shape(Vec3 scale) const {
  // A minimum half extent keeps flat boxes from having no thickness. The margin below follows the
  // thinnest side: a half extent of 0.02 gives a margin of 0.01, while 0.5 gives the cap of 0.04.
  const Vec3 half = glm::max(abs3(size * scale) * 0.5f, Vec3(1e-3f));
  auto shape = std::make_unique<btBoxShape>(to_bt(half));
  // Keep the margin inside thin boxes so they keep their true size.
  shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
  return shape;
}

std::unique_ptr<btCollisionShape> SphereCollider::make_shape(Vec3 scale) const {
  const Vec3 s = abs3(scale);
  // A sphere cannot be stretched, so the largest axis wins: radius 0.5 under scale (1, 3, 2)
  // becomes 1.5.
  return std::make_unique<btSphereShape>(std::max(1e-3f, radius * std::max(s.x, std::max(s.y, s.z))));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::make_shape(Vec3 scale) const {
  const Vec3 s = abs3(scale);
  const float r = std::max(1e-3f, radius * std::max(s.x, s.z));
  const float h = height * s.y;
  // Bullet wants the length between the cap centres. Height 2 with radius 0.5 gives 1; a height
  // below twice the radius gives 0, which is a sphere.
  return std::make_unique<btCapsuleShape>(r, std::max(0.f, h - 2.f * r));
}

void MeshCollider::set_triangles(std::vector<Vec3> new_vertices, std::vector<int> new_indices) {
  vertices = std::move(new_vertices);
  indices = std::move(new_indices);
  // Makes `shape_key` differ even when the new triangles have the same counts as the old ones.
  // Overwriting `vertices` in place with the same count would go unnoticed.
  ++version_;
}

void MeshCollider::set_mesh(const Mesh& from) {
  std::vector<int> triangles(from.triangles().begin(), from.triangles().end());
  set_triangles(from.vertices(), std::move(triangles));
}

void MeshCollider::awake() {
  // Vertices given outright win over `mesh`. They are filled in before the collider joins the
  // world.
  if (mesh && vertices.empty()) set_mesh(*mesh);
  Collider::awake();
}

std::array<float, 5> MeshCollider::shape_params() const {
  return {static_cast<float>(version_), static_cast<float>(vertices.size()),
          static_cast<float>(indices.size()), 0.f, 0.f};
}

std::unique_ptr<btCollisionShape> MeshCollider::make_shape(Vec3 scale) const {
  auto mesh = std::make_unique<btTriangleMesh>();
  const int n = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // The same index test as in `append_triangles`, so navigation and collision skip the same
    // triangles.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    mesh->addTriangle(to_bt(vertices[a] * scale), to_bt(vertices[b] * scale), to_bt(vertices[c] * scale));
  }
  // A triangle tree cannot be built over nothing; the empty shape still gives callers a valid
  // object to use.
  if (mesh->getNumTriangles() == 0) return std::make_unique<btEmptyShape>();
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
