/*
 * Measures the offset once in awake and reapplies it every late update, so the target must be set
 * before awake for the starting distance to be kept.
 */
#include "player/motor/CameraFollow.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace game::Tellomark {

void CameraFollow::awake() {
  if (target) offset = transform().position() - target->transform().position();
}

void CameraFollow::late_update() {
  if (target) transform().set_position(target->transform().position() + offset);
}

void CameraFollow::describe(engine::TypeBuilder<CameraFollow>& t) {
  t.field("offset", &CameraFollow::offset);
  t.field("target", &CameraFollow::target);
}

}  // namespace game::Tellomark
