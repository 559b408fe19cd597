// A small CPU particle system: an emitter shape sends out particles at a
// rate (and in a burst at the start), each living a random lifetime, moving
// with its start velocity and gravity, its size and colour going from the
// start values to the end values over its life. Drawn as camera-facing quads,
// added up (light, sparks) or blended by alpha (vapour, dust, steam), faded
// where they come near the scene behind them (soft_fade metres).
//
// It simulates only when the renderer asks (simulate() before drawing), so a
// headless run spends nothing on it. Its own generator, seeded from `seed`,
// makes every run with the same seed the same.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

enum class EmitterShape : int { point = 0, sphere = 1, box = 2, cone = 3 };

struct Particle {
  Vec3 position{0.f};  // world space
  Vec3 velocity{0.f};
  float age = 0.f;
  float lifetime = 1.f;

  float life_fraction() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

class ParticleSystem : public Component {
 public:
  EmitterShape shape = EmitterShape::point;
  // sphere: x is the radius; box: the size; cone: x the half-angle in degrees
  // about the object's forward, y the radius of its base.
  Vec3 shape_size{1.f};
  float rate = 10.f;  // particles per second while emitting
  int burst = 0;      // particles at once when it starts
  int max_particles = 200;
  float duration = 5.f;  // seconds of emission; loops when `loop`
  bool loop = true;
  bool play_on_awake = true;
  Vec2 lifetime{1.f, 2.f};  // min, max seconds
  Vec2 speed{0.5f, 1.f};    // min, max metres per second, outward from the shape
  float gravity = 0.f;      // metres per second² downward (negative rises)
  float size_start = 0.1f, size_end = 0.2f;
  Color color_start{1.f}, color_end{1.f, 1.f, 1.f, 0.f};
  bool additive = false;
  float soft_fade = 0.3f;
  Texture* texture = nullptr;  // null: a round soft spot
  int seed = 1;

  void play();
  void stop();  // no new particles; the living ones run out
  void clear();
  bool emitting() const { return emitting_; }

  // Advances the particles by `dt` seconds (the renderer calls it each frame).
  void simulate(float dt);
  const std::vector<Particle>& particles() const { return particles_; }
  float size_of(const Particle& p) const;
  Color color_of(const Particle& p) const;

  void awake() override;

  template <class Table>
  static void describe(Table& t) {
    t.field("shape", &ParticleSystem::shape);
    t.field("shape_size", &ParticleSystem::shape_size);
    t.field("rate", &ParticleSystem::rate);
    t.field("burst", &ParticleSystem::burst);
    t.field("max_particles", &ParticleSystem::max_particles);
    t.field("duration", &ParticleSystem::duration);
    t.field("loop", &ParticleSystem::loop);
    t.field("play_on_awake", &ParticleSystem::play_on_awake);
    t.field("lifetime", &ParticleSystem::lifetime);
    t.field("speed", &ParticleSystem::speed);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("size_start", &ParticleSystem::size_start);
    t.field("size_end", &ParticleSystem::size_end);
    t.field("color_start", &ParticleSystem::color_start);
    t.field("color_end", &ParticleSystem::color_end);
    t.field("additive", &ParticleSystem::additive);
    t.field("soft_fade", &ParticleSystem::soft_fade);
    t.field("texture", &ParticleSystem::texture);
    t.field("seed", &ParticleSystem::seed);
    t.method("play", &ParticleSystem::play);
    t.method("stop", &ParticleSystem::stop);
  }

 private:
  float uniform(float lo, float hi);
  void emit(int count);
  Particle spawn();

  std::vector<Particle> particles_;
  std::mt19937 gen_{1};
  bool emitting_ = false;
  float elapsed_ = 0.f;  // seconds into the emission
  float owed_ = 0.f;     // fraction of a particle carried to the next step
};

}  // namespace engine
