// Camera shake: generate_impulse(force) shakes the live view with a strength
// of force x `amplitude` that dies away over about `duration` seconds.
#pragma once

#include "platform/core/component.h"

namespace engine {

class ImpulseSource : public Component {
 public:
  float amplitude = 0.08f;  // metres of eye movement per unit of force
  float frequency = 14.f;   // shakes per second
  float duration = 0.8f;    // seconds until the shake has died away

  void generate_impulse(float force = 1.f);

  template <class Table>
  static void describe(Table& t) {
    t.field("amplitude", &ImpulseSource::amplitude);
    t.field("frequency", &ImpulseSource::frequency);
    t.field("duration", &ImpulseSource::duration);
    t.method("generate_impulse", &ImpulseSource::generate_impulse);
  }
};

}  // namespace engine
