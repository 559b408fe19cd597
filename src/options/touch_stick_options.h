// The touch edition's on-screen stick at the player's size and opacity: the
// stick (and its knob) scale about the stick's centre and fade together.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"

namespace game {

class TouchStickOptions : public engine::Component {
 public:
  void awake() override;
  void update() override;

  static void describe(engine::TypeBuilder<TouchStickOptions>&);

 private:
  void apply();
  engine::Vec3 scale_{1.f};
  std::vector<std::pair<engine::Image*, float>> alphas_;
  long applied_version_ = -1;
};

}  // namespace game
