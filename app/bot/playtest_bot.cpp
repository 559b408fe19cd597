#include "app/bot/playtest_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/bot/verbs.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_visibility.h"
#include "progress/progress_keys.h"
#include "shared/edition.h"

namespace app::bot {

namespace {

constexpr double kStepBudget = 240.0;  // game seconds any one step may take
constexpr int kCorpses = 5;
// The monster sees a standing player at 16 m: crouch nearer than this, stand beyond the second.
constexpr float kCrouchNear = 20.f;
constexpr float kCrouchFar = 24.f;
// How far the bot's way keeps from a monster standing in it: beyond the short
// cone's reach (5 m), which sees a crouching player too.
constexpr float kKeepAway = 5.5f;
// A monster nearer than this that closes in faster than a walk is hunting the player.
constexpr float kFleeWithin = 16.f;
constexpr float kHuntingSpeed = 2.5f;
// A player who is caught this often on one run has not found a way through.
constexpr int kDeathsAllowed = 3;

std::string scene_for(const engine::Engine& e, const std::string& logical) {
  const game::EditionScenes& scenes = game::scenes_of(e.edition);
  if (logical == "menu") return scenes.main_menu;
  if (logical == "game") return scenes.game;
  return logical;
}

// Trigger volumes must be walked into; objects are stood beside.
float arrive_radius(const std::string& target) {
  const bool volume = target.rfind("Cube_", 0) == 0 || target.rfind("cekpoint_", 0) == 0;
  return volume ? 0.4f : 1.6f;
}

}  // namespace

PlaytestBot::PlaytestBot(engine::Engine& engine, std::vector<Step> steps, float budget_seconds)
    : engine_(engine), steps_(std::move(steps)), budget_(budget_seconds), controls_(engine), steering_(engine),
      trace_(std::getenv("FD_BOT_TRACE") != nullptr) {}

double PlaytestBot::now() const { return engine_.time().unscaled_time; }

engine::GameObject* PlaytestBot::find(const std::string& name) const {
  return engine_.scene() ? engine_.scene()->find(name) : nullptr;
}

void PlaytestBot::fail(const std::string& why) {
  const Step& s = steps_[std::min(current_, steps_.size() - 1)];
  failure_ = "autoplay: step " + std::to_string(current_ + 1) + " (" + describe(s) + "): " + why;
  // Where the player stood and what the view named help to see why.
  if (engine::GameObject* p = engine_.scene() ? engine_.scene()->find_with_tag("Player") : nullptr) {
    const auto at = p->transform().position();
    failure_ += "; player at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
  }
  if (engine::GameObject* name = find("text_nama_interaksi"))
    if (auto* label = name->get<engine::Label>()) failure_ += ", view names '" + label->text + "'";
  failure_ += monster_at();
  steering_.stop();
  engine_.log(failure_);
  engine_.quit();
}

std::string PlaytestBot::monster_at() const {
  engine::GameObject* monster = find("monster_baru");
  if (!monster) return "";
  const auto at = monster->transform().position();
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << ", the monster at (" << at.x << ", " << at.z << ")";
  return text.str();
}

std::string PlaytestBot::summary() const {
  std::ostringstream text;
  text << (done_ ? "finished" : "did not finish") << ", " << deaths() << (deaths() == 1 ? " death" : " deaths");
  for (size_t i = 0; i < deaths_.size(); ++i) text << (i == 0 ? " (" : "; ") << deaths_[i];
  if (!deaths_.empty()) text << ")";
  text << ", " << std::fixed << std::setprecision(1) << now() << " s of story";
  return text.str();
}

std::string PlaytestBot::failure_or_position() const {
  if (failed()) return failure_;
  if (done_) return "autoplay: finished";
  return "autoplay: did not finish; stopped at step " + std::to_string(current_ + 1) + " (" +
         describe(steps_[current_]) + ")";
}

// Later walks go round the volumes, named with a space between (with room for
// the player's body); an empty list lets them go anywhere again.
bool PlaytestBot::keep_clear(const std::string& volumes) {
  std::vector<KeepClear> regions;
  std::istringstream names(volumes);
  for (std::string volume; names >> volume;) {
    engine::GameObject* o = engine_.scene()->find_any(volume);
    auto* collider = o ? o->get<engine::Collider>() : nullptr;
    if (!collider) return fail("no volume named '" + volume + "' to keep clear of"), false;
    const engine::Aabb box = collider->bounds();
    const engine::Vec3 centre = (box.min + box.max) * 0.5f;
    const float radius = glm::length(engine::Vec2(box.max.x - box.min.x, box.max.z - box.min.z)) * 0.5f + 0.5f;
    regions.push_back({centre, radius});
  }
  steering_.keep_clear_of(std::move(regions));
  return true;
}

// Moves to the "end_if" of the "if" at the current step.
void PlaytestBot::skip_block() {
  for (int depth = 0; current_ < steps_.size(); ++current_) {
    if (steps_[current_].verb == "if") ++depth;
    if (steps_[current_].verb == "end_if" && --depth == 0) return;
  }
  current_ = steps_.size() - 1;
}

bool PlaytestBot::holds(const std::string& condition) const {
  const auto space = condition.find(' ');
  const std::string kind = condition.substr(0, space), what = condition.substr(space + 1);
  if (kind == "holding") return slot_holding(what) != 0;
  if (kind == "monster_within") {  // "METRES OBJECT", over the ground
    const auto gap = what.find(' ');
    engine::GameObject* monster = find("monster_baru");
    engine::GameObject* object = engine_.scene()->find_any(what.substr(gap + 1));
    if (!monster || !object) return false;
    const engine::Vec3 d = monster->transform().position() - object->transform().position();
    return glm::length(engine::Vec2(d.x, d.z)) < std::stof(what.substr(0, gap));
  }
  if (kind == "stored") {
    const auto eq = what.find('=');
    return std::to_string(engine_.store().get_int(what.substr(0, eq))) == what.substr(eq + 1);
  }
  return false;
}

bool PlaytestBot::tag_is(const std::string& object_equals_tag) const {
  const auto eq = object_equals_tag.find('=');
  engine::GameObject* o = find(object_equals_tag.substr(0, eq));
  return o && eq != std::string::npos && o->tag() == object_equals_tag.substr(eq + 1);
}

bool PlaytestBot::transcript_has(const std::string& kind, const std::string& text) const {
  const auto& events = engine_.transcript().events();
  for (size_t i = transcript_seen_; i < events.size(); ++i)
    if (events[i].kind == kind && (text.empty() || events[i].text == text)) return true;
  return false;
}

void PlaytestBot::begin_frame() {
  if (done_ || failed()) return;
  controls_.begin_frame();
  if (now() > budget_) return fail("out of game time (" + std::to_string(static_cast<int>(budget_)) + " s)");
  if (in_step() > kStepBudget) return fail("took longer than " + std::to_string(static_cast<int>(kStepBudget)) + " s");
  if (trace_ && engine_.time().frame % 30 == 0) {
    auto* p = engine_.scene() ? engine_.scene()->find_with_tag("Player") : nullptr;
    const auto at = p ? p->transform().position() : engine::Vec3(0.f);
    std::cerr << "bot " << now() << " step " << current_ + 1 << " " << describe(steps_[current_]) << " at " << at.x
              << "," << at.y << "," << at.z;
    if (auto* m = find("monster_baru")) {
      const auto mp = m->transform().position();
      std::cerr << " monster " << mp.x << "," << mp.z;
    }
    if (auto* t = find("temen")) {
      const auto tp = t->transform().position();
      std::cerr << " co-worker " << tp.x << "," << tp.z << " tag " << t->tag();
    }
    std::cerr << "\n";
  }
  watch_transcript();
  if (failed() || (caught_ && !recover())) return;
  if (const std::string& verb = steps_[current_].verb; verb != "scene" && verb != "die" && transcript_has("scene", ""))
    return fail("the game scene loaded again, though the monster caught no one");
  if (hiding()) return;
  const Step& step = steps_[current_];
  if (step.verb == "if" && !holds(step.arg)) skip_block();
  else if (!run(step)) return;
  if (failed()) return;
  // Waits on the transcript look back to the previous such wait, since the
  // event they wait for may come while the press before them is still held.
  const std::string& verb = steps_[current_].verb;
  if (verb == "wait_checkpoint" || verb == "wait_log" || verb == "listen" || verb == "die" || verb == "scene" ||
      verb == "ending")
    transcript_seen_ = engine_.transcript().events().size();
  // Until the first checkpoint, a death would resume at the game's start.
  if (verb == "scene" && steps_[current_].arg == "game" && resume_step_ == 0) resume_step_ = current_ + 1;
  ++current_;
  step_started_ = phase_started_ = now();
  phase_ = 0;
  if (current_ >= steps_.size()) {
    done_ = true;
    if (quit_when_done_) engine_.quit();
  }
}

bool PlaytestBot::start_steering(const Step& step) {
  // One may walk to where a hidden thing lies (the crowbar shows when one comes near).
  engine::GameObject* target =
      step.verb != "look_at" && engine_.scene() ? engine_.scene()->find_any(step.arg) : find(step.arg);
  if (!target) {
    if (in_step() > 10.0) fail("no active object named '" + step.arg + "'");
    return false;
  }
  const engine::Vec3 at = target->transform().position();
  const float radius = step.radius > 0.f ? step.radius : arrive_radius(step.arg);
  auto error = step.verb == "look_at"        ? steering_.look_at(Steering::aim_point(*target))
               : step.verb == "walk_straight" ? steering_.walk_straight_to(at, radius)
                                              : steering_.walk_to(at, radius);
  if (error) {
    if (in_step() > 10.0) fail(*error);
    return false;
  }
  return true;
}

bool PlaytestBot::run(const Step& step) {
  const std::optional<Verb> verb = verb_named(step.verb);
  if (!verb) {
    fail("unknown step verb '" + step.verb + "'");
    return false;
  }
  const Verb v = *verb;
  const std::string& a = step.arg;
  switch (v) {
    case Verb::scene: return engine_.scene() && engine_.scene()->name() == scene_for(engine_, a);
    case Verb::wait: return in_step() >= std::atof(a.c_str());
    case Verb::button: return shown(a) && in_step() > 0.3 && controls_.button(a);
    case Verb::dismiss: return in_step() > 0.5 && (!shown(a) || controls_.button(a));
    case Verb::continue_prologue: return controls_.continue_prologue();
    case Verb::walk_to:
    case Verb::walk_straight:
    case Verb::look_at: {
      if (phase_ == 0) {
        if (!start_steering(step)) return false;
        phase_ = 1;
        // The monster runs a little slower than a sprinting player: always sprint.
        if (v == Verb::walk_to && !crouching_ && !stealth_) controls_.run(true);
      }
      if (!step.until.empty() && tag_is(step.until)) {
        steering_.stop();
        if (!crouching_ && !stealth_) controls_.run(false);
        return true;
      }
      // A trigger on the way has started a talk: the player stands until it ends.
      if (v == Verb::walk_to && shown("bg_dialog")) {
        steering_.stop();
        if (!crouching_ && !stealth_) controls_.run(false);
        return true;
      }
      if (!steering_.step()) return false;
      if (v == Verb::walk_to && !crouching_ && !stealth_) controls_.run(false);
      if (steering_.failed()) {
        fail(steering_.failure());
        return false;
      }
      return true;
    }
    case Verb::interact: {
      // A few frames for the pointer to name what the view rests on, the press,
      // then a few frames with the control up again.
      // (The touch control shows only while the view names something; it may take a moment.)
      if (phase_ < 3 || (phase_ == 3 && !controls_.interact())) {
        phase_ = std::min(phase_ + 1, 3);
        if (in_step() > 2.0) fail("the interact control is not on screen");
        return false;
      }
      return ++phase_ >= 8;
    }
    case Verb::dialogue: return dialogue();
    case Verb::talk_to: return talk_to(a);
    case Verb::hold: return hold(a);
    case Verb::search: return search(a);
    case Verb::melt: return melt(a);
    case Verb::wait_tag: return tag_is(a);
    case Verb::wait_checkpoint: return transcript_has("checkpoint", a);
    case Verb::wait_log: return transcript_has("log", a);
    case Verb::keep_clear: return keep_clear(a);
    case Verb::if_holds:
    case Verb::end_if: return true;  // a condition that held; a block's end
    case Verb::listen: return true;  // later waits see only what comes from here on
    case Verb::run: return controls_.run(a == "on");
    case Verb::caution: return cautious_ = a == "on", true;
    case Verb::crouch: {
      ++phase_;
      if (phase_ == 1 && !controls_.crouch(a == "on")) fail("the crouch control is not on screen");
      crouching_ = a == "on";
      return phase_ >= 30;  // let the view settle at its new height
    }
    case Verb::book: {
      if (!shown("panel_buku")) {
        if (phase_ > 0) return true;  // read to the end and closed
        // The book stays shut while the monster hunts the player: try again now and then.
        if (now() - phase_started_ > 2.0) {
          controls_.interact();
          phase_started_ = now();
        }
        if (in_step() > 60.0) fail("the book did not open");
        return false;
      }
      phase_ = 1;
      if (now() - phase_started_ > 0.3 && controls_.next_page()) phase_started_ = now();
      return false;
    }
    case Verb::choose: return in_step() > 1.0 && controls_.choose(a == "join");
    case Verb::die: {
      // Stand in the monster's way until it takes the player and the scene reloads.
      if (transcript_has("scene", "")) return true;
      engine::GameObject* monster = find("monster_baru");
      if (monster && (phase_ == 0 || now() - phase_started_ > 1.0)) {
        steering_.walk_to(monster->transform().position(), 0.5f);
        phase_ = 1;
        phase_started_ = now();
      }
      steering_.step();
      return false;
    }
    case Verb::resumed: return resumed();
    case Verb::ending: return game_over_seen(a);
  }
  return false;
}

// The monster stops a step short of the player and takes him only when he
// walks into it: when it stands in the way, step round it to one side.
bool PlaytestBot::hiding() {
  engine::GameObject* monster = find("monster_baru");
  engine::GameObject* player = engine_.scene() ? engine_.scene()->find_with_tag("Player") : nullptr;
  engine::GameObject* view = engine_.scene() ? engine_.scene()->find_with_tag("MainCamera") : nullptr;
  if (!cautious_ || !monster || !player || !view || shown("bg_dialog")) return false;
  if (hide_phase_ == 1) {
    const auto going_to = steering_.goal();
    if (!steering_.step()) return true;
    // A way the nav mesh has but the body cannot walk (too narrow for it): not again.
    if (steering_.failed() && going_to) unreachable_.push_back(*going_to);
    controls_.run(false);
    hide_phase_ = 0;
    phase_ = 0;  // the interrupted step starts again from here
    corpse_ = corpse_ > 0 ? corpse_ - 1 : 0;
    step_started_ = phase_started_ = now();
    return false;
  }
  const engine::Vec3 m = monster->transform().position(), p = player->transform().position();
  stay_low(glm::length(engine::Vec2(m.x - p.x, m.z - p.z)));
  const engine::Vec3 f = view->transform().forward();
  const engine::Vec2 to_monster(m.x - p.x, m.z - p.z), ahead(f.x, f.z);
  const std::string& verb = steps_[current_].verb;
  const bool walking = verb == "walk_to" || verb == "walk_straight" || verb == "search";
  const float apart = glm::length(to_monster);
  const float facing = glm::length(ahead) > 1e-4f && apart > 1e-4f
                           ? glm::dot(to_monster / apart, glm::normalize(ahead)) : -1.f;
  // Right in front, or heading for it from further off while it stands
  // nearer the goal than the player does (not, say, beyond the goal).
  const auto goal = steering_.goal();
  // A monster standing still is only in the way if the path passes it; then
  // the bot walks round it at a distance.
  if (std::abs(m.x - monster_seen_.x) + std::abs(m.z - monster_seen_.z) > 0.05f) {
    monster_seen_ = m;
    monster_still_since_ = now();
  }
  const auto within_reach = [&](engine::Vec3 at) { return glm::length(engine::Vec2(at.x - m.x, at.z - m.z)) < kKeepAway; };
  if (in_cover_) {  // until the monster moves
    if (now() - monster_still_since_ > 0.5) return true;
    in_cover_ = false;
    phase_ = 0;
    step_started_ = phase_started_ = now();
    return false;
  }
  if (now() - monster_sampled_at_ >= 0.5) {  // how fast it comes at the player
    const float before = glm::length(engine::Vec2(monster_sampled_.x - p.x, monster_sampled_.z - p.z));
    monster_closing_ = static_cast<float>((before - apart) / std::max(now() - monster_sampled_at_, 1e-3));
    monster_sampled_ = m;
    monster_sampled_at_ = now();
  }
  // Hunted, the player does not let it reach him: not while he waits for it
  // to give up, nor on his way (walking on toward it or beside it, crouched
  // and slow, lets it catch up).
  const bool waiting = verb == "wait" || verb == "wait_log";
  const bool cornered = waiting && apart < 2.5f && now() - monster_still_since_ > 2.0;
  if ((waiting || walking) && apart < kFleeWithin && (monster_closing_ > kHuntingSpeed || cornered) && flee(p, m))
    return true;
  if (walking && goal && apart < 14.f && now() - monster_still_since_ > 1.0) {
    if (within_reach(*goal)) return blocked_goal();
    if (Steering::closest_approach(steering_.path_ahead(), m) > kKeepAway) return false;
    return walk_round(p, m, *goal);
  }
  const bool nearer_goal =
      goal && glm::length(engine::Vec2(m.x - goal->x, m.z - goal->z)) < glm::length(engine::Vec2(p.x - goal->x, p.z - goal->z));
  const bool in_the_way = walking && ((apart < 3.f && facing > 0.3f) || (apart < 10.f && facing > 0.6f && nearer_goal));
  if (!in_the_way) return false;
  // Of eight ways out, the one that leads most directly away from it and
  // that the nav mesh really allows (its path ends where it was aimed).
  const engine::Vec2 away = -glm::normalize(to_monster);
  std::optional<engine::Vec3> best;
  float best_score = 0.f;
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(45.f * static_cast<float>(i));
    const engine::Vec2 dir(std::cos(a), std::sin(a));
    const float score = glm::dot(dir, away);
    if (score < -0.1f || (best && score <= best_score)) continue;
    const engine::Vec3 out = p + engine::Vec3(dir.x, 0.f, dir.y) * 6.f;
    const auto path = steering_.open_path(p, out);
    if (path.empty() || glm::length(engine::Vec2(path.back().x - out.x, path.back().z - out.z)) > 0.5f) continue;
    float length = 0.f;  // a way round an obstacle may lead past the monster
    for (size_t k = 1; k < path.size(); ++k) length += glm::length(path[k] - path[k - 1]);
    if (length > 7.5f) continue;
    best = out;
    best_score = score;
  }
  if (!best || steering_.walk_to(*best, 0.6f)) return false;
  if (trace_) std::cerr << "bot steps round the monster\n";
  controls_.run(true);
  hide_phase_ = 1;
  return true;
}

std::vector<engine::Vec3> PlaytestBot::known_spots() const {
  std::vector<engine::Vec3> spots;
  for (const auto& o : engine_.scene()->objects())
    if (o->name().rfind("berdiri_", 0) == 0) spots.push_back(o->transform().position());
  return spots;
}

// The monster runs at the player: sprint to the known spot that ends furthest
// from it by a way that never passes near it, till it is out of sight and
// gives up; the interrupted step then starts again.
bool PlaytestBot::flee(engine::Vec3 player, engine::Vec3 monster) {
  std::vector<engine::Vec3> spots = known_spots();
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.f * static_cast<float>(i));
    spots.push_back(player + engine::Vec3(std::cos(a), 0.f, std::sin(a)) * 12.f);
  }
  const auto flat = [](engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); };
  // Cornered (it stands right by him), the player tries to slip past it.
  const float apart = flat(player, monster);
  const float clearance = apart < 2.5f ? 0.8f : std::min(kKeepAway, apart - 0.5f);
  std::optional<engine::Vec3> best;
  float best_score = -1e9f;
  for (const engine::Vec3& spot : spots) {
    const float from_monster = flat(spot, monster);
    if (from_monster < apart + 6.f) continue;
    if (std::any_of(unreachable_.begin(), unreachable_.end(), [&](engine::Vec3 u) { return flat(u, spot) < 4.f; }))
      continue;
    auto path = steering_.open_path(player, spot);
    if (path.empty() || flat(path.back(), spot) > 0.5f) continue;
    float length = 0.f;
    for (size_t k = 1; k < path.size(); ++k) length += flat(path[k], path[k - 1]);
    if (length < 6.f || Steering::closest_approach(path, monster) < clearance) continue;
    const float score = std::min(from_monster, 30.f) - 0.2f * length;
    if (score > best_score) {
      best = spot;
      best_score = score;
    }
  }
  if (!best || steering_.walk_to(*best, 1.f)) return false;
  if (trace_) std::cerr << "bot flees the monster to " << best->x << "," << best->z << "\n";
  if (stealth_) controls_.crouch(false);
  stealth_ = false;
  controls_.run(true);
  hide_phase_ = 1;
  return true;
}

// The monster stands where the step leads, or every way there passes it: a
// way point is left out (the next walk goes another way), anything else
// waits, crouched, until it moves on.
bool PlaytestBot::blocked_goal() {
  steering_.stop();
  const std::string& next = current_ + 1 < steps_.size() ? steps_[current_ + 1].verb : "";
  if (steps_[current_].verb == "walk_to" && (next == "walk_to" || next == "walk_straight")) {
    if (trace_) std::cerr << "bot leaves out a way point the monster stands by\n";
    ++current_;
    phase_ = 0;
    step_started_ = phase_started_ = now();
    return true;
  }
  if (trace_) std::cerr << "bot waits for the monster to leave its goal\n";
  if (steps_[current_].verb == "search") corpse_ = corpse_ > 0 ? corpse_ - 1 : 0;
  in_cover_ = true;
  return true;
}

// Round a standing monster: to a point on a ring about it from which the
// whole way to the goal keeps clear of it.
bool PlaytestBot::walk_round(engine::Vec3 player, engine::Vec3 monster, engine::Vec3 goal) {
  std::vector<KeepClear> regions = steering_.keep_clear();
  regions.insert(regions.begin(), {monster, kKeepAway});
  const auto way = steering_.way_round(player, goal, regions, known_spots());
  if (way.empty()) return blocked_goal();  // no way past it: another way, or wait
  if (steering_.walk_through(way, steering_.arrive_radius())) return false;
  if (trace_) std::cerr << "bot walks round the standing monster\n";
  hide_phase_ = 1;
  return true;
}

// The monster's long sight sees a standing player only: near it, the player
// walks crouched (the route's own crouching is left alone).
void PlaytestBot::stay_low(float monster_distance) {
  const std::string& verb = steps_[current_].verb;
  const bool moving = verb == "walk_to" || verb == "search";
  const bool want = moving && monster_distance < kCrouchNear;
  if (want == stealth_ || crouching_ || (!want && monster_distance < kCrouchFar && moving)) return;
  stealth_ = want;
  controls_.run(!want && moving);
  controls_.crouch(want);
}

void PlaytestBot::watch_transcript() {
  const auto& events = engine_.transcript().events();
  for (; transcript_watched_ < events.size(); ++transcript_watched_) {
    const engine::TranscriptEvent& event = events[transcript_watched_];
    if (event.kind == "checkpoint") {
      resume_step_ = current_ + 1;
      resume_cautious_ = cautious_;
    } else if (event.kind == "scene" && caught_ && event.text == scene_for(engine_, "game")) {
      reloaded_ = true;
      step_started_ = phase_started_ = now();
    } else if (event.kind == "log" && event.text == "kena playerr" && !caught_) {
      const Step& step = steps_[current_];
      deaths_.push_back("step " + std::to_string(current_ + 1) + " (" + describe(step) + ")");
      if (step.verb == "die") continue;  // the route's own death, which its steps follow through
      const std::string where = deaths_.back() + monster_at();
      // The player lets go of every control while the death plays.
      steering_.stop();
      if (!crouching_ && !stealth_) controls_.run(false);
      if (crouching_ || stealth_) controls_.crouch(false);
      crouching_ = stealth_ = false;
      hide_phase_ = 0;
      in_cover_ = false;
      if (++unplanned_deaths_ >= kDeathsAllowed)
        return fail("the monster caught the player " + std::to_string(kDeathsAllowed) + " times");
      caught_ = true;
      reloaded_ = false;
      engine_.log("autoplay: caught at " + where + "; going on from the stored checkpoint");
    }
  }
}

// The steps right after a checkpoint's moment may wait for what that moment
// started (its notice, its talk); a resumed game shows neither, so they are
// passed over.
bool PlaytestBot::recover() {
  if (!reloaded_ || !engine_.scene() || engine_.scene()->name() != scene_for(engine_, "game")) return false;
  if (!resumed()) return false;
  caught_ = reloaded_ = false;
  current_ = resume_step_;
  while (current_ < steps_.size() && (steps_[current_].verb == "wait_checkpoint" || steps_[current_].verb == "dialogue"))
    ++current_;
  cautious_ = resume_cautious_;
  phase_ = corpse_ = 0;
  monster_still_since_ = now();
  transcript_seen_ = engine_.transcript().events().size();
  step_started_ = phase_started_ = now();
  engine_.log("autoplay: resumed at step " + std::to_string(current_ + 1) + " (" + describe(steps_[current_]) + ")");
  return true;
}

// After the monster took the player: the game scene has loaded again with the
// player on the stored checkpoint's mark and the stored items in the slots.
bool PlaytestBot::resumed() {
  if (in_step() < 0.5) return false;  // the scene's start restores the player
  const engine::Store& store = engine_.store();
  const std::string mark = "cek_point_" + std::to_string(store.get_int(game::progress::key::cek_point));
  engine::GameObject* at = find(mark);
  engine::GameObject* player = engine_.scene()->find_with_tag("Player");
  if (!at || !player) return fail("no '" + mark + "' or player to compare"), false;
  const engine::Vec3 d = player->transform().position() - at->transform().position();
  if (glm::length(engine::Vec2(d.x, d.z)) > 0.6f) return fail("the player did not resume on '" + mark + "'"), false;
  for (int n = 1; n <= 3; ++n) {
    engine::GameObject* o = find("gambar_item_" + std::to_string(n));
    auto* image = o ? o->get<engine::Image>() : nullptr;
    const bool empty = !image || !image->sprite || image->sprite->name == "item_kosong";
    if (empty != (store.get_int(game::progress::key::id_item_player[static_cast<size_t>(n - 1)]) == 0))
      return fail("slot " + std::to_string(n) + " does not show the stored item"), false;
  }
  return true;
}

// The ending counts once a player can see its panel: the ending's line, its
// sentence and the button home, none of them hidden or covered.
bool PlaytestBot::game_over_seen(const std::string& ending) {
  if (!transcript_has("ending", ending) || !shown("Panel_game_over")) return false;
  if (phase_ == 0) {
    phase_ = 1;
    phase_started_ = now();
  }
  auto* input = engine_.service<engine::Input>();
  if (!input) return true;
  for (const char* name : {"text_ending_ke", "Text_pesan_game_over", "tombol_game_over"}) {
    engine::GameObject* o = find(name);
    const engine::Visibility seen =
        o ? engine::visibility_of(*engine_.scene(), *o, input->screen_size()) : engine::Visibility{false, "missing"};
    if (seen) continue;
    // The touch edition shows its button 5 s after the panel.
    if (now() - phase_started_ > 8.0) fail(std::string("the game-over panel's ") + name + " is not seen: " + seen.why);
    return false;
  }
  return true;
}

// Waits for the panel, then asks for each next line as soon as it may.
bool PlaytestBot::dialogue() {
  if (shown("Panel_game_over")) return true;  // the last line ended the game
  if (!shown("panel_dialog") || !shown("bg_dialog")) {
    if (phase_ > 0) return true;
    if (in_step() > 15.0) fail("no dialogue opened");
    return false;
  }
  phase_ = 1;
  if (shown("bg_dialog_pilihan")) return true;  // the choice ends the talk
  if (now() - phase_started_ > 0.1 && controls_.next_line()) phase_started_ = now();
  return false;
}

// Faces the person and presses interact until a talk opens: someone still
// walking up may be out of reach, or not yet ready to talk.
bool PlaytestBot::talk_to(const std::string& name) {
  if (shown("bg_dialog")) return true;
  if (in_step() > 30.0) return fail("'" + name + "' would not talk"), false;
  engine::GameObject* person = find(name);
  engine::GameObject* player = engine_.scene()->find_with_tag("Player");
  if (!person || !player) return false;
  if (phase_ == 0) {
    const engine::Vec3 d = person->transform().position() - player->transform().position();
    const bool far = glm::length(engine::Vec2(d.x, d.z)) > 2.2f;  // beyond arm's reach: go nearer first
    if (auto error = far ? steering_.walk_to(person->transform().position(), 1.6f)
                         : steering_.look_at(Steering::aim_point(*person)))
      return fail(*error), false;
    phase_ = far ? 4 : 1;
  }
  if (phase_ == 4) {  // walking up to the person
    if (steering_.step()) phase_ = 0;
    return false;
  }
  turn_then_press();
  if (phase_ == 3 && now() - phase_started_ > 1.0) phase_ = 0;  // not yet: aim again
  return false;
}

bool PlaytestBot::turn_then_press() {
  if (phase_ == 1) {
    if (!steering_.step()) return false;
    if (steering_.failed()) return fail(steering_.failure()), false;
    phase_ = 2;
    phase_started_ = now();
  }
  if (phase_ == 2 && now() - phase_started_ > 0.1) {  // a moment for the pointer to name it
    controls_.interact();
    phase_ = 3;
    phase_started_ = now();
  }
  return phase_ == 3;
}

int PlaytestBot::slot_holding(const std::string& item) const {
  for (int n = 1; n <= 3; ++n) {
    engine::GameObject* o = find("gambar_item_" + std::to_string(n));
    auto* image = o ? o->get<engine::Image>() : nullptr;
    if (image && image->sprite && image->sprite->name.find(item) != std::string::npos) return n;
  }
  return 0;
}

// Presses the item's slot until its border lights (a press while the hand is
// still busy is ignored), then waits for the hand to bring the item up.
bool PlaytestBot::hold(const std::string& item) {
  const int n = slot_holding(item);
  if (!n) return fail("no slot holds '" + item + "'"), false;
  engine::GameObject* border = find("image_border_" + std::to_string(n));
  auto* image = border ? border->get<engine::Image>() : nullptr;
  const bool lit = image && image->sprite && image->sprite->name.find("kuning") != std::string::npos;
  if (phase_ == 0 && lit) return true;  // already in the hand
  if (phase_ == 2) return now() - phase_started_ > 0.8;
  if (lit) {
    phase_ = 2;
    phase_started_ = now();
    return false;
  }
  if ((phase_ == 0 || now() - phase_started_ > 0.6) && controls_.slot(n)) {
    phase_ = 1;
    phase_started_ = now();
  }
  return false;
}

// Searches the corpses in turn until a slot shows the item.
bool PlaytestBot::search(const std::string& item) {
  if (slot_holding(item)) return true;
  if (phase_ == 0) {
    if (++corpse_ > kCorpses) {
      fail("no corpse gave '" + item + "'");
      return false;
    }
    phase_ = 1;
  }
  const std::string corpse = "body_mayat_" + std::to_string(corpse_);
  switch (phase_) {
    case 1:  // set off to the corpse, or turn to it
    case 3:
      if (!start_steering({phase_ == 1 ? "walk_to" : "look_at", corpse})) return false;
      ++phase_;
      return false;
    case 2:  // walking, or turning
    case 4:
      if (!steering_.step()) return false;
      if (steering_.failed()) return fail(steering_.failure()), false;
      ++phase_;
      phase_started_ = now();
      return false;
    case 5:  // a moment for the pointer to name it, then the press
      if (now() - phase_started_ < 0.1) return false;
      controls_.interact();
      ++phase_;
      phase_started_ = now();
      return false;
    default:  // keep looking while the bar fills, then let the item reach its slot
      if (now() - phase_started_ < 0.5 || shown("progressbarnya")) return false;
      if (now() - phase_started_ < 1.0) return false;
      phase_ = 0;
      return slot_holding(item) != 0;
  }
}

// Keeps the lit lighter on the block until it has melted (it loses its tag).
bool PlaytestBot::melt(const std::string& name) {
  engine::GameObject* block = find(name);
  if (!block && engine_.scene()->find_any(name)) return true;  // gone: a saved game had it melted
  if (!block) return fail("no object named '" + name + "'"), false;
  if (block->tag() != "es") return true;
  if (phase_ == 0) {
    // The block shrinks about its centre while it melts: aim at that finely.
    if (auto error = steering_.look_at(Steering::aim_point(*block), 0.02f)) return fail(*error), false;
    phase_ = 1;
  }
  turn_then_press();
  // The flame went out (the view slipped): aim and light it again.
  if (phase_ == 3 && now() - phase_started_ > 0.5 && !shown("progressbarnya")) phase_ = 0;
  return false;
}

PlaytestBot& install_playtest_bot(engine::Engine& engine, const std::string& route_name, bool indonesian,
                                  float budget_seconds) {
  auto steps = route(route_name, indonesian);
  if (!steps) throw std::runtime_error("--autoplay: no route named '" + route_name + "'");
  return engine.services().add(std::make_unique<PlaytestBot>(engine, std::move(*steps), budget_seconds));
}

}  // namespace app::bot
