/*
 * Hands the object's position and rotation to the sound device on each late update, or does
 * nothing when no device is installed.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace engine {

void AudioListener::late_update() {
  if (auto* device = engine().service<AudioDevice>()) device->set_listener(transform().position(), transform().rotation());
}

}  // namespace engine
