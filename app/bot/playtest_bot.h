// The playtest bot (--autoplay): plays a route from the splash scene to an
// ending's game-over panel through a player's inputs only. It reads the scene
// (positions, names, tags, which panels are shown) and the transcript to
// decide, and never calls the game. Installed as the first engine service, so
// what it feeds in its begin_frame is that frame's input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/controls.h"
#include "app/bot/route.h"
#include "app/steering.h"
#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app::bot {

class PlaytestBot : public engine::Service {
 public:
  PlaytestBot(engine::Engine& engine, std::vector<Step> steps, float budget_seconds);
  void begin_frame() override;

  bool finished() const { return done_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // The failure, or for a run cut short the step it was on.
  std::string failure_or_position() const;

 private:
  // One frame of the current step; true once it is done.
  bool run(const Step& step);
  bool start_steering(const Step& step);
  bool dialogue();
  bool game_over_seen(const std::string& ending);
  bool resumed();
  bool talk_to(const std::string& name);
  // After a look_at was set (phase 1): turns, then presses interact; true once
  // pressed (phase 3).
  bool turn_then_press();
  // Never walking into the monster: true while it stands in the way.
  bool hiding();
  bool walk_round(engine::Vec3 player, engine::Vec3 monster, engine::Vec3 goal);
  void stay_low(float monster_distance);
  bool search(const std::string& item);
  bool melt(const std::string& name);
  bool hold(const std::string& item);
  int slot_holding(const std::string& item) const;
  bool tag_is(const std::string& object_equals_tag) const;
  // An "if" step's condition (see route.h).
  bool holds(const std::string& condition) const;
  void skip_block();
  bool keep_clear(const std::string& volume);
  bool transcript_has(const std::string& kind, const std::string& text) const;
  engine::GameObject* find(const std::string& name) const;
  bool shown(const std::string& name) const { return find(name) != nullptr; }
  void fail(const std::string& why);
  double now() const;
  double in_step() const { return now() - step_started_; }

  engine::Engine& engine_;
  std::vector<Step> steps_;
  float budget_;
  Controls controls_;
  Steering steering_;
  size_t current_ = 0;
  double step_started_ = 0;
  int phase_ = 0;            // progress inside a multi-frame step
  double phase_started_ = 0;
  int corpse_ = 0;           // corpse being searched (search step)
  size_t transcript_seen_ = 0;
  bool crouching_ = false;     // the route asked to crouch
  bool stealth_ = false;       // crouched because the monster is near
  bool cautious_ = false;      // hide from the monster (the route switches it)
  int hide_phase_ = 0;         // 1 while stepping round the monster
  engine::Vec3 monster_seen_{0.f};  // where the monster stood when last seen to move
  double monster_still_since_ = 0;
  bool done_ = false;
  bool trace_ = false;  // FD_BOT_TRACE: where the bot is, twice a second, on stderr
  std::string failure_;
};

// Adds the bot as the first engine service. Call before any other service
// (Input in particular) is installed.
PlaytestBot& install_playtest_bot(engine::Engine& engine, const std::string& route_name, bool indonesian,
                                  float budget_seconds = 1800.f);

}  // namespace app::bot
