// The sound output: the OpenAL device, or the null device when there is no
// sound card or the run is headless.
//
// Sources keep their own play state and clock, so they behave the same on
// both devices; the device only turns voices into sound. A voice is one
// playing clip (a source's main clip or one of its one-shots).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/reverb.h"
#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {

class AudioClip;

using VoiceId = uint32_t;  // 0: no voice

// Volume groups the player sets apart in the options (master scales them all).
enum class VolumeGroup : int { effects = 0, music = 1, voice = 2 };  // music: ambience and music

struct VoiceParams {
  float gain = 1.f;   // volume after distance attenuation and group volume
  float pitch = 1.f;
  bool loop = false;
  bool spatial = false;
  Vec3 position{0.f};
};

class AudioDevice : public Service {
 public:
  virtual bool is_null() const = 0;
  // Starts `clip` at `offset` seconds; returns 0 when nothing will sound.
  virtual VoiceId start_voice(const AudioClip& clip, const VoiceParams& params, float offset) = 0;
  virtual void update_voice(VoiceId voice, const VoiceParams& params) = 0;
  virtual void pause_voice(VoiceId voice, bool paused) = 0;
  virtual void seek_voice(VoiceId voice, float offset) = 0;
  virtual void stop_voice(VoiceId voice) = 0;
  virtual void set_listener(Vec3 position, Quat rotation) = 0;
  // The room's reverb on every spatial voice, `wet` 0 (dry) to 1.
  virtual void set_reverb(const ReverbParams& params, float wet) {
    reverb_ = params;
    reverb_wet_ = wet;
  }

  Vec3 listener_position() const { return listener_position_; }
  const ReverbParams& reverb() const { return reverb_; }
  float reverb_wet() const { return reverb_wet_; }

  // Gains 0..1; sources pick them up on their next frame.
  float master_volume = 1.f;
  void set_group_volume(VolumeGroup group, float gain);
  float group_volume(VolumeGroup group) const;
  // master × the group's gain.
  float volume_of(VolumeGroup group) const { return master_volume * group_volume(group); }

  // Where a device says what went wrong while playing (a clip's file that
  // can no longer be read); the engine's log once the device is installed.
  std::function<void(const std::string&)> report = [](const std::string&) {};

 protected:
  Vec3 listener_position_{0.f};
  ReverbParams reverb_ = EFX_REVERB_PRESET_GENERIC;
  float reverb_wet_ = 0.f;
  float group_volumes_[3] = {1.f, 1.f, 1.f};
};

inline void AudioDevice::set_group_volume(VolumeGroup group, float gain) {
  group_volumes_[static_cast<int>(group)] = gain < 0.f ? 0.f : gain > 1.f ? 1.f : gain;
}
inline float AudioDevice::group_volume(VolumeGroup group) const { return group_volumes_[static_cast<int>(group)]; }

// Sound goes nowhere; sources still run their state machine and clock.
class NullAudioDevice : public AudioDevice {
 public:
  bool is_null() const override { return true; }
  VoiceId start_voice(const AudioClip&, const VoiceParams&, float) override { return 0; }
  void update_voice(VoiceId, const VoiceParams&) override {}
  void pause_voice(VoiceId, bool) override {}
  void seek_voice(VoiceId, float) override {}
  void stop_voice(VoiceId) override {}
  void set_listener(Vec3 position, Quat) override { listener_position_ = position; }
};

}  // namespace engine
