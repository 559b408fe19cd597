/*
 * Checks touch walking and looking at two levels: direct calls with hand-made pointer events, and
 * simulated touches that travel through the input service and the UI. make_stick builds a laid-out
 * pad with a knob, at() turns pad-relative coordinates into an event, and knob() reads back the
 * drawn offset. The look tests set the axes by hand or feed them from a touch field. The remaining
 * tests cover switching movement off.
 */
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_rect.h"
#include "player/CharacterControl.h"
#include "player/FixedTouchField.h"
#include "player/MobileInput.h"
#include "player/sc_JoyStick.h"
#include "player_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class TouchMovementTest : public uji_player::PlayerTest {
 public:
  // A 300 x 300 pad with its knob, laid out by the UI system.
  void make_stick() {
    engine::register_ui_components(engine::component_registry());
    engine::install_ui(e);
    // Loads a new scene once the UI is installed and repoints `s`, so the objects made below land
    // there and not in the scene from SetUp.
    s = &e.load_empty_scene("Scene_fps_fix");
    auto& canvas = obj("canvas");
    canvas.add<engine::Canvas>();
    auto& pad = s->create_object("pad", &canvas);
    auto& rect = pad.add<engine::UiRect>();
    rect.anchor_min = rect.anchor_max = Vec2(0.f);
    rect.anchored_position = Vec2(250.f);
    rect.size_delta = Vec2(300.f);
    pad.add<engine::Image>();
    pad.add<engine::PointerArea>();
    auto& knob = s->create_object("knob", &pad);
    knob.add<engine::UiRect>().size_delta = Vec2(100.f);
    knob.add<engine::Image>();
    langkah = &obj("langkah").add<engine::AudioSource>();
    // The knob exists before the stick is added: nothing here assigns stick->joystick, which
    // knob() reads, so the stick has to find it.
    stick = &pad.add<game::sc_JoyStick>();
    stick->audio_suara_langkah = langkah;
    frame();  // lay out
    pad_rect = &rect;
  }
  // A finger at the pad's centre plus `half_sizes` of its half-width and half-height.
  engine::PointerEvent at(Vec2 half_sizes) const {
    const engine::Rect r = pad_rect->screen_rect();
    engine::PointerEvent ev;
    ev.id = 0;
    // On a rect 300 wide, 0.5 lands 75 from the centre and 2 lands 300 out, past the edge at 150.
    ev.position = r.center() + half_sizes * r.size() * 0.5f;
    return ev;
  }
  Vec2 knob() const { return stick->joystick->object().get<engine::UiRect>()->anchored_position; }

  game::sc_JoyStick* stick = nullptr;
  engine::UiRect* pad_rect = nullptr;
  engine::AudioSource* langkah = nullptr;
};

struct Drag {
  const char* label;
  Vec2 finger;  // in half-sizes of the pad from its centre
  Vec2 direction;
  bool footsteps;
};

TEST_F(TouchMovementTest, StickDragTable) {
  make_stick();
  // The knob moves a third of the pad at full deflection: 300 / 3 = 100, so a direction of 0.5
  // puts it 50 off centre.
  const float third = pad_rect->size().x / 3.f;
  // Drags longer than 1 are normalised: (3, 3) becomes 0.7071 on both axes, while (0.5, 0.5) has
  // length 0.707 and passes unchanged. The footsteps in these rows sound where both x and y are
  // non-zero.
  const Drag drags[] = {
      {"inside the pad", {0.5f, 0.5f}, {0.5f, 0.5f}, true},
      {"outside, along x only", {2.f, 0.f}, {1.f, 0.f}, false},
      {"outside, diagonal", {3.f, 3.f}, {0.70710678f, 0.70710678f}, true},
      {"exactly on the y axis", {0.f, -0.5f}, {0.f, -0.5f}, false},
  };
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.label);
    stick->on_pointer_up(at({0.f, 0.f}));
    stick->on_drag(at(d.finger));
    EXPECT_NEAR(stick->InputDirection.x, d.direction.x, 1e-4);
    EXPECT_NEAR(stick->InputDirection.y, d.direction.y, 1e-4);
    EXPECT_EQ(stick->InputDirection.z, 0.f);
    EXPECT_NEAR(knob().x, d.direction.x * third, 1e-3);
    EXPECT_NEAR(knob().y, d.direction.y * third, 1e-3);
    EXPECT_EQ(langkah->enabled(), d.footsteps);
  }
  stick->on_pointer_up(at({0.5f, 0.5f}));
  EXPECT_EQ(stick->InputDirection, Vec3(0.f));
  EXPECT_EQ(knob(), Vec2(0.f));
  EXPECT_FALSE(langkah->enabled());
}

TEST_F(TouchMovementTest, RealFingerDragsThroughThePointerArea) {
  make_stick();
  const Vec2 centre = pad_rect->screen_rect().center();
  input->touch_down(0, centre + Vec2(0.f, 10.f));
  frame();
  EXPECT_GT(stick->InputDirection.y, 0.f);
  input->touch_up(0, centre);
  frame();
  EXPECT_EQ(stick->InputDirection, Vec3(0.f));
}

TEST_F(TouchMovementTest, LookStopsAtTheLimitButTurningDoesNot) {
  auto& body = obj("player");
  auto& control = body.add<game::CharacterControl>();
  auto& camera = obj("camera");
  camera.set_parent(&body);
  control.playerCamera = &camera.add<engine::Camera>();
  control.LookAxis = {10.f, 100.f};  // far up, and right
  frame(20);
  EXPECT_FLOAT_EQ(control.rotationX, -45.f);
  EXPECT_NEAR(engine::angle_between(camera.transform().local_rotation(), engine::euler_degrees({-45.f, 0.f, 0.f})), 0.f,
              1e-2);
  // Twenty frames at 20 degrees a frame make 400, which reads back as 40; yaw is not clamped.
  EXPECT_NEAR(body.transform().euler_angles().y, std::fmod(20.f * 20.f, 360.f), 1e-2);
  // One frame has to carry the pitch over the full 90 degrees from -45 to 45 and stop there.
  control.LookAxis = {0.f, -100.f};
  frame();
  EXPECT_FLOAT_EQ(control.rotationX, 45.f);
}

TEST_F(TouchMovementTest, WithMovementOffTheBodyStillFallsButNeitherWalksNorTurns) {
  auto& body = obj("player", Vec3(0.f, 10.f, 0.f));
  body.set_active(false);
  auto& cc = body.add<engine::CharacterController>();
  cc.center = Vec3(0.f, 1.f, 0.f);
  auto& control = body.add<game::CharacterControl>();
  body.set_active(true);
  control.bisa_gerak(false);
  control.RunAxis = {1.f, 1.f};
  control.LookAxis = {5.f, 5.f};
  input->press_key("left shift");
  // Half a second with no floor below: at 9.81 gravity a body drops about 1.2, enough to pass 9.
  frame(30);
  EXPECT_LT(body.transform().position().y, 9.f);
  EXPECT_NEAR(body.transform().position().x, 0.f, 1e-4);
  EXPECT_NEAR(body.transform().position().z, 0.f, 1e-4);
  EXPECT_EQ(control.rotationX, 0.f);
  EXPECT_EQ(control.walkingSpeed, 0.f);
}

// Switching movement off reaches every controller of the run, and only of that
// run: a new Engine starts with movement on, with nothing reset by hand.
TEST_F(TouchMovementTest, MovementOffIsSharedWithinOneEngineOnly) {
  auto& first = obj("first").add<game::CharacterControl>();
  auto& second = obj("second").add<game::CharacterControl>();
  first.bisa_gerak(false);
  EXPECT_FALSE(second.canMove());
  // A second engine in the same process shows that the switch belongs to the engine; creating it
  // must not turn the first one's movement back on.
  engine::Engine next;
  auto& fresh = next.load_empty_scene().create_object("player").add<game::CharacterControl>();
  EXPECT_TRUE(fresh.canMove());
  EXPECT_FALSE(first.canMove());
}

TEST_F(TouchMovementTest, StickIsResetOnceAfterMovementIsSwitchedOff) {
  make_stick();
  stick->on_drag(at({0.5f, 0.5f}));
  stick->bisa_gerak(false);
  // Switching off zeroes the direction at once; the step that follows lifts the block.
  EXPECT_EQ(stick->InputDirection, Vec3(0.f));
  frame();
  EXPECT_TRUE(stick->canMove()) << "usable again from the next frame";
}

TEST_F(TouchMovementTest, TouchFieldMeasuresTheDragOfItsFingerOrTheMouse) {
  auto& area = obj("look_area");
  auto& field = area.add<game::FixedTouchField>();
  auto& glue = area.add<game::MobileInput>();
  auto& control = area.add<game::CharacterControl>();
  glue.TouchField = &field;
  input->touch_down(0, {100.f, 100.f});
  frame();
  engine::PointerEvent down;
  down.id = 0;
  down.position = {100.f, 100.f};
  field.on_pointer_down(down);
  input->touch_move(0, {130.f, 90.f});
  frame();
  // (130, 90) - (100, 100) = (30, -10), and MobileInput hands it to LookAxis in the same frame.
  EXPECT_EQ(field.TouchDist, Vec2(30.f, -10.f));
  EXPECT_EQ(control.LookAxis, Vec2(30.f, -10.f));
  frame();
  EXPECT_EQ(field.TouchDist, Vec2(0.f)) << "a finger standing still drags nothing";

  down.id = engine::kMousePointer;  // the mouse follows its own position
  input->move_mouse_to({500.f, 500.f});
  frame();
  // The event still says (100, 100), so the first drag is measured from there to the mouse at
  // (500, 500).
  field.on_pointer_down(down);
  frame();
  EXPECT_EQ(field.TouchDist, Vec2(400.f, 400.f));
  field.on_pointer_up(down);
  frame();
  EXPECT_EQ(field.TouchDist, Vec2(0.f));
}

}  // namespace
