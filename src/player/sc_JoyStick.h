// The on-screen stick of the touch edition: a finger on the circular pad gives
// a direction of length at most 1, moves the knob up to a third of the pad's
// size from the centre and plays the footsteps while the stick is pushed.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"
#include "platform/ui/pointer.h"

namespace game {
class CharacterControl;

class sc_JoyStick : public engine::Component, public engine::PointerHandler {
 public:
  engine::Image* jsContainer = nullptr;  // taken at creation from the own object
  engine::Image* joystick = nullptr;     // taken at creation from the first child
  engine::Image* bola_joystick = nullptr;
  engine::Vec3 InputDirection{0.f, 0.f, 0.f};
  game::CharacterControl* characterControl = nullptr;  // not used
  engine::AudioSource* audio_suara_langkah = nullptr;

  // Engine hooks.
  void awake() override;
  void update() override;

  // Shared by every instance, for as long as the Engine runs.
  bool& canMove();

  // Pointer events of the pad: down and drag run the drag step, up the release step.
  void on_pointer_down(const engine::PointerEvent& event) override;
  void on_drag(const engine::PointerEvent& event) override;
  void on_pointer_up(const engine::PointerEvent& event) override;

  void bisa_gerak(bool bisa);
  void stop_tekan_analog();

  static void describe(engine::TypeBuilder<sc_JoyStick>& t);

 private:
  void seret(const engine::PointerEvent& event);
};

}  // namespace game
