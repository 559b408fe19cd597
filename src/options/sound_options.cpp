/*
 * Carries the player's four volume settings to the audio device at the start of a frame. The work
 * is done only when the settings' version or the device differs from the one last served, so an
 * unchanged frame costs two look-ups and a comparison.
 */
#include "options/sound_options.h"

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/settings/player_settings.h"

#include <memory>

namespace game {

void SoundOptions::begin_frame() {
  auto* settings = engine_.service<engine::PlayerSettings>();
  auto* device = engine_.service<engine::AudioDevice>();
  // Leaving before the two marks below are written means the volumes still go out in the first
  // frame that has both services.
  if (!settings || !device) return;
  // The device pointer is compared as well, so a replaced device gets the volumes even though no
  // setting changed.
  if (settings->version() == applied_version_ && device == applied_device_) return;
  applied_version_ = settings->version();
  applied_device_ = device;
  auto gain = [&](const char* name) { return static_cast<float>(settings->number(name)); };
  device->master_volume = gain("master_volume");
  device->set_group_volume(engine::VolumeGroup::effects, gain("effects_volume"));
  device->set_group_volume(engine::VolumeGroup::music, gain("music_volume"));
  device->set_group_volume(engine::VolumeGroup::voice, gain("voice_volume"));
}

void install_sound_options(engine::Engine& engine) {
  engine.services().add(std::make_unique<SoundOptions>(engine));
}

}  // namespace game
