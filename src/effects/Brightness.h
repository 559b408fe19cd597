// Brightness for a slider: sets the exposure compensation of the post-processing
// profile's automatic exposure (0 from the slider means 0.5).
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/render/post_process.h"

namespace game {

class Brightness : public engine::Component {
 public:
  engine::PostProcessProfile* brightness = nullptr;
  engine::PostProcessLayer* layer = nullptr;  // not used
  engine::AutoExposure* exposure = nullptr;   // found in the profile at creation

  void awake() override;

  void adjust_brigtness(float value);

  static void describe(engine::TypeBuilder<Brightness>& t);
};

}  // namespace game
