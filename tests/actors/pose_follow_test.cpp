// The co-worker's model going with his ragdoll, the device held in the agent's
// hand, and the gestures of whoever the dialogue shows speaking.
#include "actors/pose_follow.h"
#include "actors/talk_while_speaking.h"
#include "actors_fixture.h"
#include "dialogue/sc_dialog.h"
#include "platform/physics/rigidbody.h"

namespace uji_aktor {
namespace {

using engine::Quat;
using engine::Vec3;

class Follow : public AktorTest {
 public:
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(kFrame);
  }
};

TEST_F(Follow, BonesGoWithTheirBodiesOnlyOnceTheyFall) {
  wall("lantai", Vec3(0.f, -0.5f, 0.f), Vec3(40.f, 1.f, 40.f));
  auto& badan = obj("badan", Vec3(0.f, 1.2f, 0.f));
  badan.set_active(false);
  badan.add<engine::BoxCollider>().size = Vec3(0.4f, 0.6f, 0.3f);
  auto& body = badan.add<engine::Rigidbody>();
  body.is_kinematic = true;
  badan.set_active(true);
  // A bone chain: hips carried by the body, the head only by the hips.
  auto& hips = obj("hips", Vec3(0.f, 0.9f, 0.f));
  auto& head = s->create_object("head", &hips);
  head.transform().set_local_position(Vec3(0.f, 0.8f, 0.f));
  auto& f = obj("rig").add<game::PoseFollow>();
  f.followers = {&hips};
  f.leaders = {&badan};
  f.only_while_falling = true;

  hips.transform().set_position(Vec3(0.f, 0.95f, 0.1f));  // as a clip would pose it
  frame(30);
  EXPECT_EQ(hips.transform().position(), Vec3(0.f, 0.95f, 0.1f));  // the clips' pose stands

  body.set_kinematic(false);
  frame();  // the grip is taken as the body starts to fall, from where the clips posed the hips
  const Vec3 grip = badan.transform().inverse_transform_point(hips.transform().position());
  EXPECT_NEAR(glm::distance(grip, Vec3(0.f, -0.25f, 0.1f)), 0.f, 0.01f);
  badan.transform().set_rotation(engine::euler_degrees(Vec3(70.f, 0.f, 0.f)));  // tipped as it is struck
  frame(120);
  // The hips keep their place against the fallen body, and the head follows them.
  EXPECT_NEAR(glm::distance(hips.transform().position(), badan.transform().transform_point(grip)), 0.f, 1e-3f);
  EXPECT_LT(head.transform().position().y, 1.f);
  EXPECT_LT(badan.transform().position().y, 0.5f);
}

TEST_F(Follow, AHeldObjectKeepsItsGripOnAMovingHand) {
  auto& hand = obj("hand", Vec3(1.f, 1.f, 0.f));
  auto& held = obj("flash", Vec3(1.f, 0.9f, 0.1f));
  auto& f = obj("agen").add<game::PoseFollow>();
  f.followers = {&held};
  f.leaders = {&hand};
  frame();
  hand.transform().set_position(Vec3(2.f, 1.5f, 0.f));
  hand.transform().set_rotation(engine::euler_degrees(Vec3(-90.f, 0.f, 0.f)));  // the arm raised
  frame();
  EXPECT_NEAR(glm::distance(held.transform().position(), hand.transform().transform_point(Vec3(0.f, -0.1f, 0.1f))),
              0.f, 1e-4f);
  EXPECT_NEAR(glm::dot(held.transform().rotation(), hand.transform().rotation()), 1.f, 1e-4f);
}

TEST_F(Follow, GesturesWhileTheDialogueShowsHisLine) {
  auto& d = obj("sc_dialog").add<game::sc_dialog>();
  d.set_enabled(false);  // only its name and panel are read
  auto& o = obj("agen");
  auto& anim = o.add<engine::Animator>();
  auto& talk = o.add<game::TalkWhileSpeaking>();
  talk.dialog = &d;
  talk.animator = &anim;
  talk.speakers = {"Mysterious man:", "Pria misterius:"};
  const struct {
    bool shown;
    const char* name;
    int bicara;
  } cases[] = {{true, "Mysterious man:", 1}, {true, "Me:", 0}, {true, "Pria misterius:", 1},
               {false, "Pria misterius:", 0}, {true, "Senior:", 0}};
  for (const auto& c : cases) {
    d.ada_dialog = c.shown;
    d.nama_orangnya = c.name;
    frame();
    EXPECT_EQ(anim.get_int("bicara"), c.bicara) << c.name << " shown " << c.shown;
  }
}

}  // namespace
}  // namespace uji_aktor
