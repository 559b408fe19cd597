// Particles, flickering lamps and decals, without a GL context.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/type_registry.h"
#include "platform/render/decal.h"
#include "platform/render/light.h"
#include "platform/render/light_flicker.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/register.h"
#include "platform/render/render_assets.h"

namespace {

using engine::Vec3;

// No renderer is installed here, so nothing in this fixture needs a window. Emitters are advanced
// by hand through simulate(), while e.step() is kept for the tests that are about whole frames.
class EffectsWithoutGl : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::register_render_components(engine::component_registry());
    engine::install_render_assets(e);
    scene = &e.load_empty_scene();
  }
  // Every setting except the seed is fixed, so two emitters built here with the same seed should
  // run identically. The emitter comes back already awake with its burst of 10 alive; fields a
  // test changes afterwards affect only what is simulated from then on.
  engine::ParticleSystem& emitter(int seed) {
    auto& o = scene->create_object("uap");
    o.set_active(false);  // the fields come before awake, as from a scene file
    auto& p = o.add<engine::ParticleSystem>();
    p.seed = seed;
    p.burst = 10;
    p.rate = 20.f;
    p.lifetime = {1.f, 2.f};
    p.max_particles = 100;
    p.shape = engine::EmitterShape::sphere;
    p.shape_size = Vec3(0.5f);
    o.set_active(true);
    return p;
  }
  static void simulate(engine::ParticleSystem& p, float seconds) {
    // The cast truncates, so 0.5 is added first to keep a product that lands just under a whole
    // number from losing a step. 4.5 seconds gives 450 steps of 0.01.
    for (int i = 0, n = static_cast<int>(seconds * 100.f + 0.5f); i < n; ++i) p.simulate(0.01f);
  }
  engine::Engine e;
  engine::Scene* scene = nullptr;
};

TEST_F(EffectsWithoutGl, EmitterCountsAndLifetimesUnderAFixedSeed) {
  auto& a = emitter(7);
  EXPECT_EQ(a.particles().size(), 10u);  // the burst
  simulate(a, 0.5f);
  EXPECT_EQ(a.particles().size(), 20u);  // + 20 a second for half a second, none old enough to die
  for (const auto& p : a.particles()) {
    EXPECT_GE(p.lifetime, 1.f);
    EXPECT_LE(p.lifetime, 2.f);
  }
  simulate(a, 4.5f);
  // Steady state: 20 a second living 1.5 s on average; the burst is long gone.
  EXPECT_GT(a.particles().size(), 22u);
  // 20 a second times 1.5 s is 30, and the bounds leave about 8 on either side because lifetimes
  // are drawn at random.
  EXPECT_LT(a.particles().size(), 38u);

  // The same seed is the same run; another seed is not.
  auto& b = emitter(7);
  // One call of 500 steps matches the 50 + 450 steps given to the first emitter, which is what
  // allows exact comparison below.
  simulate(b, 5.f);
  ASSERT_EQ(b.particles().size(), a.particles().size());
  for (size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_EQ(a.particles()[i].lifetime, b.particles()[i].lifetime);
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
  }
  auto& c = emitter(8);
  simulate(c, 5.f);
  EXPECT_NE(c.particles().front().lifetime, a.particles().front().lifetime);
}

TEST_F(EffectsWithoutGl, AOnceOnlyEmitterStopsAndItsParticlesRunOut) {
  auto& p = emitter(3);
  p.loop = false;
  p.duration = 1.f;
  p.max_particles = 25;
  // The cap was lowered after the burst, so 10 particles already count towards it. A full second
  // would bring 20 more, 30 in all, and the cap holds back the last 5.
  simulate(p, 1.f);
  EXPECT_EQ(p.particles().size(), 25u);  // 10 + 20 capped at 25
  EXPECT_FALSE(p.emitting());
  // 2.5 s is longer than the longest lifetime of 2 s, so even a particle born at the very end of
  // the emission has died.
  simulate(p, 2.5f);
  EXPECT_TRUE(p.particles().empty());
}

TEST_F(EffectsWithoutGl, SizeAndColourFollowTheLifeAndConesKeepTheirAngle) {
  auto& p = emitter(5);
  p.size_start = 0.1f;
  p.size_end = 0.3f;
  p.color_start = engine::Color(1.f, 1.f, 1.f, 1.f);
  p.color_end = engine::Color(1.f, 0.f, 0.f, 0.f);
  // A particle made by hand at age 1 of 2 sits exactly halfway: size is 0.1 + 0.5 * 0.2 = 0.2, and
  // green and alpha have each gone from 1 to 0.5.
  engine::Particle half;
  half.lifetime = 2.f;
  half.age = 1.f;
  EXPECT_FLOAT_EQ(p.size_of(half), 0.2f);
  EXPECT_FLOAT_EQ(p.color_of(half).g, 0.5f);
  EXPECT_FLOAT_EQ(p.color_of(half).a, 0.5f);

  // The burst left on awake, while the shape was still a sphere. Those particles would fail the
  // cone check, so they go first.
  p.clear();
  p.shape = engine::EmitterShape::cone;
  p.shape_size = Vec3(20.f, 0.1f, 0.f);  // 20 degrees about forward
  p.object().transform().set_local_rotation(engine::euler_degrees(Vec3(0.f, 90.f, 0.f)));  // facing +x
  simulate(p, 1.f);
  ASSERT_FALSE(p.particles().empty());
  // The dot product of two unit vectors is the cosine of the angle between them, and it falls as
  // the angle grows. Within 20 degrees therefore means at least about 0.94.
  for (const auto& q : p.particles())
    EXPECT_GE(glm::dot(glm::normalize(q.velocity), Vec3(1.f, 0.f, 0.f)), std::cos(glm::radians(20.f)) - 1e-4f);
}

TEST_F(EffectsWithoutGl, HeadlessFramesLeaveParticlesAlone) {
  auto& p = emitter(1);
  // One second of frames would add 20 particles if stepping the engine simulated them.
  for (int i = 0; i < 60; ++i) e.step(1.f / 60.f);
  EXPECT_EQ(p.particles().size(), 10u);
  EXPECT_EQ(p.particles().front().age, 0.f);
}

TEST_F(EffectsWithoutGl, FlickerIsSeededNoiseWithinItsAmount) {
  float lowest = 1.f;
  int differ = 0;
  for (int i = 0; i < 600; ++i) {
    const double t = i / 60.0;
    const float f = engine::flicker_factor(4, t, 0.6f, 8.f);
    EXPECT_EQ(f, engine::flicker_factor(4, t, 0.6f, 8.f));
    EXPECT_GE(f, 0.4f - 1e-5f);
    EXPECT_LE(f, 1.f);
    lowest = std::min(lowest, f);
    // The comparison adds 0 or 1, counting the samples where seed 5 disagrees with seed 4.
    differ += f != engine::flicker_factor(5, t, 0.6f, 8.f);
  }
  EXPECT_LT(lowest, 0.7f);  // it does dip
  EXPECT_GT(differ, 500);
  EXPECT_EQ(engine::flicker_factor(4, 1.3, 0.f, 8.f), 1.f);

  auto& lamp = scene->create_object("lampu");
  auto& light = lamp.add<engine::Light>();
  light.intensity = 2.f;
  auto& flicker = lamp.add<engine::LightFlicker>();
  flicker.seed = 4;
  flicker.amount = 0.6f;
  for (int i = 0; i < 30; ++i) e.step(1.f / 60.f);
  // The factor applies to the original 2, not to the last frame's result, so 30 frames do not
  // compound. The flicker's speed was never set, so the 8 here has to match its default.
  EXPECT_FLOAT_EQ(light.intensity, 2.f * engine::flicker_factor(4, e.time().time, 0.6f, 8.f));
  flicker.set_enabled(false);
  // No frame runs in between: disabling the flicker restores the intensity at once.
  EXPECT_FLOAT_EQ(light.intensity, 2.f);
}

TEST_F(EffectsWithoutGl, DecalLaysAQuadFacingOutOfTheSurface) {
  auto& wall_mark = scene->create_object("darah");
  wall_mark.set_active(false);  // as a scene file would, the fields come before awake
  wall_mark.transform().set_position(Vec3(0.f, 1.f, 5.f));
  wall_mark.transform().set_local_rotation(engine::euler_degrees(Vec3(0.f, 180.f, 0.f)));  // out of a wall facing -z
  auto& decal = wall_mark.add<engine::Decal>();
  decal.size = engine::Vec2(0.5f, 0.25f);
  decal.lift = 0.01f;
  wall_mark.set_active(true);
  ASSERT_NE(decal.renderer(), nullptr);
  const engine::Mesh& quad = *decal.renderer()->mesh;
  // Read from the renderer's transform, because the lift shows there: the mark stays at z = 5
  // while the quad sits 0.01 out along -z, at 4.99.
  const engine::Transform& t = decal.renderer()->transform();
  EXPECT_NEAR(glm::dot(t.transform_direction(quad.normals()[0]), Vec3(0.f, 0.f, -1.f)), 1.f, 1e-4f);
  EXPECT_NEAR(t.position().z, 4.99f, 1e-4f);
  EXPECT_NEAR(quad.bounds().size().x * t.lossy_scale().x, 0.5f, 1e-4f);
}

}  // namespace
