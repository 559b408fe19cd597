// The player's breath showing in the cold: while the freezer's mist is on (it
// is switched on as the player walks in and off as he walks out, and restored
// with the checkpoints), his breath emitter puffs once every breath.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ColdBreath : public engine::Component {
 public:
  engine::GameObject* cold = nullptr;         // active while the player is in the cold
  engine::ParticleSystem* vapour = nullptr;   // the puff in front of his mouth
  float period = 3.2f;  // seconds from one breath to the next
  float exhale = 0.9f;  // seconds of each breath that show

  // Whether a puff is leaving his mouth at `seconds`.
  static bool exhaling(bool in_cold, double seconds, float period, float exhale);

  void update() override;

  static void describe(engine::TypeBuilder<ColdBreath>& t);
};

}  // namespace game
