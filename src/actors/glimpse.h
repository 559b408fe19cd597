// The first scare: the moment the story first lets the monster be heard (its
// cue object, the volume that starts the roar, is switched off), a figure of
// it runs across the far end of the player's view and is gone, with a
// stinger. Staging only: the figure is its own object, not the monster the
// story moves, and it happens once per scene.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace game {

class Glimpse : public engine::Component {
 public:
  engine::GameObject* cue = nullptr;
  engine::GameObject* figure = nullptr;  // inactive until the glimpse
  engine::AudioSource* stinger = nullptr;
  engine::Vec3 travel{0.f};  // world metres the figure covers while seen
  float seconds = 1.5f;

  void update() override;
  bool seen() const { return done_; }

  static void describe(engine::TypeBuilder<Glimpse>& t);

 private:
  bool cue_was_on_ = false;  // seen on in an earlier frame
  bool done_ = false;
  float elapsed_ = -1.f;     // >= 0 while the figure is out
  engine::Vec3 from_{0.f};
};

}  // namespace game
