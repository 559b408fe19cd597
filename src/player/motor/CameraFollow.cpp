#include "player/motor/CameraFollow.h"

#include "platform/core/object.h"

namespace game::Tellomark {

void CameraFollow::awake() {
  if (target) offset = transform().position() - target->transform().position();
}

void CameraFollow::late_update() {
  if (target) transform().set_position(target->transform().position() + offset);
}

}  // namespace game::Tellomark
