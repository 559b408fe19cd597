/*
 * Scales its amplitude by the given force and hands the shake to the scene's CameraDirector;
 * without one, nothing happens.
 */
#include "platform/render/impulse_source.h"

#include "platform/core/scene.h"
#include "platform/render/camera_director.h"

namespace engine {

void ImpulseSource::generate_impulse(float force) {
  if (auto* director = scene().system<CameraDirector>())
    director->add_shake(force * amplitude, frequency, duration);
}

}  // namespace engine
