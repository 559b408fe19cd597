// Per-scene system that runs the virtual cameras and the camera shake.
//
// After the frame's late updates it picks the live virtual camera and moves
// the main camera to its pose (blending for `blend_seconds` when the live one
// changes; the main camera is left alone while no virtual camera is active).
// Shakes add up and decay; the renderer applies shake_position/rotation to
// the main camera's view only, so game code never sees a shaken transform.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {

class Scene;
class VirtualCamera;

class CameraDirector : public Service {
 public:
  explicit CameraDirector(Scene& scene) : scene_(scene) {}

  float blend_seconds = 0.3f;

  VirtualCamera* live() const { return live_; }
  bool blending() const { return blend_left_ > 0.f; }

  void add_shake(float strength, float frequency, float duration);
  bool shaking() const { return !shakes_.empty(); }
  Vec3 shake_position() const { return shake_position_; }
  Quat shake_rotation() const { return shake_rotation_; }

  void late_step(float dt) override;

 private:
  VirtualCamera* pick_live();
  void step_shakes(float dt);

  struct Shake {
    float strength, frequency, duration, age = 0.f, phase;
  };
  Scene& scene_;
  VirtualCamera* live_ = nullptr;
  std::map<VirtualCamera*, uint64_t> came_on_;  // when each active one came on
  uint64_t tick_ = 0;
  float blend_left_ = 0.f;
  Vec3 blend_from_pos_{0.f};
  Quat blend_from_rot_{1, 0, 0, 0};
  std::vector<Shake> shakes_;
  Vec3 shake_position_{0.f};
  Quat shake_rotation_{1, 0, 0, 0};
};

}  // namespace engine
