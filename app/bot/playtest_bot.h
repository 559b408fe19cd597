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
  // Whether reaching the route's end quits the game (the default), or leaves
  // it running for whoever steps it to decide when to stop.
  void set_quit_when_done(bool quit) { quit_when_done_ = quit; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // The failure, or for a run cut short the step it was on.
  std::string failure_or_position() const;
  // "finished, 1 death (step 93 (walk_to x)), 290.2 s of story": how the run went.
  std::string summary() const;
  int deaths() const { return static_cast<int>(deaths_.size()); }

 private:
  // One frame of the current step; true once it is done.
  bool run(const Step& step);
  bool start_steering(const Step& step);
  bool dialogue();
  bool game_over_seen(const std::string& ending);
  bool resumed();
  // Notes the checkpoints stored and the monster's catches as the transcript shows them.
  void watch_transcript();
  // Caught: lets the death play, and once the game scene is back, goes on from
  // the step after the restored checkpoint. False while that is not done.
  bool recover();
  bool talk_to(const std::string& name);
  // After a look_at was set (phase 1): turns, then presses interact; true once
  // pressed (phase 3).
  bool turn_then_press();
  // Never walking into the monster: true while it stands in the way.
  bool hiding();
  bool blocked_goal();
  bool flee(engine::Vec3 player, engine::Vec3 monster);
  // The places a player knows to stand at (the level's "berdiri_" marks).
  std::vector<engine::Vec3> known_spots() const;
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
  bool keep_clear(const std::string& volumes);
  bool transcript_has(const std::string& kind, const std::string& text) const;
  engine::GameObject* find(const std::string& name) const;
  bool shown(const std::string& name) const { return find(name) != nullptr; }
  void fail(const std::string& why);
  std::string monster_at() const;  // ", the monster at (x, z)", or nothing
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
  engine::Vec3 monster_sampled_{0.f};  // where it stood half a second ago
  double monster_sampled_at_ = 0;
  float monster_closing_ = 0.f;  // metres a second it comes nearer the player
  bool in_cover_ = false;                  // waiting for a monster in the way to move
  std::vector<engine::Vec3> unreachable_;  // flights that got stuck
  // Deaths as a player takes them: the steps they happened on; where to go on.
  std::vector<std::string> deaths_;
  int unplanned_deaths_ = 0;
  bool caught_ = false;           // between a catch and the resumed game scene
  bool reloaded_ = false;         // the game scene has loaded again since the catch
  size_t resume_step_ = 0;        // the step after the last stored checkpoint
  bool resume_cautious_ = false;  // caution as it was at that checkpoint
  size_t transcript_watched_ = 0;
  bool done_ = false;
  bool quit_when_done_ = true;
  bool trace_ = false;  // FD_BOT_TRACE: where the bot is, twice a second, on stderr
  std::string failure_;
};

// Adds the bot as the first engine service. Call before any other service
// (Input in particular) is installed.
PlaytestBot& install_playtest_bot(engine::Engine& engine, const std::string& route_name, bool indonesian,
                                  float budget_seconds = 1800.f);

}  // namespace app::bot
