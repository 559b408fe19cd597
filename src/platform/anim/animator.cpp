/*
 * Turns parameters and elapsed time into poses: a tick adopts a newly assigned controller, takes
 * at most one transition, moves the state's clock, fires the events it passed, then writes clip,
 * tracks and limb swings onto the nodes. Numbers and flags share one float map, while triggers sit
 * in a set until a transition uses them up or they are reset. States are entered through enter(),
 * which restarts the clocks and records the poses a cross-fade starts from. Event methods may
 * switch state themselves, which the entries_ counter reveals.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animated_property.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace engine {

void Animator::set_int(std::string_view name, int value) { values_[std::string(name)] = static_cast<float>(value); }
void Animator::set_float(std::string_view name, float value) { values_[std::string(name)] = value; }
void Animator::set_bool(std::string_view name, bool value) { values_[std::string(name)] = value ? 1.f : 0.f; }
void Animator::set_trigger(std::string name) { triggers_.insert(std::move(name)); }
void Animator::reset_trigger(std::string name) { triggers_.erase(name); }
// Rounds to the nearest whole number, halves away from zero: a float set to 2.5 reads back as 3.
int Animator::get_int(std::string_view name) const { return static_cast<int>(std::lround(parameter(name))); }
float Animator::get_float(std::string_view name) const { return parameter(name); }
bool Animator::get_bool(std::string_view name) const { return parameter(name) != 0.f; }

// A name that was never set reads as 0, so conditions on it see zero or false instead of failing.
float Animator::parameter(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0.f : it->second;
}

// state_ indexes the controller it was entered with, so the name comes from applied_controller_
// even after controller is reassigned.
std::string Animator::state_name() const {
  return applied_controller_ && state_ >= 0 ? applied_controller_->states[state_].name : std::string();
}

// try_emplace leaves values set earlier untouched, also those kept from a previous controller. A
// state_ of -1 makes the next tick enter the default state.
void Animator::apply_defaults() {
  for (const ParameterDef& p : controller->parameters)
    if (p.type != ParameterType::trigger) values_.try_emplace(p.name, p.default_value);
  applied_controller_ = controller;
  state_ = -1;
}

void Animator::play(std::string state) {
  if (!controller) return;
  // Defaults go in before the jump; otherwise the next tick would see a new controller, reset
  // state_ to -1 and lose the requested state.
  if (applied_controller_ != controller) apply_defaults();
  const int index = controller->state_index(state);
  if (index < 0) return report("no state named '" + state + "'");
  enter(index, 0.f);
}

bool Animator::holds(const Condition& c) const {
  const float v = parameter(c.parameter);
  switch (c.op) {
    case ConditionOp::equals: return std::abs(v - c.value) < 1e-6f;
    case ConditionOp::not_equals: return std::abs(v - c.value) >= 1e-6f;
    case ConditionOp::greater: return v > c.value;
    case ConditionOp::less: return v < c.value;
    case ConditionOp::is_true: return v != 0.f;
    case ConditionOp::is_false: return v == 0.f;
    case ConditionOp::trigger: return triggers_.count(c.parameter) > 0;
  }
  return false;
}

void Animator::take_transitions() {
  for (const Transition& t : controller->transitions) {
    if (t.from >= 0 && t.from != state_) continue;
    // Without this, an any-state transition whose conditions stay true would restart its own state
    // every frame.
    if (t.from < 0 && t.to == state_ && !t.to_self) continue;
    if (t.exit_time >= 0.f && time_ < t.exit_time) continue;
    // An empty condition list holds at once, leaving only exit_time to delay the transition.
    if (!std::all_of(t.when.begin(), t.when.end(), [&](const Condition& c) { return holds(c); })) continue;
    // Triggers are spent only once the transition is certain, so one held back by exit_time stays
    // set for a later frame.
    for (const Condition& c : t.when)
      if (c.op == ConditionOp::trigger) triggers_.erase(c.parameter);
    enter(t.to, t.blend);
    return;  // one transition per frame, as the state it leads to has not played yet
  }
}

void Animator::enter(int state, float blend) {
  // Must run while state_ still names the old state and before poses are recorded below, so a
  // cross-fade starts from the limbs' rest rotations, not from mid-swing.
  if (state_ >= 0 && controller->states[state_].walk) rest_limbs();
  state_ = state;
  ++entries_;
  time_ = 0.f;
  fresh_ = true;
  blend_time_ = blend;
  blend_elapsed_ = 0.f;
  blend_from_.clear();
  clip_nodes_.clear();
  clip_from_.clear();
  if (const AnimationClip* clip = controller->states[state].clip) {
    std::vector<std::string> missing;
    clip->find_nodes(object(), clip_nodes_, &missing);
    for (const std::string& path : missing) report("clip '" + clip->name + "': no node '" + path + "'");
    if (blend > 0.f)
      for (GameObject* node : clip_nodes_) {
        NodePose pose;
        if (node) {
          const Transform& t = node->transform();
          pose = {t.local_position(), t.local_rotation(), t.local_scale()};
        }
        // Stored for a missing node too, because apply_clip() pairs nodes, poses and channels by
        // index.
        clip_from_.push_back(pose);
      }
  }
  if (blend <= 0.f) return;
  for (const Track& track : controller->states[state].tracks) {
    Pose pose;
    if (GameObject* target = resolve(track.path); target && track.blendable()) {
      const Transform& t = target->transform();
      pose.vector = track.property == "position" ? t.local_position() : t.local_scale();
      pose.rotation = t.local_rotation();
    }
    // Likewise pushed for unresolved or unblendable tracks, so that index i means the same track
    // in apply_pose().
    blend_from_.push_back(pose);
  }
}

void Animator::tick(float dt) {
  if (!controller || controller->states.empty()) return;
  if (applied_controller_ != controller) apply_defaults();
  if (state_ < 0) enter(controller->default_state, 0.f);
  take_transitions();

  const AnimationState& s = controller->states[state_];
  const float step = std::max(0.f, dt * speed * s.speed);
  // Events fire when later than this bound, so -1 admits those at time 0 on the first frame.
  float from = fresh_ ? -1.f : time_;
  fresh_ = false;
  time_ += step;
  // With duration 1, time_ 0.9 and a step of 0.3, the events after 0.9 up to 1 fire here, time_
  // wraps to 0.2, and the call below covers 0 to 0.2. A zero duration must stay out, as the loop
  // would never end.
  if (s.loop && s.duration > 0.f) {
    while (time_ >= s.duration) {
      fire_events(from, s.duration);
      time_ -= s.duration;
      from = -1.f;
    }
  } else {
    time_ = std::min(time_, s.duration);  // hold the last pose
  }
  const int entered = entries_;
  fire_events(from, time_);
  if (entered != entries_) return;  // an event switched state; the new one poses next frame

  // Cross-fades run on dt rather than step, so playback speeds do not stretch them.
  blend_elapsed_ += std::max(0.f, dt);
  apply_pose();
  if (s.walk) swing_limbs(step);
}

// The range excludes `from` and includes `to`: frames covering 0.4 to 0.5 and 0.5 to 0.6 fire an
// event at 0.5 once.
void Animator::fire_events(float from, float to) {
  const int entered = entries_;
  const AnimationState& s = controller->states[state_];
  for (const AnimationEvent& e : s.events) {
    if (e.time <= from || e.time > to) continue;
    // Iterates over a copy, since a called method may add or remove components and change the
    // object's own list.
    std::vector<Component*> receivers;
    for (const auto& c : object().components()) receivers.push_back(c.get());
    bool heard = false;
    for (Component* c : receivers)
      if (!c->removed() && c->call(e.method, e.arg)) heard = true;
    if (!heard) report("no component offers the event method '" + e.method + "'");
    if (entered != entries_) return;
  }
}

void Animator::apply_clip(const AnimationState& s, float weight) {
  // Applied at full weight and mixed by hand below: the nodes already hold last frame's mix, so
  // blending against their current pose would compound.
  s.clip->apply(clip_nodes_, time_);
  if (weight >= 1.f) return;
  // Cross-fade from where each node stood when the state began.
  for (size_t i = 0; i < clip_nodes_.size() && i < clip_from_.size(); ++i) {
    if (!clip_nodes_[i]) continue;
    Transform& t = clip_nodes_[i]->transform();
    const NodePose& from = clip_from_[i];
    switch (s.clip->channels[i].property) {
      case ClipProperty::translation: t.set_local_position(glm::mix(from.translation, t.local_position(), weight)); break;
      case ClipProperty::rotation: t.set_local_rotation(glm::slerp(from.rotation, t.local_rotation(), weight)); break;
      case ClipProperty::scale: t.set_local_scale(glm::mix(from.scale, t.local_scale(), weight)); break;
    }
  }
}

void Animator::apply_pose() {
  const AnimationState& s = controller->states[state_];
  // A 0.2 second blend that has run 0.05 seconds gives a weight of 0.25.
  const float w = blend_time_ > 0.f ? std::min(1.f, blend_elapsed_ / blend_time_) : 1.f;
  if (s.clip) apply_clip(s, w);
  for (size_t i = 0; i < s.tracks.size(); ++i) {
    const Track& track = s.tracks[i];
    GameObject* target = resolve(track.path);
    if (!target) {
      report("no child '" + track.path + "'");
      continue;
    }
    const Vec4 v = track.sample(time_);
    // Other properties, such as "active", skip the fade and take their full value from the first
    // frame.
    if (w < 1.f && track.blendable() && i < blend_from_.size()) {
      Transform& t = target->transform();
      const Pose& from = blend_from_[i];
      if (track.property == "rotation")
        t.set_local_rotation(glm::slerp(from.rotation, euler_degrees(Vec3(v)), w));
      else if (track.property == "position")
        t.set_local_position(glm::mix(from.vector, Vec3(v), w));
      else
        t.set_local_scale(glm::mix(from.vector, track.size == 1 ? Vec3(v.x) : Vec3(v), w));
      continue;
    }
    std::string error;
    if (!set_animated_property(*target, track.property, v, track.size, error)) report(error);
  }
}

// The phase counts in cycles: a step of 0.1 at 1.5 cycles per second and pace 2 adds 0.3. At pace
// 0 the phase stands still and the angle is 0, so limbs stay at rest.
void Animator::swing_limbs(float step) {
  const WalkMotion& walk = controller->states[state_].walk_motion;
  const std::vector<Track>& tracks = controller->states[state_].tracks;
  const float pace = walk.speed_parameter.empty() ? 1.f : std::abs(parameter(walk.speed_parameter));
  walk_phase_ = std::fmod(walk_phase_ + step * walk.cycles_per_second * pace, 1.f);
  const float reach = std::min(pace, 1.f);
  for (const Limb& limb : walk.limbs) {
    GameObject* o = resolve(limb.path);
    if (!o) {
      report("no limb '" + limb.path + "'");
      continue;
    }
    // A limb that also has a rotation track swings about that track's pose, set just now.
    const bool posed = std::any_of(tracks.begin(), tracks.end(), [&](const Track& t) {
      return t.property == "rotation" && t.path == limb.path;
    });
    // The rest rotation is captured on first sight and reused; reading it anew each frame would
    // pile one swing on top of another.
    const Quat rest = posed ? o->transform().local_rotation()
                            : limb_rest_.try_emplace(o, o->transform().local_rotation()).first->second;
    const float degrees = limb.amplitude * reach * std::sin(6.2831853f * (walk_phase_ + limb.phase));
    o->transform().set_local_rotation(rest * glm::angleAxis(glm::radians(degrees), limb.axis));
  }
}

// Forgetting the rotations lets the next walk capture its own, starting again from phase 0.
void Animator::rest_limbs() {
  for (auto& [limb, rest] : limb_rest_) limb->transform().set_local_rotation(rest);
  limb_rest_.clear();
  walk_phase_ = 0.f;
}

GameObject* Animator::resolve(const std::string& path) {
  return path.empty() ? &object() : object().find_child(path);
}

// Logs a given text once per animator, as apply_pose() and swing_limbs() would otherwise repeat it
// every frame.
void Animator::report(const std::string& problem) {
  if (reported_.insert(problem).second) engine().log("animator on '" + object().name() + "': " + problem);
}

}  // namespace engine
