// Every program a scene draws with is linked while it loads, never at a
// frame's first use of it: objects that are hidden, unlit or not highlighted
// at load still get theirs, and playing on builds nothing new.

#include "platform/core/object.h"
#include "platform/render/gl_program.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/render/model_instance.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "render_fixture.h"
#include "support/fixture_arm_model.h"

namespace {

using engine::Color;
using engine::GlProgram;
using engine::Vec3;
using test::RenderTest;

TEST_F(RenderTest, PlayingAfterLoadingBuildsNoProgram) {
  // An outlined skinned arm, not yet highlighted.
  engine::GameObject* placed = test::place_fixture_arm(e, *scene, Vec3(0.f, -1.f, 4.f));
  ASSERT_TRUE(placed);
  engine::GameObject& holder = *placed;
  auto& outline = holder.add<engine::Outline>();
  auto& skin = test::make_material(e, "skin", Color(0.9f, 0.8f, 0.7f, 1.f));
  auto* skinned = holder.find_child("body")->get<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);
  skinned->materials = {&skin, &skin};
  // An unlit box behind it, a shadow-casting spot that is switched off, and
  // sparks that appear later.
  add_shape("box", Vec3(1.5f, 0.f, 6.f), test::make_material(e, "glow", Color(1.f, 1.f, 1.f, 1.f), Vec3(0.f), "unlit"));
  auto& lamp = scene->create_object("lamp");
  lamp.transform().set_position(Vec3(0.f, 2.f, 3.f));
  auto& spot = lamp.add<engine::Light>();
  spot.type = engine::LightType::spot;
  spot.shadows = true;
  spot.range = 10.f;
  spot.set_enabled(false);
  auto& sparks_object = scene->create_object("sparks");
  sparks_object.transform().set_position(Vec3(-1.f, 0.f, 3.f));
  sparks_object.add<engine::ParticleSystem>().burst = 4;
  sparks_object.set_active(false);

  renderer->preload(*scene);
  const uint64_t built = GlProgram::built_count();
  frame();
  outline.width = 8.f;
  spot.set_enabled(true);
  sparks_object.set_active(true);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(GlProgram::built_count(), built) << "a program was linked after the scene had loaded";
}

TEST_F(RenderTest, AScenesOwnObjectsDecideWhichProgramsItBuilds) {
  add_shape("box", Vec3(0.f, 0.f, 4.f), test::make_material(e, "grey", Color(0.5f, 0.5f, 0.5f, 1.f)));
  const uint64_t before = GlProgram::built_count();
  renderer->preload(*scene);
  const uint64_t plain = GlProgram::built_count() - before;
  scene->create_object("sparks").add<engine::ParticleSystem>();
  renderer->preload(*scene);
  EXPECT_EQ(GlProgram::built_count() - before, plain + 1) << "the sparks' program";
  renderer->preload(*scene);
  EXPECT_EQ(GlProgram::built_count() - before, plain + 1) << "a second load of the same scene builds nothing";
}

}  // namespace
