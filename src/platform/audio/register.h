// The audio module's entry points: its component classes for scene files, and
// the install step that opens the sound device and loads clips.
#pragma once

#include <string>

namespace engine {

class ComponentRegistry;
class Engine;
class AudioDevice;

struct AudioOptions {
  bool headless = true;     // no sound card: the null device (unless recording)
  std::string record_file;  // non-empty: OpenAL Soft's wave backend writes what is heard here
  bool hrtf = true;         // binaural panning for headphones, where the driver has it
};

// AudioSource, AudioListener and ReverbZone.
void register_audio_components(ComponentRegistry& registry);
// Clip loader ("buka_pintu" -> <assets>/sounds/buka_pintu.wav) and the
// engine-wide AudioDevice: OpenAL, or the null device when headless or when no
// device opens (one log line says which and why), and in every new scene a
// ReverbSystem that mixes its reverb zones at the listener.
AudioDevice& install_audio(Engine& engine, const AudioOptions& options);

// Points OpenAL Soft at its wave backend writing `file`. It reads its
// configuration once, at the first device opened in the process, so this must
// come before that. Returns false when the settings cannot be written.
bool prepare_wave_recording(const std::string& file);

}  // namespace engine
