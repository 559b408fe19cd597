// Colliders: the shapes a scene object takes up in its scene's PhysicsWorld.
//
// A collider follows its object's world transform (scale included) at every
// physics step and before the first query of a frame. It takes part only while
// it is enabled on an object active in the hierarchy; deactivating, disabling
// or removing it takes it out of the world. `is_trigger` may be switched at
// run time: a trigger volume blocks nothing and reports who is inside it (see
// trigger_events.h). Queries select colliders by their object's layer (0-31).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/physics_types.h"
#include "platform/render/mesh.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
struct ColliderBody;

class Collider : public Component {
 public:
  Vec3 center{0.f};  // in the object's own space, before scale
  bool is_trigger = false;

  Collider();
  ~Collider() override;

  bool trigger() const { return is_trigger; }
  void set_trigger(bool on) { is_trigger = on; }
  // World-space box around the collider as it stands now.
  Aabb bounds() const;
  // The rigid body on this object or the nearest ancestor that has one.
  Rigidbody* attached_rigidbody() const;
  // Driven by something other than the level: a rigid body or a character
  // controller on this object or an ancestor. Two colliders that do not move
  // never report trigger events to each other.
  bool moves() const;
  // True while the collider is in its world.
  bool in_world() const;

  // The solid surface in world space, for building navigation meshes.
  virtual void append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;

  void awake() override;
  void on_destroy() override;

  // ---- used by PhysicsWorld ----
  using ShapeKey = std::array<float, 8>;
  // Everything the built shape depends on besides the transform.
  ShapeKey shape_key(Vec3 scale) const;
  virtual std::unique_ptr<btCollisionShape> make_shape(Vec3 scale) const = 0;
  ColliderBody* body() const { return body_.get(); }
  void set_body(std::unique_ptr<ColliderBody> body);

 protected:
  // Up to five numbers that describe the shape's own size.
  virtual std::array<float, 5> shape_params() const = 0;
  // World matrix of the collider's frame: the object's pose moved by `center`,
  // with scale left out (shapes carry the scale).
  Mat4 collider_frame(Vec3* scale_out = nullptr) const;

 private:
  std::unique_ptr<ColliderBody> body_;
  PhysicsWorld* world_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1.f};

  void append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  std::unique_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

  template <class Table>
  static void describe(Table& t) {
    t.field("size", &BoxCollider::size);
    t.template field<Vec3>("center", &BoxCollider::center);
    t.template field<bool>("is_trigger", &BoxCollider::is_trigger);
  }

 protected:
  std::array<float, 5> shape_params() const override { return {size.x, size.y, size.z, 0.f, 0.f}; }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  void append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  std::unique_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

  template <class Table>
  static void describe(Table& t) {
    t.field("radius", &SphereCollider::radius);
    t.template field<Vec3>("center", &SphereCollider::center);
    t.template field<bool>("is_trigger", &SphereCollider::is_trigger);
  }

 protected:
  std::array<float, 5> shape_params() const override { return {radius, 0.f, 0.f, 0.f, 0.f}; }
};

// A capsule standing along the object's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.f;

  void append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  std::unique_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

  template <class Table>
  static void describe(Table& t) {
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.template field<Vec3>("center", &CapsuleCollider::center);
    t.template field<bool>("is_trigger", &CapsuleCollider::is_trigger);
  }

 protected:
  std::array<float, 5> shape_params() const override { return {radius, height, 0.f, 0.f, 0.f}; }
};

// A fixed triangle surface (floors, stairs, props) in the object's own space.
// It never moves with a rigid body; as a trigger it still reports overlaps.
// The triangles are given outright or taken from `mesh` (a model's mesh,
// "<model>/<mesh>") when the collider wakes.
class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
  Mesh* mesh = nullptr;

  void set_triangles(std::vector<Vec3> new_vertices, std::vector<int> new_indices);
  // Takes the triangles of `from` (all its runs).
  void set_mesh(const Mesh& from);
  void awake() override;

  void append_triangles(std::vector<Vec3>& out_vertices, std::vector<int>& out_indices) const override;
  std::unique_ptr<btCollisionShape> make_shape(Vec3 scale) const override;

  template <class Table>
  static void describe(Table& t) {
    t.field("vertices", &MeshCollider::vertices);
    t.field("indices", &MeshCollider::indices);
    t.field("mesh", &MeshCollider::mesh);
    t.template field<bool>("is_trigger", &MeshCollider::is_trigger);
  }

 protected:
  std::array<float, 5> shape_params() const override;

 private:
  uint32_t version_ = 0;
};

}  // namespace engine
