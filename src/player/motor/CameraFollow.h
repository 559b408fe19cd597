// A camera that keeps the offset to its target it had at creation, without
// rotation or smoothing, after everything has moved.
#pragma once

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace game::Tellomark {

class CameraFollow : public engine::Component {
 public:
  engine::Vec3 offset{0.f, 0.f, 0.f};
  engine::GameObject* target = nullptr;

  void awake() override;
  void late_update() override;

  static void describe(engine::TypeBuilder<CameraFollow>& t);
};

}  // namespace game::Tellomark
