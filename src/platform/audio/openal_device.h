// The real sound output through OpenAL Soft.
//
// Our world is left-handed (+x right of +z), OpenAL's is right-handed, so
// positions and directions cross over with z negated. Distance fall-off is
// worked out by the sources themselves (see attenuation.h), so OpenAL runs
// without a distance model and only pans: through HRTF when asked for (the
// default, made for headphones) and the driver has it. Where the driver has
// EFX, spatial voices also feed one reverb (the room the listener is in).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace engine {

class OpenAlDevice : public AudioDevice {
 public:
  // Opens the default output; null when no device opens (`error` says why).
  static std::unique_ptr<OpenAlDevice> open(std::string& error, bool hrtf = true);
  ~OpenAlDevice() override;

  bool is_null() const override { return false; }
  VoiceId start_voice(const AudioClip& clip, const VoiceParams& params, float offset) override;
  void update_voice(VoiceId voice, const VoiceParams& params) override;
  void pause_voice(VoiceId voice, bool paused) override;
  void seek_voice(VoiceId voice, float offset) override;
  void stop_voice(VoiceId voice) override;
  void set_listener(Vec3 position, Quat rotation) override;
  void set_reverb(const ReverbParams& params, float wet) override;
  void end_frame() override;  // frees voices that have run out

  std::string device_name() const;
  bool hrtf_on() const;
  bool has_reverb() const { return slot_ != 0; }

 private:
  // OpenAL's handle types differ between releases, so they are kept opaque here.
  OpenAlDevice(void* device, void* context) : device_(device), context_(context) {}
  unsigned buffer_for(const AudioClip& clip);
  void open_reverb();
  void send_to_reverb(unsigned source, bool spatial);

  void* device_;   // ALCdevice*
  void* context_;  // ALCcontext*
  std::map<const AudioClip*, unsigned> buffers_;
  std::map<VoiceId, unsigned> voices_;  // our id -> OpenAL source
  VoiceId next_id_ = 1;
  unsigned effect_ = 0, slot_ = 0;  // EFX reverb, 0 without EFX
};

}  // namespace engine
