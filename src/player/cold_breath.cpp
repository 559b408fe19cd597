/*
 * Turns the running clock into a repeating puff window and starts or stops the emitter when that
 * window opens or closes.
 */
#include "player/cold_breath.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/render/particle_system.h"

namespace game {

// The remainder of the clock gives the place within a breath: with period 3.2 and exhale 0.9,
// second 7.0 falls at 0.6 and puffs, second 4.5 at 1.3 does not.
bool ColdBreath::exhaling(bool in_cold, double seconds, float period_s, float exhale_s) {
  if (!in_cold || period_s <= 0.f) return false;
  return std::fmod(seconds, static_cast<double>(period_s)) < exhale_s;
}

void ColdBreath::update() {
  if (!vapour) return;
  const bool in_cold = cold && cold->active_in_hierarchy();
  const bool want = exhaling(in_cold, time().time, period, exhale);
  // Comparing with the emitter's own state means play and stop are called on a change, not every
  // frame.
  if (want && !vapour->emitting()) vapour->play();
  if (!want && vapour->emitting()) vapour->stop();
}

void ColdBreath::describe(engine::TypeBuilder<ColdBreath>& t) {
  t.field("cold", &ColdBreath::cold);
  t.field("vapour", &ColdBreath::vapour);
  t.field("period", &ColdBreath::period);
  t.field("exhale", &ColdBreath::exhale);
}

}  // namespace game
