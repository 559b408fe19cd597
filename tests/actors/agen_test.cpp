// The agent's entry into dialogue 55 and the cinematic camera's level turn.
#include <functional>

#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_temen.h"
#include "actors_fixture.h"
#include "dialogue/sc_dialog.h"
#include "platform/anim/head_aim.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

// Wires one agent with the parts his entry uses, so the tests can call his methods directly and
// read the results from animators, weights and the transcript.
class Agen : public AktorTest {
 public:
  void SetUp() override {
    AktorTest::SetUp();
    auto& o = obj("agen_mib", Vec3(0.f, 0.f, 10.f));
    // Kept inactive while the fields are filled, so that activation at the end of SetUp finds the
    // references in place.
    o.set_active(false);
    agen = &o.add<game::sc_gerakan_agen_mib>();
    agen->anim_cc_agen_mib = &o.add<engine::Animator>();
    agen->navMeshAgent = &o.add<engine::NavAgent>();
    agen->anim_cc_pintu_pabrik = &obj("pintu_pabrik").add<engine::Animator>();
    agen->target = &obj("tempat_agen", Vec3(0.f, 0.f, 4.f));
    agen->camera_player = &obj("camera_player");
    agen->Camera_cinematik = &obj("Camera_cinematik", Vec3(5.f, 3.f, 0.f));
    agen->temen = &obj("temen", Vec3(-5.f, 0.f, 0.f));
    agen->player = &obj("player", Vec3(0.f, 0.f, 0.f));
    agen->flash_mib = &obj("flash_mib");
    agen->HeadAim_temen_lihat_agen_mib = &obj("a").add<engine::HeadAim>();
    agen->HeadAim_temen_lihat_player = &obj("b").add<engine::HeadAim>();
    agen->HeadAim_agen_lihat_temen = &obj("c").add<engine::HeadAim>();
    agen->Headaim_agen_lihat_player = &obj("d").add<engine::HeadAim>();
    agen->audio_cc_agen = loop_sound(obj("suara_agen"));
    // This source gets no clip of its own; the door sound is handed to the agent separately as
    // suara_pintu.
    agen->audio_cc_pintu_pabrik = &obj("suara_pintu").add<engine::AudioSource>();
    agen->suara_pintu = &clip_;
    // The co-worker's component sits on an inactive object, so the tests can read the flags the
    // agent sets on it without its own behaviour running.
    auto& parked = obj("parked");
    parked.set_active(false);
    temen = &parked.add<game::sc_gerakan_temen>();
    // Starts as true so that the entry test can see it being cleared.
    temen->noleh = true;
    agen->sc_Gerakan_Temen = temen;
    dialog = &obj("dialog").add<game::sc_dialog>();
    dialog->sc_Gerakan_Agen_Mib = agen;
    agen->sc_Dialog = dialog;
    o.set_active(true);
  }
  int dialogue_lines() {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of dialogue events.
    for (const auto& ev : e.transcript().events()) n += ev.kind == "dialogue";
    return n;
  }
  // Plain pointers to components that live on scene objects; SetUp fills them again for each test.
  game::sc_gerakan_agen_mib* agen = nullptr;
  game::sc_gerakan_temen* temen = nullptr;
  game::sc_dialog* dialog = nullptr;
};

// No frame is stepped here, so these values must already hold once the object is activated.
TEST_F(Agen, HiddenUntilHeEnters) {
  EXPECT_FALSE(agen->Camera_cinematik->active_self());
  EXPECT_FALSE(agen->flash_mib->active_self());
  EXPECT_FALSE(agen->audio_cc_agen->enabled());
  EXPECT_EQ(agen->target_lihat, &agen->object());
}

TEST_F(Agen, EntryReachesDialogue55AfterTenSeconds) {
  frame();
  agen->agen_mib_masuk();
  EXPECT_TRUE(agen->Camera_cinematik->active_self());
  EXPECT_FALSE(agen->camera_player->active_self());
  EXPECT_TRUE(agen->audio_cc_agen->enabled());
  EXPECT_EQ(agen->anim_cc_pintu_pabrik->get_int("aksi"), 1);
  EXPECT_FLOAT_EQ(agen->HeadAim_temen_lihat_agen_mib->weight, 1.f);
  EXPECT_FLOAT_EQ(agen->HeadAim_temen_lihat_player->weight, 0.f);

  // The checks sit just after the expected moments: 123 frames here is 2.05 s after the entry, and
  // the later ones fall at 4.05 s and 7.05 s.
  seconds(2.05);
  EXPECT_EQ(agen->anim_cc_agen_mib->get_int("aksi"), 1);
  EXPECT_FALSE(temen->noleh);
  EXPECT_TRUE(temen->noleh_ke_mib);
  seconds(2.0);
  EXPECT_EQ(agen->navMeshAgent->destination(), Vec3(0.f, 0.f, 4.f));
  seconds(3.0);
  EXPECT_EQ(agen->anim_cc_pintu_pabrik->get_int("aksi"), 2);
  // The clip lasts one second, so this check only works within a second of the door sound
  // starting.
  EXPECT_GT(agen->audio_cc_pintu_pabrik->one_shots_playing(), 0u);

  seconds(2.85);  // 9.95 s
  EXPECT_EQ(dialogue_lines(), 0);
  // Six more frames bring the count since the entry to 123 + 120 + 180 + 171 + 6 = 600, which is
  // ten seconds at 60 frames per second.
  seconds(0.1);
  EXPECT_EQ(dialogue_lines(), 1);
  EXPECT_EQ(dialog->id_dialog, 55);
  EXPECT_EQ(dialog->dialog_ke, 0);
  EXPECT_TRUE(dialog->ada_dialog);
  EXPECT_TRUE(e.transcript().contains("Hey Sir, this is a closed area. Who are you?"));
  EXPECT_EQ(agen->anim_cc_agen_mib->get_int("aksi"), 0);
  EXPECT_TRUE(agen->navMeshAgent->is_stopped);
  EXPECT_FALSE(agen->audio_cc_agen->enabled());
}

TEST_F(Agen, TiltedCinematicCameraLevelsOut) {
  auto& cam = agen->Camera_cinematik->transform();
  cam.set_euler_angles(Vec3(35.f, 200.f, 15.f));  // looking down, rolled
  agen->agen_mib_masuk();
  agen->kamera_cinematik_muter_ke_temen();
  EXPECT_EQ(agen->target_lihat, agen->temen);
  seconds(3.0);
  const Vec3 f = cam.forward();
  // An up.y above 0.99 allows about 8 degrees of remaining tilt, which covers both the pitch and
  // the roll set above.
  EXPECT_GT(cam.up().y, 0.99f);
  // The co-worker stands 3 units below the camera and 10 away, so looking straight at him would
  // give about -0.29 here. A value near 0 shows that the turn ignores the height difference.
  EXPECT_NEAR(f.y, 0.f, 0.05f);
  // Facing the co-worker across the level.
  const Vec3 to_temen = glm::normalize(Vec3(-10.f, 0.f, 0.f));
  // A dot product above 0.95 means within about 18 degrees of the direction.
  EXPECT_GT(glm::dot(f, to_temen), 0.95f);
}

TEST_F(Agen, LooksAndTheFlash) {
  struct Call {
    std::function<void(game::sc_gerakan_agen_mib&)> call;
    // Expected weights after the call, where 0.5 means that the call must leave that aim alone.
    float temen_agen, temen_player, agen_temen, agen_player;
  };
  const std::vector<Call> calls = {
      {[](game::sc_gerakan_agen_mib& a) { a.temen_lihat_player(); }, 0.f, 1.f, 0.5f, 0.5f},
      {[](game::sc_gerakan_agen_mib& a) { a.temen_lihat_agen(); }, 1.f, 0.f, 0.5f, 0.5f},
      {[](game::sc_gerakan_agen_mib& a) { a.agen_lihat_temen(); }, 0.5f, 0.5f, 1.f, 0.f},
      {[](game::sc_gerakan_agen_mib& a) { a.agen_lihat_player(); }, 0.5f, 0.5f, 0.f, 1.f},
  };
  for (const auto& c : calls) {
    // Every weight is reset to 0.5 before a call, a value none of the calls should write. After
    // temen_lihat_player() the co-worker's pair must read 0 and 1 while the agent's pair still
    // reads 0.5.
    for (auto* aim : {agen->HeadAim_temen_lihat_agen_mib, agen->HeadAim_temen_lihat_player,
                      agen->HeadAim_agen_lihat_temen, agen->Headaim_agen_lihat_player})
      aim->weight = 0.5f;
    c.call(*agen);
    EXPECT_FLOAT_EQ(agen->HeadAim_temen_lihat_agen_mib->weight, c.temen_agen);
    EXPECT_FLOAT_EQ(agen->HeadAim_temen_lihat_player->weight, c.temen_player);
    EXPECT_FLOAT_EQ(agen->HeadAim_agen_lihat_temen->weight, c.agen_temen);
    EXPECT_FLOAT_EQ(agen->Headaim_agen_lihat_player->weight, c.agen_player);
  }

  agen->agen_mengeluarkan_flash();
  EXPECT_EQ(agen->anim_cc_agen_mib->get_int("aksi"), 2);
  agen->badan_agen_muter_ke_player();
  // Checked after both calls, so it does not tell which of them switches the flash object on.
  EXPECT_TRUE(agen->flash_mib->active_self());
  seconds(8.0);
  // The agent stands north of the player and has turned to face him.
  EXPECT_LT(agen->transform().forward().z, -0.99f);
  agen->setelah_pakai_flash();
  EXPECT_EQ(agen->anim_cc_agen_mib->get_int("aksi"), 0);
  EXPECT_FALSE(agen->flash_mib->active_self());
}

}  // namespace
}  // namespace uji_aktor
