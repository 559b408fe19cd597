// Rooms and the doorways between them, for drawing only what the eye can see
// through open doorways (see room_visibility.h).
//
// A room is a box in its object's space. A portal is a doorway's thin box
// joining two rooms; while its door leaf (optional) rests where the scene put
// it, the doorway is shut.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace engine {

// A box's size: every side above zero, or the box holds nothing.
struct BoxSize {
  Vec3 value{1.f};
};

template <>
struct FieldValue<BoxSize> {
  static BoxSize read(const nlohmann::json& j, FieldContext& c) {
    const Vec3 v = FieldValue<Vec3>::read(j, c);
    if (v.x <= 0.f || v.y <= 0.f || v.z <= 0.f) throw FieldError("every side of the box must be above 0, got " + j.dump());
    return {v};
  }
};

template <>
struct FieldKindName<BoxSize> {
  static constexpr const char* value = "vec3";
};

class Room : public Component {
 public:
  Vec3 center{0.f};
  BoxSize size;

  template <class Table>
  static void describe(Table& t) {
    t.field("center", &Room::center);
    t.field("size", &Room::size);
  }
};

class Portal : public Component {
 public:
  Vec3 center{0.f};
  BoxSize size;
  Room* room_a = nullptr;
  Room* room_b = nullptr;
  GameObject* leaf = nullptr;  // the door that shuts the doorway, if any

  // Remembers where the leaf rests as the scene loads.
  void awake() override;
  // True while the leaf is active and within a millimetre of where it rested
  // at load.
  bool shut() const;

  template <class Table>
  static void describe(Table& t) {
    t.field("center", &Portal::center);
    t.field("size", &Portal::size);
    t.field("room_a", &Portal::room_a);
    t.field("room_b", &Portal::room_b);
    t.field("leaf", &Portal::leaf);
  }

 private:
  Mat4 leaf_rest_{1.f};
};

}  // namespace engine
