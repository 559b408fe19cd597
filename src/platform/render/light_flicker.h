// A lamp that flickers: scales its Light's intensity by a seeded noise each
// frame, between 1 and 1 - `amount`, with brief drop-outs. The noise is a
// function of the seed and scene time only, so headless runs with the same
// seed see the same light.
#pragma once

#include "platform/core/component.h"

namespace engine {

class Light;

// The factor at `seconds` for a seed, amount (0..1) and speed (changes per second).
float flicker_factor(int seed, double seconds, float amount, float speed);

class LightFlicker : public Component {
 public:
  float amount = 0.5f;
  float speed = 8.f;
  int seed = 1;

  float factor() const { return factor_; }

  void start() override;
  void update() override;
  void on_disable() override;  // the lamp shines steadily again

  template <class Table>
  static void describe(Table& t) {
    t.field("amount", &LightFlicker::amount);
    t.field("speed", &LightFlicker::speed);
    t.field("seed", &LightFlicker::seed);
  }

 private:
  Light* light_ = nullptr;
  float base_ = 1.f;  // the intensity the scene gave the light
  float factor_ = 1.f;
};

}  // namespace engine
