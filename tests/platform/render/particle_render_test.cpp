// Particles on screen: added light, hidden behind walls, faded near them.
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using test::RenderTest;

// Still, long-lived, additive squares of 0.6 m in one colour: what each test
// changes is how they are emitted.
engine::ParticleSystem& add_still_particles(engine::GameObject& o, Color color) {
  auto& p = o.add<engine::ParticleSystem>();
  p.speed = engine::Vec2(0.f);
  p.lifetime = engine::Vec2(100.f);
  p.size_start = p.size_end = 0.6f;
  p.color_start = p.color_end = color;
  p.additive = true;
  return p;
}

TEST_F(RenderTest, ParticlesAddLightFadeNearWallsAndHideBehindThem) {
  auto& o = scene->create_object("percikan");
  o.set_active(false);
  o.transform().set_position(Vec3(0.f, 0.f, 3.f));
  auto& sparks = add_still_particles(o, Color(1.f, 0.2f, 0.f, 1.f));
  sparks.burst = 1;
  sparks.rate = 0.f;
  sparks.soft_fade = 0.5f;
  o.set_active(true);
  auto& black = test::make_material(e, "black", Color(0.f, 0.f, 0.f, 1.f));
  engine::RenderSettings::of(*scene)->ambient_light = Color(0.f, 0.f, 0.f, 1.f);

  frame();
  const test::Rgb open = centre();
  EXPECT_GT(open.r, 200) << open;
  EXPECT_LT(open.b, 10) << open;

  auto& wall = add_shape("box", Vec3(0.f, 0.f, 3.55f), black, Vec3(10.f, 10.f, 1.f));  // its face 5 cm behind
  frame();
  const test::Rgb near_wall = centre();
  EXPECT_LT(near_wall.r, open.r / 2) << "soft fade near the wall: " << near_wall;
  EXPECT_GT(near_wall.r, 0) << near_wall;

  wall.object().transform().set_position(Vec3(0.f, 0.f, 2.f));  // now in front of them
  frame();
  EXPECT_TRUE(test::near(centre(), {0, 0, 0}, 2)) << "hidden behind the wall: " << centre();
}

// A system the view cannot see costs no draw, yet its particles live on, and
// one whose quads only reach into the view from outside it is still drawn.
TEST_F(RenderTest, ParticlesOutOfViewAreNotDrawnButKeepLiving) {
  auto& o = scene->create_object("uap");
  o.set_active(false);
  auto& vapour = add_still_particles(o, Color(1.f, 1.f, 1.f, 1.f));
  vapour.rate = 30.f;
  o.set_active(true);
  struct Case {
    const char* where;
    Vec3 at;
    bool drawn;
  };
  // The view looks down +z, 60 degrees high and 4:3: at 3 m its side edge is 2.3 m out.
  const Case cases[] = {{"behind the camera", {0.f, 0.f, -3.f}, false},
                        {"far to the side", {8.f, 0.f, 3.f}, false},
                        {"straight ahead", {0.f, 0.f, 3.f}, true},
                        {"only its quads' edge in view", {2.5f, 0.f, 3.f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    o.transform().set_position(c.at);
    vapour.clear();
    for (int i = 0; i < 10; ++i) frame();
    const int with = renderer->stats().draw_calls;
    EXPECT_GT(vapour.particles().size(), 0u);
    o.set_active(false);
    frame();
    const int without = renderer->stats().draw_calls;
    o.set_active(true);
    EXPECT_EQ(with - without, c.drawn ? 1 : 0);
  }
}

}  // namespace
