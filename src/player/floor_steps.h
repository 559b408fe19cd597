// Footsteps that sound like the floor underfoot: looks straight down from the
// player, and when the floor's first material is one of `floors` puts the
// matching clip of `clips` on the step source (concrete in the warehouse,
// frost in the freezer, metal on grates), keeping whether it plays. The
// controllers still decide when the steps sound and how fast.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"

namespace game {

class FloorSteps : public engine::Component {
 public:
  engine::AudioSource* source = nullptr;
  std::vector<engine::Material*> floors;
  std::vector<engine::AudioClip*> clips;  // one per floor
  float reach = 2.f;                      // metres below the object's origin + 0.5

  void update() override;

  static void describe(engine::TypeBuilder<FloorSteps>& t);

 private:
  // The clip for the floor below, or null over an unknown floor or none.
  engine::AudioClip* clip_below();
};

}  // namespace game
