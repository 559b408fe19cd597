/*
 * Tests two helpers around the player's camera: the trigger that ends a fall and the cinematic cut
 * that turns the body toward a target. The trigger is called directly with a collider, without a
 * physics step. The cut takes effect at once on the virtual camera, while the body turns over the
 * following frames until control is given back.
 */
#include "platform/render/virtual_camera.h"
#include "player/FirstPersonController.h"
#include "player/sc_camera.h"
#include "player/sc_gerakan_jatuh_player.h"
#include "player/sc_player_melihat_target.h"
#include "player_fixture.h"

namespace {

using engine::Vec3;

class CameraHelpersTest : public uji_player::PlayerTest {};

TEST_F(CameraHelpersTest, OnlyTheHeadVolumeStopsTheFall) {
  auto& lantai = box("Cube_penanda_jatuh", Vec3(0.f), true);
  auto& stop = lantai.add<game::sc_gerakan_jatuh_player>();
  stop.sc_Aksi_Player = aksi;
  aksi->jatuh = true;
  // Made like the head box below and at the same place, so the name is what tells them apart. It
  // goes first, while the fall is still on.
  auto& lain = box("Cube_lain", Vec3(0.f));
  stop.on_trigger_enter(*lain.get<engine::BoxCollider>());
  EXPECT_TRUE(aksi->jatuh);
  auto& kepala = box("Cube_bagian_atas_player", Vec3(0.f));
  stop.on_trigger_enter(*kepala.get<engine::BoxCollider>());
  EXPECT_FALSE(aksi->jatuh);
}

TEST_F(CameraHelpersTest, CinematicCameraCutsInAndTheBodyEasesTowardTheTarget) {
  auto& body = obj("player");
  auto& noleh = body.add<game::sc_player_melihat_target>();
  auto& helper = obj("camera_helper").add<game::sc_camera>();
  auto& cam = obj("cam_cinematic").add<engine::VirtualCamera>();
  helper.camnya_melihat_target = &cam;
  helper.sc_Player_Melihat_Target = &noleh;
  helper.target_noleh = &obj("nenek", Vec3(10.f, 3.f, 0.f));  // due east, above: turning stays level
  helper.target_camera = &obj("wajah");
  helper.berbicara_ke_cewek_penunggu_nenek();
  EXPECT_EQ(cam.priority, 20);
  EXPECT_EQ(cam.look_at, helper.target_camera);
  EXPECT_TRUE(noleh.nengok);
  frame();
  const float first = body.transform().euler_angles().y;
  // One frame covers 2 * 1/60 of the remaining 90 degrees, which is 3 degrees.
  EXPECT_NEAR(first, 90.f * (2.f / 60.f), 0.2f) << "about 3 % of the way in one frame";
  frame(600);
  EXPECT_NEAR(body.transform().euler_angles().y, 90.f, 0.5f);
  EXPECT_NEAR(body.transform().euler_angles().x, 0.f, 1e-3);

  auto& fpc = obj("fpc").add<game::FirstPersonController>();
  noleh.personController = &fpc;
  // Called by name; it ends the turning and sets the pitch limits to 55 and -55.
  noleh.call("bisa_gerak_lg");
  EXPECT_FALSE(noleh.nengok);
  EXPECT_EQ(fpc.TopClamp, 55.f);
  EXPECT_EQ(fpc.BottomClamp, -55.f);
}

}  // namespace
