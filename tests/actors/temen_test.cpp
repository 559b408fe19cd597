// The co-worker's modes, the freezer door he opens, and his ragdoll death.
#include <optional>

#include "actors/sc_gerakan_temen.h"
#include "actors_fixture.h"
#include "platform/anim/head_aim.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace uji_aktor {
namespace {

using engine::Vec3;

// Puts the co-worker through creation, mode changes, the door button, standing up, turning and
// death, and checks what he does to the components wired to him. make_temen builds him with the
// objects he refers to; the tests then call his methods or hand him a trigger collider, let time
// pass, and read the results back. Store values that matter at creation have to be set before
// make_temen, which activates him before it returns.
class Temen : public AktorTest {
 public:
  game::sc_gerakan_temen& make_temen() {
    auto& o = obj("temen", Vec3(2.f, 0.f, 2.f));
    // He stays inactive while his pointers are filled in, so that creation runs at the final
    // set_active(true) with everything in place. Only the ragdoll parts are left unset here; the
    // death test wires them itself.
    o.set_active(false);
    auto& t = o.add<game::sc_gerakan_temen>();
    t.anim_cc_temen = &o.add<engine::Animator>();
    t.navMeshAgent = &o.add<engine::NavAgent>();
    t.characterController = &o.add<engine::CharacterController>();
    t.HeadAim_temen = &obj("kepala").add<engine::HeadAim>();
    t.anim_cc_pintu_freezer = &obj("pintu_freezer").add<engine::Animator>();
    t.tombol_pintu = &obj("tombol_pintu", Vec3(6.f, 0.f, 1.f));
    t.lok_duduk = &obj("kursi", Vec3(-3.f, 0.f, 4.f));
    t.lok_duduk->transform().set_euler_angles(Vec3(0.f, 180.f, 0.f));
    t.lokasi_temen_berdiri = &obj("lokasi_temen_berdiri", Vec3(0.f, 0.f, 8.f));
    t.kabut_depan_freezer = &obj("kabut_depan_freezer");
    t.kabut_depan_freezer->set_active(false);
    t.player = &obj("player", Vec3(0.f, 0.f, -10.f));
    t.audio_suara_televisi = loop_sound(obj("televisi"));
    t.audio_suara_langkah_teman = loop_sound(obj("langkah_teman"));
    t.audio_suara_pintu_kebuka = &obj("suara_pintu").add<engine::AudioSource>();
    t.suara_pintu_freezer = &clip_;
    t.mesh_lampu_pembuka_pintu_freezer = &obj("lampu").add<engine::MeshRenderer>();
    // Three slots are needed because the lamps are the materials at index 1 (green) and 2 (red);
    // index 0 is the body.
    t.mesh_lampu_pembuka_pintu_freezer->set_materials({&body_, &body_, &body_});
    t.material_lampu_hijau_mati = &hijau_mati_;
    t.material_lampu_hijau_nyala = &hijau_nyala_;
    t.material_lampu_merah_mati = &merah_mati_;
    t.material_lampu_merah_nyala = &merah_nyala_;
    o.set_active(true);
    return t;
  }
  int aksi(const game::sc_gerakan_temen& t) const { return t.anim_cc_temen->get_int("aksi"); }
  // The renderer is given the addresses of these materials, so the fixture owns them, and the
  // tests compare addresses to tell which lamp is lit.
  engine::Material body_, hijau_mati_, hijau_nyala_, merah_mati_, merah_nyala_;
};

TEST_F(Temen, CreationSitsAtTheTelevisionWithTheRedLamp) {
  store_->set_int("id_item_player_1", 0);
  auto& t = make_temen();
  EXPECT_EQ(aksi(t), 2);
  // He was built at (2, 0, 2), so standing at the chair's position shows that creation moved him.
  EXPECT_EQ(t.transform().position(), Vec3(-3.f, 0.f, 4.f));
  EXPECT_FALSE(t.navMeshAgent->enabled());
  EXPECT_FALSE(t.characterController->enabled());
  EXPECT_EQ(t.mesh_lampu_pembuka_pintu_freezer->material(1), &hijau_mati_);
  EXPECT_EQ(t.mesh_lampu_pembuka_pintu_freezer->material(2), &merah_nyala_);
  EXPECT_FALSE(t.lokasi_temen_berdiri->active_self());
  EXPECT_TRUE(t.audio_suara_televisi->is_playing());
}

TEST_F(Temen, CheckpointKeepsTheTelevisionPaused) {
  store_->set_int("cek_point", 2);
  store_->set_int("id_item_player_1", 1);
  auto& t = make_temen();
  EXPECT_TRUE(t.audio_suara_televisi->is_paused());
  EXPECT_TRUE(t.lokasi_temen_berdiri->active_self());
}

// Each row starts from a head weight of 0.5 and noleh true, values that show whether a mode
// changes them or leaves them alone. Mode 1 walks to the door button at (6, 0, 1), mode 3 to the
// target at (0, 0, 8). The row -4 stands for an id with no handling of its own: the number goes
// straight to the animator and the head weight stays 0.5.
TEST_F(Temen, ModesTable) {
  struct Mode {
    int id;
    int aksi;
    float head;
    bool walking;  // character controller and navigation agent on
    bool noleh_after;
    std::optional<Vec3> destination;
  } modes[] = {
      {0, 0, 1.f, false, true, std::nullopt},
      {1, 1, 0.f, true, false, Vec3(6.f, 0.f, 1.f)},
      {2, 2, 0.f, false, true, std::nullopt},
      {3, 1, 1.f, true, true, Vec3(0.f, 0.f, 8.f)},
      {-4, -4, 0.5f, false, true, std::nullopt},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE("mode " + std::to_string(m.id));
    // A new co-worker for each row keeps one mode's changes out of the next. All five share one
    // scene and one log, which is why the counts after the loop cover the whole table.
    auto& t = make_temen();
    t.target = t.lokasi_temen_berdiri;
    t.noleh = true;
    t.HeadAim_temen->weight = 0.5f;
    t.ganti_animasi_temen(m.id);
    EXPECT_EQ(aksi(t), m.aksi);
    if (m.id != -4) {
      EXPECT_FLOAT_EQ(t.HeadAim_temen->weight, m.head);
    } else {
      EXPECT_FLOAT_EQ(t.HeadAim_temen->weight, 0.5f);
    }
    EXPECT_EQ(t.navMeshAgent->enabled(), m.walking);
    EXPECT_EQ(t.characterController->enabled(), m.walking);
    EXPECT_EQ(t.noleh, m.noleh_after);
    if (m.destination) {
      EXPECT_EQ(t.navMeshAgent->destination(), *m.destination);
    }
  }
  EXPECT_EQ(log_count("jalan ke tombol 3.5"), 1);
  EXPECT_EQ(log_count("Temen 1,d:(0.00, 0.00, 8.00)"), 1);
}

TEST_F(Temen, DoorButtonOpensTheFreezerWithTheGreenLamp) {
  auto& t = make_temen();
  t.ganti_animasi_temen(1);
  frame();
  t.on_trigger_enter(obj("Cube_penghenti_temen").add<engine::BoxCollider>());
  EXPECT_TRUE(t.navMeshAgent->is_stopped);
  EXPECT_EQ(aksi(t), 0);
  EXPECT_TRUE(t.audio_suara_langkah_teman->is_paused());
  // The door waits about a second after the trigger: still shut at 0.95 s, opening by 1.05 s. The
  // fog comes later still, absent at 1.05 s and present by 1.25 s.
  seconds(0.95);
  EXPECT_EQ(t.anim_cc_pintu_freezer->get_int("aksi"), 0);
  seconds(0.1);
  EXPECT_EQ(t.anim_cc_pintu_freezer->get_int("aksi"), 1);
  EXPECT_EQ(t.mesh_lampu_pembuka_pintu_freezer->material(1), &hijau_nyala_);
  EXPECT_EQ(t.mesh_lampu_pembuka_pintu_freezer->material(2), &merah_mati_);
  EXPECT_GT(t.audio_suara_pintu_kebuka->one_shots_playing(), 0u);
  EXPECT_FALSE(t.kabut_depan_freezer->active_self());
  seconds(0.2);
  EXPECT_TRUE(t.kabut_depan_freezer->active_self());
}

TEST_F(Temen, StandsUpTurnsToThePlayerAndStopsAtHisSpot) {
  store_->set_int("id_item_player_1", 1);
  auto& t = make_temen();
  frame();
  t.temen_berdiri_dari_kursi();
  EXPECT_TRUE(t.noleh);
  EXPECT_EQ(t.target, t.lokasi_temen_berdiri);
  EXPECT_EQ(aksi(t), 1);
  EXPECT_EQ(log_count("temen berdiri"), 1);
  // From the chair at (-3, 0, 4) to the player at (0, 0, -10) the direction is (3, 0, -14), whose
  // unit z is about -0.98, so -0.9 allows for a turn not quite finished.
  seconds(1.0);
  // Turning toward the player, who stands to the south (-z).
  EXPECT_LT(t.transform().forward().z, -0.9f);
  seconds(2.1);
  EXPECT_EQ(aksi(t), 0);

  t.ganti_animasi_temen(3);
  // The collider belongs to the marker he is walking to, and reaching it switches the marker off
  // as well as stopping him.
  t.on_trigger_enter(t.lokasi_temen_berdiri->add<engine::BoxCollider>());
  EXPECT_FALSE(t.lokasi_temen_berdiri->active_self());
  EXPECT_EQ(aksi(t), 0);
  EXPECT_TRUE(t.navMeshAgent->is_stopped);
}

TEST_F(Temen, BothTurnsApplyTheAgentsLast) {
  auto& t = make_temen();
  t.agen_mib = &obj("agen_mib", t.transform().position() + Vec3(10.f, 0.f, 0.f));
  // The identity rotation faces him north (+z), away from both the player and the agent, so
  // neither turn starts with an advantage.
  t.transform().set_rotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
  t.noleh = true;
  t.noleh_ke_mib = true;
  frame(600);
  // He settles between the two, nearer the agent (east) than the player (south).
  EXPECT_GT(t.transform().forward().x, -t.transform().forward().z);
}

TEST_F(Temen, DiesAsARagdollThatFalls) {
  wall("lantai", Vec3(0.f, -0.5f, 0.f), Vec3(40.f, 1.f, 40.f));
  auto& t = make_temen();
  auto& limb = obj("badan_temen", Vec3(0.f, 3.f, 0.f));
  limb.set_active(false);
  auto& box = limb.add<engine::BoxCollider>();
  box.size = Vec3(0.4f, 0.8f, 0.3f);
  auto& rb = limb.add<engine::Rigidbody>();
  rb.is_kinematic = true;
  limb.set_active(true);
  auto& head = obj("kepala_temen", Vec3(0.f, 4.f, 0.f));
  auto& sphere = head.add<engine::SphereCollider>();
  t.box_collider_rig_temen = {&box};
  t.spehere_collider_rig_temen = &sphere;
  t.rigid_temen = {&rb};
  // make_temen has already activated him without a rig, so awake is called again to let creation
  // switch off the colliders just wired in.
  t.awake();  // creation with the rig wired in
  EXPECT_FALSE(box.enabled());
  EXPECT_FALSE(sphere.enabled());
  seconds(0.5);
  EXPECT_FLOAT_EQ(limb.transform().position().y, 3.f);

  t.temen_mati();
  EXPECT_FALSE(t.anim_cc_temen->enabled());
  EXPECT_FALSE(t.navMeshAgent->enabled());
  EXPECT_FALSE(t.characterController->enabled());
  EXPECT_TRUE(box.enabled());
  EXPECT_TRUE(sphere.enabled());
  EXPECT_FALSE(rb.is_kinematic);
  seconds(0.5);
  // At 9.81 m/s² half a second of free fall covers about 1.2 m, which takes the limb from 3 to
  // about 1.8.
  EXPECT_LT(limb.transform().position().y, 2.f);
  seconds(2.0);
  // The floor's top is at y = 0 and the box is 0.8 tall, so its centre rests at about 0.4 upright
  // and lower on its side.
  EXPECT_GT(limb.transform().position().y, 0.f);  // lies on the floor
  EXPECT_LT(limb.transform().position().y, 0.6f);
}

}  // namespace
}  // namespace uji_aktor
