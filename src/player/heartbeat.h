// The player's body answering the monster: a heartbeat and shaky breathing
// that rise while it hunts him or comes near, and settle slowly after. Both
// are loops on their own sources; their volume and pitch follow one level
// from 0 (calm) to 1 (hunted at arm's length).
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"

namespace game {

class sc_gerakan_monster;

class Heartbeat : public engine::Component {
 public:
  sc_gerakan_monster* monster = nullptr;
  engine::AudioSource* heart = nullptr;
  engine::AudioSource* breath = nullptr;
  float near = 3.f;   // metres: a monster this close frightens fully
  float far = 16.f;   // metres: beyond this only the hunt itself frightens
  float rise = 0.6f;  // level per second while fear grows
  float fall = 0.12f; // level per second while it settles

  // How frightened the player is made, 0..1: a hunt at least 0.7, more when
  // close; an unhurried monster only by nearness, at most 0.6.
  static float fear(bool monster_here, bool hunting, float distance, float near, float far);

  void update() override;
  float level() const { return level_; }

  static void describe(engine::TypeBuilder<Heartbeat>& t);

 private:
  float level_ = 0.f;
};

}  // namespace game
