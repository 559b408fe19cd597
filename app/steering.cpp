#include "app/steering.h"

#include <algorithm>

#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/pad_feed.h"
#include "platform/nav/nav_system.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/ui_system.h"

namespace app {

namespace {

// Touch ids of the bot's two thumbs. The look area follows its finger by its
// place in the touch list, as phones number fingers from 0: so the ids are the
// two lowest, the look thumb first.
constexpr int kLookFinger = 0;
constexpr int kMoveFinger = 1;

float horizontal_distance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

// Doors are the level's "pintu_" objects whose solid box slides or swings.
bool is_door(const engine::GameObject& o) {
  if (o.name().rfind("pintu_", 0) != 0 || !o.active_in_hierarchy()) return false;
  const auto* c = o.get<engine::Collider>();
  return c && c->enabled() && !c->trigger();
}

// The view error, in degrees, from which the right stick is pushed all the way.
constexpr float kFullTiltDegrees = 10.f;

// Half the player's width, so a way that grazes a leaf counts as crossing it.
constexpr float kBodyRadius = 0.35f;

float wrap180(float a) {
  a = std::fmod(a + 180.f, 360.f);
  if (a < 0) a += 360.f;
  return a - 180.f;
}

}  // namespace

engine::Vec3 Steering::aim_point(const engine::GameObject& object) {
  if (auto* c = object.get<engine::Collider>()) {
    const auto b = c->bounds();
    return (b.min + b.max) * 0.5f;
  }
  return object.transform().position();
}

engine::GameObject* Steering::player() const {
  return engine_.scene() ? engine_.scene()->find_with_tag("Player") : nullptr;
}

engine::GameObject* Steering::view() const {
  return engine_.scene() ? engine_.scene()->find_with_tag("MainCamera") : nullptr;
}

bool Steering::touch() const { return engine_.edition == engine::Edition::touch; }

std::optional<engine::Vec2> Steering::view_error(engine::Vec3 target) const {
  engine::GameObject* v = view();
  if (!v) return std::nullopt;
  const engine::Vec3 eye = v->transform().position();
  const engine::Vec3 f = v->transform().forward();
  const engine::Vec3 d = target - eye;
  if (glm::length(d) < 1e-4f) return engine::Vec2(0.f);
  const float yaw_now = glm::degrees(std::atan2(f.x, f.z));
  const float yaw_want = glm::degrees(std::atan2(d.x, d.z));
  const float pitch_now = glm::degrees(std::asin(glm::clamp(-f.y, -1.f, 1.f)));
  const float pitch_want = glm::degrees(std::asin(glm::clamp(-d.y / glm::length(d), -1.f, 1.f)));
  return engine::Vec2(wrap180(yaw_want - yaw_now), pitch_want - pitch_now);
}

void Steering::turn(engine::Vec2 err) {
  auto* in = engine_.service<engine::Input>();
  if (!in) return;
  // Close the error a little each frame: the loop measures again next frame,
  // so it needs no knowledge of the controllers' sensitivities.
  if (pad_) return turn_stick(err);
  const engine::Vec2 step = glm::clamp(err * 0.35f, engine::Vec2(-12.f), engine::Vec2(12.f));
  if (!touch()) {
    // The view ignores turns under 0.1 degree a frame; a finer one is made
    // as a larger turn and, next frame, most of it back.
    constexpr float kSmallest = 0.12f;
    engine::Vec2 turn = step;
    if (glm::length(turn_back_) > 0.f) {
      turn = std::exchange(turn_back_, engine::Vec2(0.f));
    } else if (const float size = glm::length(step); size > 1e-6f && size < kSmallest) {
      turn_back_ = -step / size * kSmallest;
      turn = step - turn_back_;
    }
    // The mouse as the view reads it: the player's scale on the tuned one,
    // and up and down swapped when the player inverted them.
    float sensitivity = engine_.settings().get_float("mouse_sensitivity", 0.12f);
    float vertical = -1.f;
    if (const auto* player = engine_.service<engine::PlayerSettings>()) {
      sensitivity *= static_cast<float>(player->number("mouse_sensitivity"));
      if (player->toggle("invert_y")) vertical = 1.f;
    }
    in->move_mouse_by({turn.x / sensitivity, vertical * turn.y / sensitivity});
    return;
  }
  // Touch: a drag on the right half of the screen, the look area.
  const engine::Vec2 screen = in->screen_size();
  const engine::Vec2 home{screen.x * 0.75f, screen.y * 0.5f};
  const float pixels_per_degree = engine_.settings().get_float("bot_touch_pixels_per_degree", 4.f);
  if (!looking_touch_) {
    in->touch_down(kLookFinger, home);
    looking_touch_ = true;
    return;
  }
  const engine::Touch* t = in->touch(kLookFinger);
  const engine::Vec2 at = t ? t->position : home;
  engine::Vec2 next = at + engine::Vec2(step.x, -step.y) * pixels_per_degree;
  if (glm::length(next - home) > screen.y * 0.2f) {  // lift and put the thumb down again
    in->touch_up(kLookFinger, at);
    looking_touch_ = false;
    return;
  }
  in->touch_move(kLookFinger, next);
}

// The right stick turns the view at a rate: it is pushed in proportion to the
// error, just past the player's dead zone for the finest turns.
void Steering::turn_stick(engine::Vec2 err) {
  const auto* player = engine_.service<engine::PlayerSettings>();
  const float dead_zone = player ? static_cast<float>(player->number("stick_dead_zone")) : 0.2f;
  const bool inverted = player && player->toggle("stick_invert_y");
  // Pushed right turns right; pulled back (+y, as SDL reports it) looks down.
  engine::Vec2 push{err.x, inverted ? -err.y : err.y};
  push /= kFullTiltDegrees;
  if (const float length = glm::length(push); length > 1.f) push /= length;
  if (const float length = glm::length(push); length > 1e-6f) push *= (dead_zone + length * (1.f - dead_zone)) / length;
  engine::feed_pad_axis(engine_, "rightx", push.x);
  engine::feed_pad_axis(engine_, "righty", push.y);
  looking_pad_ = true;
}

void Steering::use_pad(bool on) {
  if (on == pad_) return;
  release();
  pad_ = on;
}

void Steering::walk(bool forward) {
  auto* in = engine_.service<engine::Input>();
  if (!in || forward == walking_) return;
  walking_ = forward;
  if (pad_) {  // the left stick pushed all the way forward
    engine::feed_pad_axis(engine_, "lefty", forward ? -1.f : 0.f);
    return;
  }
  if (!touch()) {
    const std::string key = engine::bound_key(engine_, "forward");
    forward ? in->press_key(key) : in->release_key(key);
    return;
  }
  // Touch: hold the joystick pad's knob pushed up to just inside the pad's
  // edge (a full push; a finger that leaves the pad is no longer its own).
  engine::GameObject* pad = engine_.scene() ? engine_.scene()->find("joystick") : nullptr;
  auto* ui = engine_.scene() ? engine_.scene()->system<engine::UiSystem>() : nullptr;
  std::optional<engine::Vec2> center = pad && ui ? ui->screen_center(*pad) : std::nullopt;
  const engine::Vec2 c = center.value_or(engine::Vec2(in->screen_size().x * 0.15f, in->screen_size().y * 0.25f));
  if (forward) {
    in->touch_down(kMoveFinger, c);
    in->touch_move(kMoveFinger, c + engine::Vec2(0.f, in->screen_size().y * 0.145f));
  } else {
    in->touch_up(kMoveFinger, c);
  }
}

void Steering::release() {
  walk(false);
  if (std::exchange(looking_pad_, false)) {
    engine::feed_pad_axis(engine_, "rightx", 0.f);
    engine::feed_pad_axis(engine_, "righty", 0.f);
  }
  if (looking_touch_) {
    if (auto* in = engine_.service<engine::Input>())
      if (const engine::Touch* t = in->touch(kLookFinger)) in->touch_up(kLookFinger, t->position);
    looking_touch_ = false;
  }
}

std::optional<std::string> Steering::look_at(engine::Vec3 target, float tolerance) {
  if (!view()) return "no active camera tagged 'MainCamera'";
  goal_ = Goal::look;
  tolerance_ = tolerance;
  target_ = target;
  started_ = best_time_ = engine_.time().unscaled_time;
  failure_.clear();
  return std::nullopt;
}

// Starts walking along corners_, which the caller has just set.
void Steering::begin_walk(engine::Vec3 target, float arrive_radius) {
  corner_ = 1;
  goal_ = Goal::walk;
  target_ = target;
  radius_ = arrive_radius;
  started_ = best_time_ = engine_.time().unscaled_time;
  best_distance_ = 1e9f;
  failure_.clear();
}

std::optional<std::string> Steering::walk_to(engine::Vec3 target, float arrive_radius) {
  engine::GameObject* p = player();
  if (!p) return "no active object tagged 'Player'";
  if (!engine_.scene()) return "no scene";
  auto& nav = engine::NavSystem::of(*engine_.scene()).mesh();
  const engine::Vec3 from = p->transform().position();
  if (const auto via = detour_via(from, target, keep_clear_)) {
    corners_ = nav.find_path(from, *via);
    const auto on = nav.find_path(*via, target);
    corners_.insert(corners_.end(), on.begin() + (on.empty() ? 0 : 1), on.end());
  } else {
    corners_ = nav.find_path(from, target);
    // No one point on a ring clears every region (the way passes two): the
    // shortest way over the rings of all of them.
    const bool enters = std::any_of(keep_clear_.begin(), keep_clear_.end(),
                                    [&](const KeepClear& r) { return closest_approach(corners_, r.centre) < r.radius; });
    if (const auto way = enters ? way_round(from, target, keep_clear_, {}) : std::vector<engine::Vec3>{}; !way.empty())
      return walk_through(way, arrive_radius);
  }
  if (corners_.empty()) return "no path on the nav mesh to the target";
  corners_.back() = target;
  begin_walk(target, arrive_radius);
  return std::nullopt;
}

std::optional<std::string> Steering::walk_straight_to(engine::Vec3 target, float arrive_radius) {
  engine::GameObject* p = player();
  if (!p) return "no active object tagged 'Player'";
  corners_ = {p->transform().position(), target};
  begin_walk(target, arrive_radius);
  return std::nullopt;
}

bool KeepOut::crossed_by(engine::Vec3 a, engine::Vec3 b) const {
  // Slab test of the segment against the box, over the ground.
  const engine::Vec2 from(a.x, a.z), d(b.x - a.x, b.z - a.z);
  float enter = 0.f, leave = 1.f;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(d[axis]) < 1e-6f) {
      if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
      continue;
    }
    float t0 = (min[axis] - from[axis]) / d[axis], t1 = (max[axis] - from[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

std::vector<KeepOut> Steering::door_leaves() const {
  std::vector<KeepOut> leaves;
  if (!engine_.scene()) return leaves;
  for (const auto& o : engine_.scene()->objects()) {
    if (!is_door(*o)) continue;
    const engine::Aabb box = o->get<engine::Collider>()->bounds();
    leaves.push_back({engine::Vec2(box.min.x, box.min.z) - kBodyRadius, engine::Vec2(box.max.x, box.max.z) + kBodyRadius});
  }
  return leaves;
}

std::vector<engine::Vec3> Steering::open_path(engine::Vec3 from, engine::Vec3 to) const {
  return open_path(from, to, door_leaves());
}

std::vector<engine::Vec3> Steering::open_path(engine::Vec3 from, engine::Vec3 to,
                                              const std::vector<KeepOut>& leaves) const {
  if (!engine_.scene()) return {};
  auto path = engine::NavSystem::of(*engine_.scene()).mesh().find_path(from, to);
  for (size_t i = 0; i + 1 < path.size(); ++i)
    for (const KeepOut& leaf : leaves)
      if (leaf.crossed_by(path[i], path[i + 1])) return {};
  return path;
}

float Steering::closest_approach(const std::vector<engine::Vec3>& path, engine::Vec3 point) {
  float nearest = 1e9f;
  const engine::Vec2 q(point.x, point.z);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const engine::Vec2 a(path[i].x, path[i].z), b(path[i + 1].x, path[i + 1].z);
    const engine::Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(q - a, ab) / len2, 0.f, 1.f) : 0.f;
    nearest = std::min(nearest, glm::length(q - (a + t * ab)));
  }
  return nearest;
}

std::vector<engine::Vec3> Steering::way_round(engine::Vec3 from, engine::Vec3 to, const std::vector<KeepClear>& regions,
                                               const std::vector<engine::Vec3>& spots) const {
  if (!engine_.scene()) return {};
  const auto leaves = door_leaves();
  // Nodes: the start, the known spots and a ring about each region, the goal.
  std::vector<engine::Vec3> nodes{from};
  for (const engine::Vec3& s : spots) nodes.push_back(s);
  for (const KeepClear& r : regions)
    for (int i = 0; i < 16; ++i) {
      const float a = glm::radians(22.5f * static_cast<float>(i));
      nodes.push_back(r.centre + engine::Vec3(std::cos(a), 0.f, std::sin(a)) * (r.radius + 2.5f));
    }
  nodes.push_back(to);
  const auto outside = [&](engine::Vec3 p) {
    for (const KeepClear& r : regions)
      if (horizontal_distance(p, r.centre) < r.radius) return false;
    return true;
  };
  // Shortest clear way over the nodes (Dijkstra; a leg is the nav path between two).
  const size_t n = nodes.size(), goal = n - 1;
  std::vector<float> best(n, 1e9f);
  std::vector<size_t> came(n, n);
  std::vector<bool> done(n, false);
  best[0] = 0.f;
  for (;;) {
    size_t at = n;
    for (size_t i = 0; i < n; ++i)
      if (!done[i] && best[i] < 1e8f && (at == n || best[i] < best[at])) at = i;
    if (at == n || at == goal) break;
    done[at] = true;
    for (size_t next = 1; next < n; ++next) {
      if (done[next] || (next != goal && !outside(nodes[next]))) continue;
      const auto leg = open_path(nodes[at], nodes[next], leaves);
      if (leg.empty() || horizontal_distance(leg.back(), nodes[next]) > 0.5f) continue;
      bool clear = true;
      for (const KeepClear& r : regions) clear = clear && closest_approach(leg, r.centre) >= r.radius;
      if (!clear) continue;
      float length = 0.f;
      for (size_t k = 1; k < leg.size(); ++k) length += glm::length(leg[k] - leg[k - 1]);
      if (best[at] + length < best[next]) {
        best[next] = best[at] + length;
        came[next] = at;
      }
    }
  }
  if (came[goal] == n) return {};
  std::vector<engine::Vec3> via;
  for (size_t i = came[goal]; i != 0; i = came[i]) via.insert(via.begin(), nodes[i]);
  via.push_back(to);
  return via;
}

std::optional<std::string> Steering::walk_through(const std::vector<engine::Vec3>& points, float arrive_radius) {
  engine::GameObject* p = player();
  if (!p || !engine_.scene() || points.empty()) return "no player or no way";
  auto& nav = engine::NavSystem::of(*engine_.scene()).mesh();
  corners_ = {p->transform().position()};
  for (const engine::Vec3& point : points) {
    const auto leg = nav.find_path(corners_.back(), point);
    if (leg.empty()) return "no path on the nav mesh to the target";
    corners_.insert(corners_.end(), leg.begin() + 1, leg.end());
    corners_.back() = point;
  }
  begin_walk(points.back(), arrive_radius);
  return std::nullopt;
}

std::optional<engine::Vec3> Steering::detour_via(engine::Vec3 from, engine::Vec3 to,
                                                 const std::vector<KeepClear>& regions) const {
  if (regions.empty() || !engine_.scene()) return std::nullopt;
  const auto& nav = engine::NavSystem::of(*engine_.scene()).mesh();
  const auto clear = [&](const std::vector<engine::Vec3>& path) {
    for (const KeepClear& r : regions)
      if (closest_approach(path, r.centre) < r.radius) return false;
    return true;
  };
  const auto direct = nav.find_path(from, to);
  const KeepClear* entered = nullptr;
  for (const KeepClear& r : regions)
    if (!entered && closest_approach(direct, r.centre) < r.radius) entered = &r;
  if (!entered) return std::nullopt;
  const auto length = [](const std::vector<engine::Vec3>& path) {
    float sum = 0.f;
    for (size_t k = 1; k < path.size(); ++k) sum += glm::length(path[k] - path[k - 1]);
    return sum;
  };
  const auto leaves = door_leaves();
  std::optional<engine::Vec3> best;
  float best_length = 1e9f;
  for (int i = 0; i < 16; ++i) {
    const float a = glm::radians(22.5f * static_cast<float>(i));
    const engine::Vec3 via = entered->centre + engine::Vec3(std::cos(a), 0.f, std::sin(a)) * (entered->radius + 2.5f);
    const auto there = open_path(from, via, leaves);
    if (there.empty() || glm::length(engine::Vec2(there.back().x - via.x, there.back().z - via.z)) > 0.5f) continue;
    const auto on = open_path(via, to, leaves);
    if (on.empty() || !clear(there) || !clear(on)) continue;
    if (const float l = length(there) + length(on); l < best_length) {
      best = via;
      best_length = l;
    }
  }
  return best;
}

std::vector<engine::Vec3> Steering::path_ahead() const {
  engine::GameObject* p = player();
  if (goal_ != Goal::walk || !p) return {};
  std::vector<engine::Vec3> path{p->transform().position()};
  for (size_t i = corner_; i < corners_.size(); ++i) path.push_back(corners_[i]);
  return path;
}

void Steering::stop() {
  release();
  goal_ = Goal::none;
}

bool Steering::step() {
  const double now = engine_.time().unscaled_time;
  if (goal_ == Goal::none) return true;
  if (goal_ == Goal::look) {
    auto err = view_error(target_);
    if (!err) {
      failure_ = "the view is gone";
      stop();
      return true;
    }
    if (std::abs(err->x) < tolerance_ && std::abs(err->y) < tolerance_ * 1.5f) {
      stop();
      return true;
    }
    if (now - started_ > give_up_seconds) {
      failure_ = "could not turn the view to the target";
      stop();
      return true;
    }
    turn(*err);
    return false;
  }
  engine::GameObject* p = player();
  if (!p) {
    failure_ = "the player is gone";
    stop();
    return true;
  }
  const engine::Vec3 pos = p->transform().position();
  if (horizontal_distance(pos, target_) <= radius_) {
    stop();
    return true;
  }
  // Progress is the way still to walk, so a way that first leads off (round
  // the monster) counts as progress too.
  float left = horizontal_distance(pos, corners_[std::min(corner_, corners_.size() - 1)]);
  for (size_t i = corner_; i + 1 < corners_.size(); ++i) left += horizontal_distance(corners_[i], corners_[i + 1]);
  if (left < best_distance_ - 0.05f) {
    best_distance_ = left;
    best_time_ = now;
  } else if (now - best_time_ > 5.0) {
    failure_ = "stuck " + std::to_string(left) + " m from the target";
    stop();
    return true;
  } else if (now - best_time_ > 1.0 && now - replanned_ > 1.0) {
    // Caught on a corner: plan again from here to the corner aimed at (the
    // rest of the way stays), aiming past the corner's edge.
    replanned_ = now;
    auto& nav = engine::NavSystem::of(*engine_.scene());
    const size_t aim = std::min(corner_, corners_.size() - 1);
    auto again = nav.mesh().find_path(pos, corners_[aim]);
    if (!again.empty()) {
      again.back() = corners_[aim];
      again.insert(again.end(), corners_.begin() + static_cast<std::ptrdiff_t>(aim) + 1, corners_.end());
      corners_ = std::move(again);
      corner_ = std::min<size_t>(1, corners_.size() - 1);
      if (corner_ + 1 < corners_.size()) ++corner_;
    }
  }
  while (corner_ + 1 < corners_.size() && horizontal_distance(pos, corners_[corner_]) < 0.6f) ++corner_;
  engine::Vec3 aim = corners_[std::min(corner_, corners_.size() - 1)];
  if (engine::GameObject* v = view()) aim.y = v->transform().position().y;  // keep the view level
  auto err = view_error(aim);
  if (err) turn({err->x, err->y});
  walk(err && std::abs(err->x) < 35.f);
  return false;
}

}  // namespace app
