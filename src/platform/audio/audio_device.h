// The sound output: the OpenAL device, or the null device when there is no
// sound card or the run is headless.
//
// Sources keep their own play state and clock, so they behave the same on
// both devices; the device only turns voices into sound. A voice is one
// playing clip (a source's main clip or one of its one-shots).
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace engine {

class AudioClip;

using VoiceId = uint32_t;  // 0: no voice

struct VoiceParams {
  float gain = 1.f;   // volume after distance attenuation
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

  Vec3 listener_position() const { return listener_position_; }

 protected:
  Vec3 listener_position_{0.f};
};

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
