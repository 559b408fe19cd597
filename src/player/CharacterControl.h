// Touch-edition first-person movement: turns a two-axis move input and a
// two-axis look input into walking, running, gravity, turning and camera pitch
// through the engine's character controller.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace game {
class sc_JoyStick;

class CharacterControl : public engine::Component {
 public:
  float walkingSpeed = 7.5f;
  float runningSpeed = 11.5f;
  float gravity = 20.f;
  engine::Camera* playerCamera = nullptr;
  float lookSpeed = 2.f;
  float lookXLimit = 45.f;
  engine::Vec2 RunAxis{0.f, 0.f};
  engine::Vec2 LookAxis{0.f, 0.f};
  engine::CharacterController* characterController = nullptr;  // taken at creation
  engine::Vec3 moveDirection{0.f, 0.f, 0.f};
  float rotationX = 0.f;
  game::sc_JoyStick* sc_JoyStick = nullptr;

  // Engine hooks.
  void awake() override;
  void update() override;

  void bisa_gerak(bool bisa);
  // Shared by every instance, as the stick's flag is, for as long as the Engine runs.
  bool& canMove();

  static void describe(engine::TypeBuilder<CharacterControl>& t);
};

}  // namespace game
