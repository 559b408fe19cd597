/*
 * Tests the first-person controller by pressing keys, moving the mouse and pushing gamepad sticks,
 * then running frames and reading speed, angles, position and footstep sound. make_player has to
 * come first in a test, as it builds the floor and the body and fills the pointers the tests use.
 * Frames last 1/60 second, and the expected numbers depend on it. The sensitivity tests compare
 * each case with the first one instead of with fixed angles.
 */
#include "platform/audio/audio_source.h"
#include "platform/settings/player_settings.h"
#include "player/FirstPersonController.h"
#include "player/FirstPersonInput.h"
#include "player_fixture.h"

namespace {

using engine::Vec3;

class FirstPersonTest : public uji_player::PlayerTest {
 public:
  void make_player() {
    // One unit thick and centred at -0.5, so the walking surface is at y 0.
    box("floor", Vec3(0.f, -0.5f, 0.f)).get<engine::BoxCollider>()->size = Vec3(100.f, 1.f, 100.f);
    auto& body = obj("player", Vec3(0.f, 0.05f, 0.f));
    // Kept inactive while components are added and their fields set, so that the body becomes
    // active fully wired.
    body.set_active(false);
    auto& cc = body.add<engine::CharacterController>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    // Half the height, which puts the capsule's feet at the body's origin.
    cc.center = Vec3(0.f, 0.9f, 0.f);
    reader = &body.add<game::FirstPersonInput>();
    fpc = &body.add<game::FirstPersonController>();
    fpc->bisa_gerak = true;
    fpc->CameraTarget = &obj("camera_target");
    fpc->CameraTarget->set_parent(&body);
    langkah = &obj("langkah").add<engine::AudioSource>();
    fpc->audio_s_melangkah = langkah;
    body.set_active(true);
    frame(5);  // settle on the floor
  }
  Vec3 position() const { return fpc->transform().position(); }

  game::FirstPersonInput* reader = nullptr;
  game::FirstPersonController* fpc = nullptr;
  engine::AudioSource* langkah = nullptr;
};

TEST_F(FirstPersonTest, SpeedApproachesTheTargetInRoundedSteps) {
  make_player();
  input->press_key("w");
  frame();
  EXPECT_FLOAT_EQ(fpc->speed, 0.667f) << "0 toward 4 by 10/60, to three decimals";
  frame(60);
  EXPECT_FLOAT_EQ(fpc->speed, 4.f) << "within 0.1 of the target it takes the target";
  EXPECT_GT(position().z, 2.f);
}

struct Step {
  float move_speed;
  bool sprint;
  float pitch, volume;
};

TEST_F(FirstPersonTest, FootstepPitchFollowsTheTargetSpeed) {
  make_player();
  langkah->pitch = 0.9f;
  langkah->volume = 0.8f;
  // The rows run in order on one audio source, and a value the table leaves alone carries over:
  // the volume stays 0.8 until the last row lowers it.
  const Step steps[] = {
      {3.f, false, 0.9f, 0.8f},  // not in the table: unchanged
      {2.f, false, 0.75f, 0.8f},
      {4.f, false, 1.f, 0.8f},
      {4.f, true, 1.25f, 0.8f},  // sprint speed 6
      {1.f, false, 0.35f, 0.5f},
  };
  input->press_key("w");
  for (const Step& st : steps) {
    SCOPED_TRACE(st.move_speed);
    fpc->MoveSpeed = st.move_speed;
    if (st.sprint) input->press_key("left shift");
    // One frame is enough because the pitch follows the target speed; the actual speed is still
    // catching up.
    frame();
    EXPECT_TRUE(langkah->enabled());
    EXPECT_FLOAT_EQ(langkah->pitch, st.pitch);
    EXPECT_FLOAT_EQ(langkah->volume, st.volume);
    // Released in every round so that the next row does not start sprinting.
    input->release_key("left shift");
  }
  input->release_key("w");
  frame();
  EXPECT_FALSE(langkah->enabled()) << "released keys stop the footsteps at once";
  fpc->MoveSpeed = 0.f;
  input->press_key("w");
  frame();
  EXPECT_FALSE(langkah->enabled()) << "a target speed of 0 makes no footsteps";
}

TEST_F(FirstPersonTest, NoSidestepsKeepsForwardWalking) {
  make_player();
  fpc->gak_bisa_kiri_kanan = true;
  input->press_key("d");
  frame(30);
  // Both axes are checked: the blocked sidestep must not turn into forward motion either.
  EXPECT_NEAR(position().x, 0.f, 1e-3);
  EXPECT_NEAR(position().z, 0.f, 1e-3);
  input->release_key("d");
  input->press_key("w");
  frame(30);
  EXPECT_GT(position().z, 0.5f);
}

TEST_F(FirstPersonTest, JumpWaitsForTheTimeoutOnTheGround) {
  make_player();
  fpc->JumpTimeout = 0.5f;
  // The running countdown is set along with its length, so that the wait is a full half second
  // from here.
  fpc->jump_timeout_left = 0.5f;
  // Read after settling, because the resting height need not be exactly 0.
  const float floor_y = position().y;
  input->press_key("space");
  frame(20);  // a third of a second: still waiting
  EXPECT_NEAR(position().y, floor_y, 0.02f);
  // 40 frames are about 0.67 seconds, so the jump is some ten frames old when its height is
  // checked.
  frame(20);
  EXPECT_GT(position().y, floor_y + 0.3f);
}

TEST_F(FirstPersonTest, PitchStopsAtTheClamps) {
  make_player();
  fpc->TopClamp = 55.f;
  fpc->BottomClamp = -55.f;
  input->move_mouse_by({0.f, -5000.f});  // the mouse pulled far down looks down
  frame();
  EXPECT_FLOAT_EQ(fpc->pitch, 55.f);
  // Positive pitch looks down. The motion is large enough to cross from one limit to the other in
  // a single frame.
  input->move_mouse_by({300.f, 10000.f});
  frame();
  EXPECT_FLOAT_EQ(fpc->pitch, -55.f);
  EXPECT_GT(fpc->transform().euler_angles().y, 1.f) << "the body turns right";
}

// The same mouse motion turns the view by the player's sensitivity, and the
// vertical direction follows invert Y.
TEST_F(FirstPersonTest, MouseSensitivityAndInvertYChangeHowFarAndWhichWayTheViewTurns) {
  struct Case {
    const char* sensitivity;
    const char* invert_y;
    float yaw_scale, pitch_scale;  // against the defaults
  };
  const Case cases[] = {{"1", "off", 1.f, 1.f}, {"2", "off", 2.f, 2.f}, {"0.5", "off", 0.5f, 0.5f}, {"1", "on", 1.f, -1.f}};
  auto& player = e.services().add(std::make_unique<engine::PlayerSettings>());
  make_player();
  float base_yaw = 0, base_pitch = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sensitivity) + " " + c.invert_y);
    // Settings are given as text, and nullopt means the value was accepted. A refused value stops
    // the test, since the angles would then belong to the previous case.
    ASSERT_EQ(player.set("mouse_sensitivity", c.sensitivity), std::nullopt);
    ASSERT_EQ(player.set("invert_y", c.invert_y), std::nullopt);
    // Pitch and body angles return to zero so that the angles read below come from this case
    // alone.
    fpc->pitch = 0;
    fpc->transform().set_local_euler_angles(Vec3(0.f));
    input->move_mouse_by({50.f, 40.f});  // right and up
    frame();
    const float yaw = fpc->transform().euler_angles().y, pitch = fpc->pitch;
    // Zero marks the base as not yet taken. The first row therefore has to be the one with both
    // scales 1, and it must turn the view.
    if (base_yaw == 0) {
      base_yaw = yaw;
      base_pitch = pitch;
      EXPECT_GT(yaw, 0.f);
      EXPECT_LT(pitch, 0.f) << "moving the mouse up looks up";
    }
    EXPECT_NEAR(yaw, base_yaw * c.yaw_scale, 1e-3f);
    EXPECT_NEAR(pitch, base_pitch * c.pitch_scale, 1e-3f);
  }
}

// The right stick turns at a rate scaled by the stick sensitivity, its
// vertical direction follows the stick's invert Y, and a push inside the dead
// zone turns nothing; the left stick walks.
TEST_F(FirstPersonTest, StickSensitivityInvertYAndDeadZoneChangeHowTheViewTurns) {
  struct Case {
    const char* sensitivity;
    const char* invert_y;
    const char* dead_zone;
    float push;                    // the right stick, up and to the right
    float yaw_scale, pitch_scale;  // against the first case
  };
  // With a dead zone of 0.2 a push of 0.8 counts as 0.6 / 0.8 = 0.75, and with 0.6 it counts as
  // 0.5, hence the ratio 2/3. The last two rows push less than their dead zone and expect no turn.
  const Case cases[] = {{"1", "off", "0.2", 0.8f, 1.f, 1.f},  {"2", "off", "0.2", 0.8f, 2.f, 2.f},
                        {"1", "on", "0.2", 0.8f, 1.f, -1.f},
                        // Past a larger dead zone the same push turns slower: (0.8 - 0.6) / 0.4 against 0.6 / 0.8.
                        {"1", "off", "0.6", 0.8f, 2.f / 3.f, 2.f / 3.f},
                        {"1", "off", "0.9", 0.8f, 0.f, 0.f},  {"1", "off", "0.2", 0.15f, 0.f, 0.f}};
  auto& player = e.services().add(std::make_unique<engine::PlayerSettings>());
  make_player();
  input->gamepad().connect("test pad");
  float base_yaw = 0, base_pitch = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sensitivity) + " " + c.invert_y + " " + c.dead_zone + " " + std::to_string(c.push));
    ASSERT_EQ(player.set("stick_sensitivity", c.sensitivity), std::nullopt);
    ASSERT_EQ(player.set("stick_invert_y", c.invert_y), std::nullopt);
    ASSERT_EQ(player.set("stick_dead_zone", c.dead_zone), std::nullopt);
    fpc->pitch = 0;
    fpc->transform().set_local_euler_angles(Vec3(0.f));
    // The factors 0.6 and 0.8 give the stick a total length equal to push. The dead zone is
    // measured on that length: at 0.6 the sideways part, 0.48, would be lost if each axis were
    // judged alone, yet the yaw still turns.
    input->gamepad().set_axis("rightx", c.push * 0.6f);
    input->gamepad().set_axis("righty", -c.push * 0.8f);  // pushed forward: up
    frame(6);
    // The stick is centred and a frame run before reading, so the next case starts with it at
    // rest.
    input->gamepad().set_axis("rightx", 0.f);
    input->gamepad().set_axis("righty", 0.f);
    frame();
    const float yaw = fpc->transform().euler_angles().y, pitch = fpc->pitch;
    if (base_yaw == 0) {
      base_yaw = yaw;
      base_pitch = pitch;
      EXPECT_GT(yaw, 0.f);
      EXPECT_LT(pitch, 0.f) << "pushing the stick up looks up";
    }
    EXPECT_NEAR(yaw, base_yaw * c.yaw_scale, 1e-2f);
    EXPECT_NEAR(pitch, base_pitch * c.pitch_scale, 1e-2f);
  }
  const Vec3 before = position();
  input->gamepad().set_axis("lefty", -1.f);
  frame(30);
  // Measures distance in any direction, because the body may still be turned from the cases above.
  EXPECT_GT(glm::length(position() - before), 0.5f) << "the left stick walks";
}

TEST_F(FirstPersonTest, WithoutMovementTheBodyStaysAndTheFootstepsAreSilenced) {
  make_player();
  // Blocks walking and turning alike, so the key and the mouse motion below must both have no
  // effect.
  fpc->bisa_gerak = false;
  input->press_key("w");
  input->move_mouse_by({300.f, 0.f});
  frame(10);
  EXPECT_NEAR(position().z, 0.f, 1e-3);
  EXPECT_NEAR(fpc->transform().euler_angles().y, 0.f, 1e-3);
  EXPECT_FALSE(langkah->enabled());
}

}  // namespace
