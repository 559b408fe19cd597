#include "platform/render/room_visibility.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/rooms.h"

namespace engine {

namespace {

// Faces within a centimetre of a room's count as inside it: a lining laid
// flush with a room's face belongs to the room.
constexpr float kTouch = 0.01f;
// Rectangles grow by this much (about half a pixel at 1080 lines), so the
// driver's own rounding never shows a sliver of something left out.
constexpr float kPad = 1e-3f;

Bounds placed(Vec3 center, Vec3 size, const Mat4& model) {
  const Vec3 half = size * 0.5f;
  Bounds out{Vec3(1e30f), Vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = center + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    const Vec3 w = Vec3(model * Vec4(corner, 1.f));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

bool holds(const Bounds& room, const Bounds& box) {
  return glm::all(glm::greaterThanEqual(box.min, room.min - kTouch)) && glm::all(glm::lessThanEqual(box.max, room.max + kTouch));
}

bool holds(const Bounds& room, Vec3 p) {
  return glm::all(glm::greaterThanEqual(p, room.min)) && glm::all(glm::lessThanEqual(p, room.max));
}

// True when the boxes share more than a touching face.
bool reaches_into(const Bounds& room, const Bounds& box) {
  return glm::all(glm::lessThan(room.min + kTouch, box.max)) && glm::all(glm::lessThan(box.min, room.max - kTouch));
}

// True when the box lies against one of the room's faces from outside, with
// area in common, and that face is not one of `own`'s (the box's own room):
// a block round a room nested in its own (the duct's sides in the freezer) is
// that room's wall too, seen from inside it. Against a face the two rooms
// share (a wall between neighbours), a lining faces its own room only.
bool walls_from_outside(const Bounds& room, const Bounds& box, const Bounds& own) {
  for (int axis = 0; axis < 3; ++axis) {
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    const bool in_common = box.min[a] < room.max[a] - kTouch && room.min[a] + kTouch < box.max[a] &&
                           box.min[b] < room.max[b] - kTouch && room.min[b] + kTouch < box.max[b];
    if (!in_common) continue;
    // Each of the room's faces on this axis, and the box's face that would lie on it.
    const std::pair<float, float> faces[] = {{room.min[axis], box.max[axis]}, {room.max[axis], box.min[axis]}};
    for (const auto& [face, side] : faces) {
      const bool shared = std::abs(own.min[axis] - face) <= kTouch || std::abs(own.max[axis] - face) <= kTouch;
      if (std::abs(side - face) <= kTouch && !shared) return true;
    }
  }
  return false;
}

float volume(const Bounds& b) {
  const Vec3 s = b.size();
  return s.x * s.y * s.z;
}

}  // namespace

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

ScreenRect unite(const ScreenRect& a, const ScreenRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool overlaps(const ScreenRect& a, const ScreenRect& b) { return !intersect(a, b).empty(); }

bool contains(const ScreenRect& outer, const ScreenRect& inner) {
  return inner.empty() ||
         (!outer.empty() && glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max)));
}

ScreenRect screen_rect(const Mat4& view_proj, const Bounds& box) {
  Vec4 clip[8];
  for (int i = 0; i < 8; ++i)
    clip[i] = view_proj * Vec4((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z, 1.f);
  // Wholly beyond one side of the view: nothing of it is on screen.
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      bool all_out = true;
      for (const Vec4& c : clip) all_out = all_out && side * c[axis] > c.w;
      if (all_out) return {};
    }
  ScreenRect r{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec4& c : clip) {
    // A corner at or behind the eye: its projection says nothing of where the box shows.
    if (c.w <= 1e-6f) return ScreenRect::whole();
    const Vec2 p = Vec2(c) / c.w;
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return intersect({r.min - kPad, r.max + kPad}, ScreenRect::whole());
}

void RoomVisibility::build(const Scene& scene) {
  scene_ = &scene;
  rooms_.clear();
  doors_.clear();
  std::vector<const Room*> found;
  for (const Room* r : scene.find_components<Room>()) {
    if (!r->active_and_enabled()) continue;
    found.push_back(r);
    rooms_.push_back(placed(r->center, r->size.value, r->transform().world_matrix()));
  }
  auto index_of = [&](const Room* r) {
    const auto it = std::find(found.begin(), found.end(), r);
    return it == found.end() ? kNoRoom : static_cast<int>(it - found.begin());
  };
  for (const Portal* p : scene.find_components<Portal>()) {
    if (!p->active_and_enabled()) continue;
    const int a = index_of(p->room_a), b = index_of(p->room_b);
    if (a == kNoRoom || b == kNoRoom || a == b) continue;  // joins nothing it can see into
    doors_.push_back({p, placed(p->center, p->size.value, p->transform().world_matrix()), a, b});
  }
  seen_.assign(rooms_.size(), ScreenRect{});
  eye_room_ = kNoRoom;
}

int RoomVisibility::room_of(const Bounds& box) const {
  int best = kNoRoom;
  for (int i = 0; i < rooms(); ++i)
    if (holds(rooms_[static_cast<size_t>(i)], box) &&
        (best == kNoRoom || volume(rooms_[static_cast<size_t>(i)]) < volume(rooms_[static_cast<size_t>(best)])))
      best = i;
  if (best == kNoRoom) return kNoRoom;
  for (int i = 0; i < rooms(); ++i) {
    const Bounds& other = rooms_[static_cast<size_t>(i)];
    if (i == best || holds(other, box)) continue;
    if (reaches_into(other, box) || walls_from_outside(other, box, rooms_[static_cast<size_t>(best)])) return kNoRoom;
  }
  return best;
}

void RoomVisibility::update(const Mat4& view_proj, Vec3 eye) {
  view_proj_ = view_proj;
  eye_room_ = kNoRoom;
  for (int i = 0; i < rooms(); ++i)
    if (holds(rooms_[static_cast<size_t>(i)], eye) &&
        (eye_room_ == kNoRoom || volume(rooms_[static_cast<size_t>(i)]) < volume(rooms_[static_cast<size_t>(eye_room_)])))
      eye_room_ = i;
  seen_.assign(rooms_.size(), ScreenRect{});
  if (eye_room_ != kNoRoom) look_through(eye_room_, ScreenRect::whole());
}

void RoomVisibility::look_through(int room, const ScreenRect& rect) {
  seen_[static_cast<size_t>(room)] = unite(seen_[static_cast<size_t>(room)], rect);
  for (const Door& d : doors_) {
    if (d.a != room && d.b != room) continue;
    if (d.portal->shut()) continue;
    const int next = d.a == room ? d.b : d.a;
    const ScreenRect through = intersect(screen_rect(view_proj_, d.box), rect);
    // Each step either shows more of a room or stops, so this ends.
    if (through.empty() || contains(seen_[static_cast<size_t>(next)], through)) continue;
    look_through(next, through);
  }
}

bool RoomVisibility::room_seen(int room) const {
  return eye_room_ == kNoRoom || room == kNoRoom || !seen_[static_cast<size_t>(room)].empty();
}

bool RoomVisibility::may_see(int room, const Bounds& box) const {
  if (eye_room_ == kNoRoom || room == kNoRoom) return true;
  const ScreenRect& seen = seen_[static_cast<size_t>(room)];
  return !seen.empty() && overlaps(screen_rect(view_proj_, box), seen);
}

}  // namespace engine
