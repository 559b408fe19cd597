/*
 * Turns a seed and scene time into smooth noise and writes it to the light on the same object.
 * start() must find the light and record its intensity before update() scales it, and on_disable()
 * puts that intensity back.
 */
#include "platform/render/light_flicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/render/light.h"

namespace engine {

namespace {

// 0..1 from a lattice point: an integer hash, the same on every machine.
float lattice(int seed, int64_t i) {
  uint64_t h = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL ^ (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 32);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  // The top 24 bits over 2^24 fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1 << 24);
}

}  // namespace

float flicker_factor(int seed, double seconds, float amount, float speed) {
  amount = std::clamp(amount, 0.f, 1.f);
  const double x = seconds * std::max(0.f, speed);
  const int64_t i = static_cast<int64_t>(std::floor(x));
  const float u = static_cast<float>(x - std::floor(x));
  const float s = u * u * (3.f - 2.f * u);
  float n = lattice(seed, i) + (lattice(seed, i + 1) - lattice(seed, i)) * s;  // smooth value noise
  // Tested per noise cell, so a drop-out lasts the whole cell: 1/8 s at speed 8.
  if (lattice(seed ^ 0x5bd1e995, i) > 0.92f) n *= 0.2f;                        // a drop-out now and then
  return 1.f - amount * (1.f - n);
}

void LightFlicker::start() {
  light_ = object().get<Light>();
  if (light_) base_ = light_->intensity;
}

void LightFlicker::update() {
  if (!light_) return;
  factor_ = flicker_factor(seed, time().time, amount, speed);
  // Scaled from base_, not the current intensity, or the factors would compound from frame to
  // frame.
  light_->intensity = base_ * factor_;
}

void LightFlicker::on_disable() {
  if (light_) light_->intensity = base_;
  factor_ = 1.f;
}

}  // namespace engine
