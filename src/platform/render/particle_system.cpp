/*
 * Keeps a list of living particles: each step moves them, removes the expired and then emits new
 * ones for the time passed. Random choices at birth come from one generator, so the order of draws
 * decides the result.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace engine {

void ParticleSystem::awake() {
  // Seeded before play(), whose burst already draws from the generator.
  gen_.seed(static_cast<uint32_t>(seed));
  if (play_on_awake) play();
}

void ParticleSystem::play() {
  emitting_ = true;
  elapsed_ = 0.f;
  owed_ = 0.f;
  emit(burst);
}

void ParticleSystem::stop() { emitting_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

float ParticleSystem::uniform(float lo, float hi) {
  // An empty or reversed range gives lo and draws nothing from the generator.
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(gen_);
}

Particle ParticleSystem::spawn() {
  Particle p;
  Vec3 local{0.f}, direction{0.f, 1.f, 0.f};
  switch (shape) {
    case EmitterShape::point:
    case EmitterShape::sphere: {
      // A direction uniform over the sphere, and a start inside it.
      const float z = uniform(-1.f, 1.f), a = uniform(0.f, 6.2831853f), r = std::sqrt(1.f - z * z);
      direction = Vec3(r * std::cos(a), z, r * std::sin(a));
      // The cube root fills the volume evenly: a draw of 0.5 lands at 0.79 of the radius.
      if (shape == EmitterShape::sphere) local = direction * shape_size.x * std::cbrt(uniform(0.f, 1.f));
      break;
    }
    case EmitterShape::box:
      local = Vec3(uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)) * shape_size;
      break;
    case EmitterShape::cone: {
      const float spread = glm::radians(std::clamp(shape_size.x, 0.f, 89.f));
      // The square root spreads starts evenly over the base. The same value sets the tilt:
      // half-angle 30 and a draw of 0.25 give off 0.5 and 15 degrees.
      const float a = uniform(0.f, 6.2831853f), off = std::sqrt(uniform(0.f, 1.f));
      local = Vec3(std::cos(a), std::sin(a), 0.f) * shape_size.y * off;
      const float tilt = spread * off;
      direction = Vec3(std::cos(a) * std::sin(tilt), std::sin(a) * std::sin(tilt), std::cos(tilt));
      break;
    }
  }
  const Transform& t = transform();
  p.position = t.transform_point(local);
  p.velocity = t.transform_direction(direction) * uniform(speed.x, speed.y);
  p.lifetime = std::max(1e-3f, uniform(lifetime.x, lifetime.y));
  return p;
}

void ParticleSystem::emit(int count) {
  // Particles over the limit are dropped, not owed for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) particles_.push_back(spawn());
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) return;
  float span = dt;
  if (!loop) {
    // The last step counts only the time left: duration 5, elapsed 4.9 and dt 0.25 give a span of
    // 0.1.
    span = std::min(dt, std::max(0.f, duration - elapsed_));
    if (elapsed_ + dt >= duration - 1e-4f) emitting_ = false;  // steps of 0.01 add up to a hair under 1
  }
  elapsed_ += dt;
  if (loop && duration > 0.f) elapsed_ = std::fmod(elapsed_, duration);
  // At rate 10 and dt 0.016 each step owes 0.16, so the seventh reaches 1.12, emits one and
  // carries 0.12.
  owed_ += std::max(0.f, rate) * span;
  // The nudge catches sums just short of a whole; owed_ may then dip slightly below 0, which the
  // next steps make up.
  const int due = static_cast<int>(owed_ + 1e-4f);
  owed_ -= static_cast<float>(due);
  emit(due);
}

float ParticleSystem::size_of(const Particle& p) const {
  return glm::mix(size_start, size_end, std::clamp(p.life_fraction(), 0.f, 1.f));
}

Color ParticleSystem::color_of(const Particle& p) const {
  return glm::mix(color_start, color_end, std::clamp(p.life_fraction(), 0.f, 1.f));
}

}  // namespace engine
