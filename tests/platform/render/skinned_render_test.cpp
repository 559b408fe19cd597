// Skinned meshes bend on the GPU: a clip that lifts the arm's upper bone
// moves the triangles it carries on screen.

#include "platform/anim/animation_clip.h"
#include "platform/render/model.h"
#include "platform/render/model_instance.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "render_fixture.h"
#include "support/fixture_arm_model.h"

namespace {

using engine::Color;
using engine::Vec3;
using test::RenderTest;

TEST_F(RenderTest, ASkinnedMeshFollowsItsBones) {
  engine::GameObject* placed = test::place_fixture_arm(e, *scene, Vec3(0.f, -1.f, 4.f));
  ASSERT_TRUE(placed);
  engine::GameObject& holder = *placed;
  holder.transform().set_local_rotation(engine::euler_degrees(Vec3(0.f, 180.f, 0.f)));  // its front towards the camera
  const engine::Model& arm = *holder.get<engine::ModelInstance>()->model;
  auto& white = test::make_material(e, "skin_white", Color(0.f, 0.f, 0.f, 1.f), Vec3(1.f));
  auto* skinned = holder.find_child("body")->get<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);
  skinned->materials = {&white, &white};

  auto pixel_of = [&](Vec3 local) {
    const Vec3 world = holder.transform().transform_point(local);
    const engine::Vec4 clip = camera->projection(float(kWidth) / kHeight) * camera->view() * engine::Vec4(world, 1.f);
    const Vec3 ndc = Vec3(clip) / clip.w;
    return std::pair<int, int>(int((ndc.x * 0.5f + 0.5f) * kWidth), int((0.5f - ndc.y * 0.5f) * kHeight));
  };
  // The middle of the triangle on the upper bone, at rest and lifted by 2.
  const auto rest = pixel_of(Vec3(-1.f / 3.f, 1.f / 3.f, 0.f));
  const auto lifted = pixel_of(Vec3(-1.f / 3.f, 2.f + 1.f / 3.f, 0.f));
  ASSERT_NE(rest.second, lifted.second);

  frame();
  EXPECT_TRUE(test::near(at(rest.first, rest.second), {255, 255, 255})) << at(rest.first, rest.second);
  EXPECT_TRUE(test::near(at(lifted.first, lifted.second), {0, 0, 0})) << at(lifted.first, lifted.second);

  e.assets().get<engine::AnimationClip>("arm/wave");  // loads through the library like a state's clip would
  arm.find_clip("wave")->apply(holder, 0.75f);
  frame();
  EXPECT_TRUE(test::near(at(rest.first, rest.second), {0, 0, 0})) << at(rest.first, rest.second);
  EXPECT_TRUE(test::near(at(lifted.first, lifted.second), {255, 255, 255})) << at(lifted.first, lifted.second);
}

}  // namespace
