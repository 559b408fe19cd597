/*
 * Builds an AnimatorController from JSON and evaluates its tracks at a given time. Parsing runs
 * from parameters to states, clips, default state and transitions, because the later parts refer
 * to states by name and are turned into indices at once. The small readers throw a ParseError
 * saying which entry is wrong, and parse_controller() rethrows it as an AssetError with the source
 * in front. What comes out is in the order playback relies on: keys and events by time, any-state
 * transitions ahead of the rest.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/anim/animation_clip.h"

namespace engine {

namespace {

using nlohmann::json;

// Carries a message that still lacks the source, which only parse_controller() knows.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

float number(const json& j, const std::string& what) {
  if (!j.is_number()) throw ParseError(what + ": expected a number, got " + j.dump());
  return j.get<float>();
}

// Also enforces required entries: callers pass null for a missing key, which fails here as
// "expected a text, got null".
std::string text(const json& j, const std::string& what) {
  if (!j.is_string()) throw ParseError(what + ": expected a text, got " + j.dump());
  return j.get<std::string>();
}

// Reports through `size` how many numbers were given and leaves the remaining components at 0.
// True and false count as 1 and 0, so an on/off property can be keyed with them.
Vec4 vector_value(const json& j, int& size, const std::string& what) {
  Vec4 v{0.f};
  if (j.is_number() || j.is_boolean()) {
    size = 1;
    v.x = j.is_boolean() ? (j.get<bool>() ? 1.f : 0.f) : j.get<float>();
    return v;
  }
  if (!j.is_array() || j.empty() || j.size() > 4) throw ParseError(what + ": expected a number or 2 to 4 numbers");
  size = static_cast<int>(j.size());
  for (int i = 0; i < size; ++i) v[i] = number(j[i], what);
  return v;
}

Track parse_track(const json& j, const std::string& where) {
  if (!j.is_object()) throw ParseError(where + ": expected an object");
  Track t;
  t.path = j.contains("path") ? text(j["path"], where + " path") : "";
  t.property = text(j.value("property", json()), where + " property");
  if (j.contains("ease")) {
    const std::string name = text(j["ease"], where + " ease");
    auto e = ease_from_name(name);
    if (!e) throw ParseError(where + ": unknown ease '" + name + "'");
    t.ease = *e;
  }
  const json& keys = j.value("keys", json());
  if (!keys.is_array() || keys.empty()) throw ParseError(where + ": needs a list of keys");
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string k = where + " key " + std::to_string(i);
    if (!keys[i].is_array() || keys[i].size() != 2) throw ParseError(k + ": expected [time, value]");
    int size = 1;
    Keyframe key{number(keys[i][0], k + " time"), vector_value(keys[i][1], size, k + " value")};
    // The first key fixes the track's size. A later key of another size is refused, since sampling
    // mixes all four components and would blend against filler zeros.
    if (i == 0) t.size = size;
    if (size != t.size) throw ParseError(k + ": value has " + std::to_string(size) + " numbers, the first key has " +
                                         std::to_string(t.size));
    t.keys.push_back(key);
  }
  // Keys at the same time keep their file order, which allows a jump: with values 0 and 5 both at
  // time 1 and a later key after them, sampling gives 0 at time 1 and starts from 5 just after it.
  std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return t;
}

MethodArg event_arg(const json& j) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // Tested before is_number(), which is true for integers as well and would hand the method a
  // float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  throw ParseError("event arg must be a number, true/false or a text");
}

// Setting loop here makes it the default for walks; parse_state() reads an explicit "loop"
// afterwards, so the file can still turn it off. A walk needs no duration, because the limb phase
// advances by the frame's step and not by the state's clock.
void parse_walk(const json& j, AnimationState& s, const std::string& where) {
  s.walk = true;
  s.loop = true;
  s.walk_motion.speed_parameter = j.contains("speed_parameter") ? text(j["speed_parameter"], where + " speed_parameter") : "";
  s.walk_motion.cycles_per_second = j.contains("cycles_per_second") ? number(j["cycles_per_second"], where) : 1.f;
  for (const json& l : j.value("limbs", json::array())) {
    Limb limb;
    limb.path = text(l.value("path", json()), where + " limb path");
    if (l.contains("axis")) {
      int size = 0;
      const Vec4 a = vector_value(l["axis"], size, where + " limb axis");
      // The axis is used for an angle-axis rotation, which needs unit length: [0, 0, 2] becomes
      // (0, 0, 1). A zero vector has no direction and could not be normalized.
      if (size != 3 || glm::length(Vec3(a)) < 1e-6f) throw ParseError(where + ": limb axis must be 3 numbers, not all 0");
      limb.axis = glm::normalize(Vec3(a));
    }
    if (l.contains("amplitude")) limb.amplitude = number(l["amplitude"], where + " limb amplitude");
    if (l.contains("phase")) limb.phase = number(l["phase"], where + " limb phase");
    s.walk_motion.limbs.push_back(limb);
  }
}

AnimationState parse_state(const json& j, size_t index) {
  // Errors cite the index until the name has been read, and the name from then on.
  std::string where = "state " + std::to_string(index);
  if (!j.is_object()) throw ParseError(where + ": expected an object");
  AnimationState s;
  s.name = text(j.value("name", json()), where + " name");
  where = "state '" + s.name + "'";
  const std::string type = j.contains("type") ? text(j["type"], where + " type") : "tween";
  if (type == "walk")
    parse_walk(j, s, where);
  else if (type != "tween")
    throw ParseError(where + ": unknown type '" + type + "' (tween or walk)");
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) throw ParseError(where + " loop: expected true or false");
    s.loop = j["loop"].get<bool>();
  }
  if (j.contains("speed")) s.speed = number(j["speed"], where + " speed");
  if (j.contains("clip")) s.clip_name = text(j["clip"], where + " clip");
  const json& tracks = j.value("tracks", json::array());
  for (size_t i = 0; i < tracks.size(); ++i) s.tracks.push_back(parse_track(tracks[i], where + " track " + std::to_string(i)));
  for (const json& e : j.value("events", json::array())) {
    AnimationEvent ev;
    ev.time = number(e.value("time", json()), where + " event time");
    ev.method = text(e.value("method", json()), where + " event method");
    try {
      ev.arg = event_arg(e.value("arg", json()));
    } catch (const ParseError& err) {
      // event_arg() does not know which state it is reading for, so the place is added here.
      throw ParseError(where + ": " + err.what());
    }
    s.events.push_back(ev);
  }
  // Playback fires events in list order, so they are sorted by time; events at the same time stay
  // in file order.
  std::stable_sort(s.events.begin(), s.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Keys are already sorted, so back() is a track's latest. A track ending at 1.0 and an event at
  // 1.5 give a duration of 1.5, which lets the clock reach the event. Starting from 0 keeps a
  // state without either at zero length.
  float last = 0.f;
  for (const Track& t : s.tracks) last = std::max(last, t.keys.back().time);
  for (const AnimationEvent& e : s.events) last = std::max(last, e.time);
  s.duration = j.contains("duration") ? number(j["duration"], where + " duration") : last;
  if (s.duration < 0.f) throw ParseError(where + ": negative duration");
  return s;
}

ConditionOp condition_op(const std::string& name, const std::string& where) {
  if (name == "equals") return ConditionOp::equals;
  if (name == "not_equals") return ConditionOp::not_equals;
  if (name == "greater") return ConditionOp::greater;
  if (name == "less") return ConditionOp::less;
  if (name == "true") return ConditionOp::is_true;
  if (name == "false") return ConditionOp::is_false;
  if (name == "trigger") return ConditionOp::trigger;
  throw ParseError(where + ": unknown op '" + name + "'");
}

// Needs the complete state list in `c`, since both ends are stored as indices into it.
Transition parse_transition(const json& j, size_t index, const AnimatorController& c) {
  const std::string where = "transition " + std::to_string(index);
  if (!j.is_object()) throw ParseError(where + ": expected an object");
  auto state_ref = [&](const char* key) {
    const std::string name = text(j.value(key, json()), where + " " + key);
    // "any" is special only as a source; as a target it is looked up like an ordinary state name.
    if (std::string_view(key) == "from" && name == "any") return -1;
    const int i = c.state_index(name);
    if (i < 0) throw ParseError(where + ": no state named '" + name + "'");
    return i;
  };
  Transition t;
  t.from = state_ref("from");
  t.to = state_ref("to");
  // A negative blend counts as none.
  if (j.contains("blend")) t.blend = std::max(0.f, number(j["blend"], where + " blend"));
  if (j.contains("exit_time")) t.exit_time = number(j["exit_time"], where + " exit_time");
  t.to_self = j.value("to_self", false);
  for (const json& w : j.value("when", json::array())) {
    Condition cond;
    cond.parameter = text(w.value("parameter", json()), where + " parameter");
    // "op" may be left out and then means "equals"; a missing "value" stays 0.
    cond.op = condition_op(text(w.value("op", json("equals")), where + " op"), where);
    // True and false become 1 and 0, the same numbers set_bool() stores, so the comparison
    // matches.
    if (w.contains("value")) cond.value = w["value"].is_boolean() ? (w["value"].get<bool>() ? 1.f : 0.f)
                                                                  : number(w["value"], where + " value");
    t.when.push_back(cond);
  }
  return t;
}

ParameterType parameter_type(const std::string& name, const std::string& where) {
  if (name == "int") return ParameterType::integer;
  if (name == "float") return ParameterType::real;
  if (name == "bool") return ParameterType::boolean;
  if (name == "trigger") return ParameterType::trigger;
  throw ParseError(where + ": unknown type '" + name + "' (int, float, bool or trigger)");
}

}  // namespace

// Returns the first match, which the duplicate check in parse_controller() depends on.
int AnimatorController::state_index(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Needs at least one key, which parse_track() guarantees. Times outside the keys hold the first or
// last value.
Vec4 Track::sample(float t) const {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key not earlier than t. For keys of 0 at time 0 and 90 at time 1, t =
    // 0.25 gives u = 0.25 and, with linear ease, 22.5. Rotation keys are mixed as plain angles, so
    // 0 to 350 turns the long way round.
    if (t > keys[i].time) continue;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float span = b.time - a.time;
    const float u = span > 0.f ? (t - a.time) / span : 1.f;
    return glm::mix(a.value, b.value, engine::ease(this->ease, u));
  }
  return keys.back().value;
}

// Looks up each state's clip; a clip state lasts as long as its clip unless it says otherwise.
static void attach_clips(AnimatorController& c, const json& states, AssetLibrary& assets) {
  // The parsed states and the JSON list share their indices, so the raw entry can be asked whether
  // it set a duration.
  for (size_t i = 0; i < c.states.size(); ++i) {
    AnimationState& s = c.states[i];
    if (s.clip_name.empty()) continue;
    try {
      s.clip = &assets.get<AnimationClip>(s.clip_name);
    } catch (const AssetError& e) {
      throw ParseError("state '" + s.name + "' clip: " + e.what());
    }
    // The longer one wins: an event at 0.8 with a clip of 1.2 seconds gives 1.2, while an event at
    // 1.5 keeps the state running past the clip.
    if (!states[i].contains("duration")) s.duration = std::max(s.duration, s.clip->duration);
  }
}

std::unique_ptr<AnimatorController> parse_controller(const nlohmann::json& doc, const std::string& source,
                                                     AssetLibrary* assets) {
  try {
    if (!doc.is_object()) throw ParseError("expected an object at the top");
    auto c = std::make_unique<AnimatorController>();
    // Kept in a named copy because items() only refers to the object; called on the temporary from
    // value(), it would outlive what it iterates over.
    const json parameters = doc.value("parameters", json::object());
    if (!parameters.is_object()) throw ParseError("parameters: expected an object of name -> {type, default}");
    for (const auto& [name, p] : parameters.items()) {
      ParameterDef def;
      def.name = name;
      const std::string where = "parameter '" + name + "'";
      def.type = parameter_type(text(p.value("type", json("int")), where + " type"), where);
      if (p.contains("default"))
        def.default_value = p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.f : 0.f)
                                                      : number(p["default"], where + " default");
      c->parameters.push_back(def);
    }
    const json& states = doc.value("states", json());
    if (!states.is_array() || states.empty()) throw ParseError("needs a list of states");
    for (size_t i = 0; i < states.size(); ++i) {
      c->states.push_back(parse_state(states[i], i));
      // A repeated name is found at its earlier position: if states 1 and 3 are both "open", the
      // lookup for 3 returns 1. Names must be unique because transitions and play() select states
      // by them.
      if (c->state_index(c->states.back().name) != static_cast<int>(i))
        throw ParseError("two states named '" + c->states.back().name + "'");
    }
    if (assets) attach_clips(*c, states, *assets);
    if (doc.contains("default_state")) {
      const std::string name = text(doc["default_state"], "default_state");
      c->default_state = c->state_index(name);
      // Without "default_state" the index stays 0, which exists because an empty list was refused
      // above. A -1 must not get through, as the animator uses the index directly.
      if (c->default_state < 0) throw ParseError("default_state: no state named '" + name + "'");
    }
    const json& transitions = doc.value("transitions", json::array());
    std::vector<Transition> any, own;
    for (size_t i = 0; i < transitions.size(); ++i) {
      Transition t = parse_transition(transitions[i], i, *c);
      (t.from < 0 ? any : own).push_back(t);
    }
    // The animator takes the first transition that fits, so this order gives any-state ones
    // priority. A file listing own A, any B, own C, any D ends up as B, D, A, C.
    c->transitions = std::move(any);
    c->transitions.insert(c->transitions.end(), own.begin(), own.end());
    return c;
  } catch (const ParseError& e) {
    throw AssetError("animation controller " + source + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    // Covers the type errors the JSON library throws itself, for example when "to_self" is not
    // true or false.
    throw AssetError("animation controller " + source + ": " + e.what());
  }
}

std::unique_ptr<AnimatorController> load_controller_file(const std::string& path, const std::string& name,
                                                         AssetLibrary* assets) {
  std::ifstream in(path);
  if (!in) throw AssetError("animation controller '" + name + "': cannot open " + path);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    // Malformed JSON fails before parse_controller() is reached, so its error is converted here;
    // that function's own AssetErrors pass through unchanged.
    throw AssetError("animation controller " + path + ": " + e.what());
  }
  auto c = parse_controller(doc, path, assets);
  // The name is set here because parse_controller() uses its source text for messages only.
  c->name = name;
  return c;
}

}  // namespace engine
