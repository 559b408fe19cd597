/*
 * Registers the audio components and gives an engine its sound output. install_audio sets the clip
 * loader, hooks a reverb system into new scenes, then settles on an OpenAL device or the null
 * device. When a recording is asked for, temporary settings for OpenAL Soft are written before the
 * device opens and deleted right after, with an exit handler as a second chance.
 */
#include "platform/audio/register.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/openal_device.h"
#include "platform/audio/reverb_mixer.h"
#include "platform/audio/reverb_zone.h"
#include "platform/core/scene.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"

namespace engine {

void register_audio_components(ComponentRegistry& r) {
  r.add<AudioSource>("AudioSource");
  r.add<AudioListener>("AudioListener");
  r.add<ReverbZone>("ReverbZone");
}

namespace {

// The recorder's settings live in a folder of this run's own: mkdtemp makes
// it under a fresh name that only this user can enter, so nothing planted in
// the shared temporary folder is followed or overwritten.
std::string& settings_folder() {
  static std::string folder;
  return folder;
}

}  // namespace

bool prepare_wave_recording(const std::string& file) {
  // Drops the folder of an earlier call, since settings_folder() remembers only one path.
  remove_wave_recording_settings();
  std::string folder = (std::filesystem::temp_directory_path() / "first-day-openal-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the path is only usable after it succeeds.
  if (!mkdtemp(folder.data())) return false;
  settings_folder() = folder;
  // Registered once however often this runs. The folder string was already built by the calls
  // above, and exit works in reverse order, so the handler runs before that string is destroyed.
  static const bool removed_at_exit = std::atexit(remove_wave_recording_settings) == 0;
  (void)removed_at_exit;
  const std::string conf = folder + "/alsoft.conf";
  std::ofstream out(conf);
  // 16-bit stereo, so any WAV reader (sox, our own loader) takes the recording.
  out << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n\n"
      << "[wave]\nfile = " << std::filesystem::absolute(file).string() << "\n";
  if (!out) {
    remove_wave_recording_settings();
    return false;
  }
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  return true;
}

void remove_wave_recording_settings() {
  std::string& folder = settings_folder();
  if (folder.empty()) return;
  // With an error code passed in, a failed delete does not throw, which would end the program
  // inside an exit handler. Clearing the path makes a second call do nothing.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  folder.clear();
}

AudioDevice& install_audio(Engine& engine, const AudioOptions& options) {
  AssetLibrary& assets = engine.assets();
  if (!assets.can_load<AudioClip>())
    assets.set_loader<AudioClip>([&assets](const std::string& name) {
      return load_wav_file(assets.root() + "/sounds/" + name + ".wav", name, true);  // samples at first play
    });
  // An engine that already has a device stops here, so the scene hook below is not added twice.
  if (auto* existing = engine.service<AudioDevice>()) return *existing;
  engine.on_scene_created([](Scene& scene) { scene.systems().add(std::make_unique<ReverbSystem>(scene)); });

  const bool recording = !options.record_file.empty();
  // A recording wins over headless: with headless true and record_file "out.wav" this test fails
  // and the wave backend is set up.
  if (options.headless && !recording) {
    engine.log("audio: headless run, sound goes to the null device");
    return engine.services().add(std::make_unique<NullAudioDevice>());
  }
  if (recording && !prepare_wave_recording(options.record_file)) {
    engine.log("audio: cannot write the recorder's settings; sound goes to the null device");
    return engine.services().add(std::make_unique<NullAudioDevice>());
  }
  std::string error;
  auto device = OpenAlDevice::open(error, options.hrtf);
  remove_wave_recording_settings();  // read by now
  if (device) {
    engine.log((recording ? "audio: recording to " + options.record_file : "audio: playing on " + device->device_name()) +
               (device->hrtf_on() ? ", HRTF on" : ", HRTF off") + (device->has_reverb() ? ", reverb on" : ", no reverb"));
    device->report = [&engine](const std::string& text) { engine.log("audio: " + text); };
    return engine.services().add(std::move(device));
  }
  engine.log("audio: " + error + "; sound goes to the null device");
  return engine.services().add(std::make_unique<NullAudioDevice>());
}

}  // namespace engine
