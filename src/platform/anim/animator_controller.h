// Animation controllers: the data an Animator plays, read from
// assets/animation/<name>.json.
//
// {
//   "parameters": {                       // name -> type and default
//     "aksi":  {"type": "int", "default": 0},     // int | float | bool | trigger
//     "speed": {"type": "float", "default": 1}
//   },
//   "default_state": "closed",            // first state when left out
//   "states": [
//     {"name": "closed"},                 // a state may set nothing
//     {"name": "open",
//      "duration": 1.0,                   // seconds; default: the last key or event
//      "loop": false,                     // false: hold the last pose (the default)
//      "speed": 1.0,                      // playback rate of this state
//      "tracks": [
//        {"path": "engsel",               // child path from the animator's object ("" = itself)
//         "property": "rotation",         // see below
//         "ease": "in_out",               // linear | in | out | in_out | step, between keys
//         "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}   // [time, value]; value a number or 2-4 numbers
//      ],
//      "events": [{"time": 1.0, "method": "invoke_pintu_terbuka", "arg": 1}]},   // arg optional
//     {"name": "run", "clip": "monster/run", "loop": true},   // plays a model's clip on the
//                                         // bones below the animator (duration: the clip's)
//     {"name": "walk", "type": "walk",    // procedural walk: limbs swing while the speed parameter is non-zero
//      "speed_parameter": "speed",        // |value| scales swing size (up to 1) and pace
//      "cycles_per_second": 1.5,
//      "limbs": [{"path": "kaki_kiri", "axis": [1, 0, 0], "amplitude": 30, "phase": 0}]}  // phase in cycles
//   ],
//   "transitions": [
//     {"from": "closed", "to": "open",    // "from": "any" is checked first, every frame, from every state
//      "when": [{"parameter": "aksi", "op": "equals", "value": 1}],   // all must hold
//      "blend": 0.2,                      // seconds of cross-fade from the current pose
//      "exit_time": 0.5}                  // optional: only after this many seconds in "from"
//   ]
// }
//
// Conditions: "equals", "not_equals", "greater", "less" (with "value"),
// "true", "false" (bools), "trigger" (a set trigger, used up when the
// transition is taken). An any-state transition never re-enters the state it
// leads to unless it says "to_self": true.
//
// Properties: "position", "rotation" (Euler degrees), "scale" (all local),
// "active" (value >= 0.5 shows the object), any name registered with
// register_animated_property() (e.g. "Image.color.a"), or "Component.field"
// for a number or vector field in that component class's field table
// (e.g. "CanvasGroup.alpha", "Image.color").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/easing.h"
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class ParameterType { integer, real, boolean, trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::integer;
  float default_value = 0.f;
};

struct Keyframe {
  float time = 0.f;
  Vec4 value{0.f};
};

struct Track {
  std::string path;
  std::string property;
  int size = 1;  // numbers per value
  Ease ease = Ease::linear;
  std::vector<Keyframe> keys;  // by time

  Vec4 sample(float t) const;
  // position / rotation / scale: read back and cross-faded on transitions.
  bool blendable() const { return property == "position" || property == "rotation" || property == "scale"; }
};

struct AnimationEvent {
  float time = 0.f;
  std::string method;
  MethodArg arg;
};

struct Limb {
  std::string path;
  Vec3 axis{1.f, 0.f, 0.f};
  float amplitude = 30.f;  // degrees
  float phase = 0.f;       // cycles
};

struct WalkMotion {
  std::string speed_parameter;
  float cycles_per_second = 1.f;
  std::vector<Limb> limbs;
};

class AnimationClip;

struct AnimationState {
  std::string name;
  std::string clip_name;               // "<model>/<clip>", or empty
  const AnimationClip* clip = nullptr; // set when the controller is loaded through the assets
  float duration = 0.f;
  bool loop = false;
  float speed = 1.f;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;  // by time
  bool walk = false;
  WalkMotion walk_motion;
};

enum class ConditionOp { equals, not_equals, greater, less, is_true, is_false, trigger };

struct Condition {
  std::string parameter;
  ConditionOp op = ConditionOp::equals;
  float value = 0.f;
};

struct Transition {
  int from = -1;  // state index; -1: any state
  int to = 0;
  std::vector<Condition> when;
  float blend = 0.f;
  float exit_time = -1.f;  // < 0: none
  bool to_self = false;
};

class AnimatorController : public Asset {
 public:
  std::vector<ParameterDef> parameters;
  std::vector<AnimationState> states;
  std::vector<Transition> transitions;  // any-state ones first, each group in file order
  int default_state = 0;

  int state_index(std::string_view name) const;  // -1 when missing
};

// Throws AssetError naming `source` and the faulty entry. Clips are looked up
// in `assets` when given (a state whose clip is missing is an error); without
// it the states keep only the clip names.
std::unique_ptr<AnimatorController> parse_controller(const nlohmann::json& doc, const std::string& source,
                                                     AssetLibrary* assets = nullptr);
std::unique_ptr<AnimatorController> load_controller_file(const std::string& path, const std::string& name,
                                                         AssetLibrary* assets = nullptr);

}  // namespace engine
