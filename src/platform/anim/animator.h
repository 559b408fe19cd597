// Plays an AnimatorController on its object: named parameters (the game
// drives nearly everything through the integer "aksi") choose the state,
// each state tweens properties of the object or its children or plays a
// model's clip on the bones below it, and animation events call methods by
// name on the object's components.
//
// The AnimationSystem ticks every active animator once per frame after the
// late updates, on scaled time, so pausing the game freezes animation.
// Parameters may be set before the controller's defaults are applied; a name
// the controller does not declare is kept all the same.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Animator : public Component {
 public:
  AnimatorController* controller = nullptr;
  float speed = 1.f;
  // Plays on the real clock, so it runs on while the game is paused (the
  // opening fade must clear even when the player pauses at once).
  bool unscaled_time = false;

  void set_int(std::string_view name, int value);
  void set_float(std::string_view name, float value);
  void set_bool(std::string_view name, bool value);
  void set_trigger(std::string name);
  void reset_trigger(std::string name);
  int get_int(std::string_view name) const;
  float get_float(std::string_view name) const;
  bool get_bool(std::string_view name) const;

  // Current state ("" before the first tick) and seconds spent in it.
  std::string state_name() const;
  float state_time() const { return time_; }
  bool in_transition() const { return blend_time_ > 0.f && blend_elapsed_ < blend_time_; }
  // Jumps to a state at once, without a cross-fade.
  void play(std::string state);

  // One frame of `dt` scaled seconds.
  void tick(float dt);

  template <class Table>
  static void describe(Table& t) {
    t.field("controller", &Animator::controller);
    t.field("speed", &Animator::speed);
    t.field("unscaled_time", &Animator::unscaled_time);
    t.method("set_trigger", &Animator::set_trigger);
    t.method("reset_trigger", &Animator::reset_trigger);
    t.method("play", &Animator::play);
  }

 private:
  struct Pose {  // a blendable track's value when the cross-fade began
    Vec3 vector{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
  };
  float parameter(std::string_view name) const;
  void apply_defaults();
  bool holds(const Condition& c) const;
  void take_transitions();
  void enter(int state, float blend);
  void fire_events(float from, float to);
  void apply_pose();
  void apply_clip(const AnimationState& s, float weight);
  void swing_limbs(float step);
  void rest_limbs();
  GameObject* resolve(const std::string& path);
  void report(const std::string& problem);

  std::map<std::string, float, std::less<>> values_;
  std::set<std::string, std::less<>> triggers_;
  const AnimatorController* applied_controller_ = nullptr;
  int state_ = -1;
  int entries_ = 0;    // counts state entries, so event calls that switch state are noticed
  bool fresh_ = false; // just entered: events at time 0 are still due
  float time_ = 0.f;
  float blend_time_ = 0.f;
  float blend_elapsed_ = 0.f;
  std::vector<Pose> blend_from_;  // one per track of the current state
  std::vector<GameObject*> clip_nodes_;  // one per channel of the state's clip
  std::vector<NodePose> clip_from_;      // those nodes' poses when the cross-fade began
  float walk_phase_ = 0.f;
  std::map<GameObject*, Quat> limb_rest_;
  std::set<std::string> reported_;
};

}  // namespace engine
