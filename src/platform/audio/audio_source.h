// A sound on a scene object: one main clip (play / pause / stop, looping or
// not) and any number of overlapping one-shots.
//
// The source keeps its own clock, advanced by real (unscaled) frame time × pitch,
// so pausing the game does not pause sounds, and the state is the same
// whether a sound card is present or not: a non-looping clip stops being
// "playing" after length / pitch seconds. A 3D source follows its object and
// fades with distance from the listener between min_distance and
// max_distance. Disabling the component or deactivating its object stops its
// sound; enabling it with play_on_awake plays the clip from the start.
// Its volume group's gain (effects, music, voice; see audio_device.h) and the
// master volume scale what is heard.
#pragma once

#include <vector>

#include "platform/audio/attenuation.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1.f;
  float pitch = 1.f;
  bool spatial = false;  // 3D: positioned and attenuated
  float min_distance = 1.f;
  float max_distance = 500.f;
  Rolloff rolloff = Rolloff::inverse;
  VolumeGroup group = VolumeGroup::effects;  // in scene files 0 effects, 1 music, 2 voice
  bool play_on_awake = true;

  void play();
  void play_one_shot(AudioClip* one_shot, float volume_scale = 1.f);
  void pause();
  void unpause();
  void stop();
  // True while the main clip or a one-shot sounds and the source is not paused.
  bool is_playing() const;
  bool is_paused() const { return paused_; }
  // Position of the main clip in seconds.
  float time() const { return time_; }
  void set_time(float seconds);
  // Volume this frame after distance attenuation and the group's volume.
  float heard_gain() const { return heard_gain_; }
  size_t one_shots_playing() const { return shots_.size(); }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void late_update() override;

  template <class Table>
  static void describe(Table& t) {
    t.field("clip", &AudioSource::clip);
    t.field("loop", &AudioSource::loop);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("spatial", &AudioSource::spatial);
    t.field("min_distance", &AudioSource::min_distance);
    t.field("max_distance", &AudioSource::max_distance);
    t.field("rolloff", &AudioSource::rolloff);
    t.field("group", &AudioSource::group);
    t.field("play_on_awake", &AudioSource::play_on_awake);
    t.method("play", &AudioSource::play);
    t.method("pause", &AudioSource::pause);
    t.method("unpause", &AudioSource::unpause);
    t.method("stop", &AudioSource::stop);
  }

 private:
  struct OneShot {
    AudioClip* clip;
    float volume_scale;
    float elapsed;
    VoiceId voice;
  };
  AudioDevice& device() const;
  VoiceParams params(float volume_scale, bool looping) const;
  void stop_main();

  bool main_playing_ = false;
  bool paused_ = false;
  float time_ = 0.f;
  float heard_gain_ = 0.f;
  VoiceId voice_ = 0;
  std::vector<OneShot> shots_;
};

}  // namespace engine
