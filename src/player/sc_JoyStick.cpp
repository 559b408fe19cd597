/*
 * Turns the finger's place on the pad into InputDirection, moves the knob to match and switches
 * the footsteps. Press and drag share seret(); release, bisa_gerak(false) and stop_tekan_analog()
 * zero the direction and centre the knob. The canMove flag is shared across sticks and works as a
 * reset request that update() answers and clears.
 */
#include "player/sc_JoyStick.h"

#include "platform/audio/audio_source.h"
#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "player/CharacterControl.h"
#include "player/scene_calls.h"

namespace game {

namespace {

engine::UiRect* rect_of(engine::Image* image) { return image ? image->object().get<engine::UiRect>() : nullptr; }

// Accepts a null image, so callers need not check theirs first.
void place(engine::Image* image, engine::Vec2 anchored) {
  if (auto* rect = rect_of(image)) rect->anchored_position = anchored;
}

}  // namespace

void sc_JoyStick::awake() {
  player::set_enabled(audio_suara_langkah, false);
  jsContainer = object().get<engine::Image>();
  // The knob must stay the first child; without a child, directions still work but no knob moves.
  engine::GameObject* knob = object().child(0);
  joystick = knob ? knob->get<engine::Image>() : nullptr;
  InputDirection = engine::Vec3(0.f);
}

// Returns a reference, so assigning to the call changes the shared flag. It starts true.
bool& sc_JoyStick::canMove() {
  struct Shared {
    bool canMove = true;
  };
  return engine::class_wide<Shared>(engine()).canMove;
}

void sc_JoyStick::update() {
  if (canMove()) return;
  // Movement was switched off: reset once and take the finger again next frame.
  InputDirection = engine::Vec3(0.f);
  place(joystick, {0.f, 0.f});
  // A false therefore lasts only until the next update of a stick.
  canMove() = true;
}

void sc_JoyStick::on_pointer_down(const engine::PointerEvent& event) { seret(event); }
void sc_JoyStick::on_drag(const engine::PointerEvent& event) { seret(event); }

void sc_JoyStick::on_pointer_up(const engine::PointerEvent& /*event*/) {
  InputDirection = engine::Vec3(0.f);
  place(joystick, {0.f, 0.f});
  // seret() only switches the footsteps on, so the release has to switch them off.
  player::set_enabled(audio_suara_langkah, false);
}

void sc_JoyStick::seret(const engine::PointerEvent& event) {
  const engine::UiRect* pad = rect_of(jsContainer);
  if (!pad) return;
  const engine::Vec2 size = pad->size();
  if (size.x <= 0.f || size.y <= 0.f) return;  // not laid out yet
  const engine::Vec2 local = pad->screen_to_local(event.position);
  // On a pad 300 wide, a local x of 75 gives 2 * 75 / 300 = 0.5, and the knob goes to 0.5 * 300 /
  // 3 = 50.
  InputDirection = {2.f * local.x / size.x, 2.f * local.y / size.y, 0.f};
  // Limits the square range to a circle: (1, 1) becomes about (0.71, 0.71), while shorter pushes
  // keep their length.
  if (glm::length(InputDirection) > 1.f) InputDirection = glm::normalize(InputDirection);
  place(joystick, {InputDirection.x * size.x / 3.f, InputDirection.y * size.y / 3.f});
  // A push straight along one axis moves the knob but makes no footsteps.
  if (InputDirection.x != 0.f && InputDirection.y != 0.f) player::set_enabled(audio_suara_langkah, true);
}

void sc_JoyStick::bisa_gerak(bool bisa) {
  canMove() = bisa;
  if (bisa) return;
  InputDirection = engine::Vec3(0.f);
  place(joystick, {0.f, 0.f});
}

// Leaves canMove alone, unlike bisa_gerak(), and also centres bola_joystick.
void sc_JoyStick::stop_tekan_analog() {
  place(joystick, {0.f, 0.f});
  InputDirection = engine::Vec3(0.f);
  place(bola_joystick, {0.f, 0.f});
  player::set_enabled(audio_suara_langkah, false);
}

void sc_JoyStick::describe(engine::TypeBuilder<sc_JoyStick>& t) {
  t.field("bola_joystick", &sc_JoyStick::bola_joystick);
  t.field("InputDirection", &sc_JoyStick::InputDirection);
  t.field("characterControl", &sc_JoyStick::characterControl);
  t.field("audio_suara_langkah", &sc_JoyStick::audio_suara_langkah);
  t.method("bisa_gerak", &sc_JoyStick::bisa_gerak);
  t.method("stop_tekan_analog", &sc_JoyStick::stop_tekan_analog);
}

}  // namespace game
