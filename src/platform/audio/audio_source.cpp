/*
 * Keeps the play state of one main clip and its one-shots, and mirrors it onto device voices.
 * play() and play_one_shot() start voices, and late_update() then advances the clocks, ends what
 * has run its length and sends fresh parameters. Clip lengths decide when a sound ends, not the
 * device, so a voice id of 0 still counts as playing. One pause flag covers the main clip and the
 * one-shots together.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace engine {

AudioDevice& AudioSource::device() const {
  static NullAudioDevice none;  // a scene run without install_audio still keeps state
  if (auto* d = engine().service<AudioDevice>()) return *d;
  return none;
}

VoiceParams AudioSource::params(float volume_scale, bool looping) const {
  VoiceParams p;
  const Vec3 at = transform().position();
  const float fade =
      spatial ? attenuation(rolloff, min_distance, max_distance, glm::distance(at, device().listener_position())) : 1.f;
  // A negative volume becomes silence. Volume 0.5 with a fade of 0.25 and a group volume of 0.8
  // gives a gain of 0.1.
  p.gain = std::max(0.f, volume * volume_scale) * fade * device().volume_of(group);
  p.pitch = pitch;
  p.loop = looping;
  p.spatial = spatial;
  p.position = at;
  return p;
}

void AudioSource::play() {
  if (!clip || !active_and_enabled()) return;
  // Playing again restarts the main clip; one-shots already sounding carry on.
  stop_main();
  main_playing_ = true;
  time_ = 0.f;
  // The pause flag is shared, so lifting it must also resume the one-shots that were held with it.
  if (paused_) {
    paused_ = false;
    for (auto& s : shots_) device().pause_voice(s.voice, false);
  }
  voice_ = device().start_voice(*clip, params(1.f, loop), 0.f);
  heard_gain_ = params(1.f, loop).gain;
}

void AudioSource::play_one_shot(AudioClip* one_shot, float volume_scale) {
  if (!one_shot || !active_and_enabled()) return;
  const VoiceId v = device().start_voice(*one_shot, params(volume_scale, false), 0.f);
  // Recorded even when the voice is 0, so the shot still counts as playing for its full length.
  shots_.push_back({one_shot, volume_scale, 0.f, v});
  if (paused_) device().pause_voice(v, true);
}

void AudioSource::pause() {
  if (paused_) return;
  paused_ = true;
  device().pause_voice(voice_, true);
  for (auto& s : shots_) device().pause_voice(s.voice, true);
}

void AudioSource::unpause() {
  if (!paused_) return;
  paused_ = false;
  device().pause_voice(voice_, false);
  for (auto& s : shots_) device().pause_voice(s.voice, false);
}

void AudioSource::stop() {
  stop_main();
  time_ = 0.f;
  paused_ = false;
  for (auto& s : shots_) device().stop_voice(s.voice);
  shots_.clear();
}

void AudioSource::stop_main() {
  if (voice_) device().stop_voice(voice_);
  voice_ = 0;
  main_playing_ = false;
}

bool AudioSource::is_playing() const { return !paused_ && (main_playing_ || !shots_.empty()); }

void AudioSource::set_time(float seconds) {
  const float length = clip ? clip->length() : 0.f;
  time_ = std::clamp(seconds, 0.f, length);
  if (voice_) device().seek_voice(voice_, time_);
}

void AudioSource::on_enable() {
  if (play_on_awake && clip) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() { stop(); }

void AudioSource::late_update() {
  AudioDevice& out = device();
  // Refreshed before the pause check, so heard_gain() follows distance and volume changes while
  // paused too.
  heard_gain_ = params(1.f, loop).gain;
  if (paused_) return;
  // A negative pitch counts as 0 here, which stops the clock from running backwards.
  const float step = engine().time().unscaled_delta * std::max(pitch, 0.f);

  if (main_playing_) {
    const float length = clip ? clip->length() : 0.f;
    time_ += step;
    if (length <= 0.f) {
      stop_main();
      time_ = 0.f;
    } else if (time_ >= length) {
      if (loop) {
        // Keeps the overshoot: at 2.03 seconds into a 2 second clip, the clock goes on from 0.03.
        time_ = std::fmod(time_, length);
      } else {
        stop_main();
        time_ = 0.f;
      }
    }
    if (voice_) out.update_voice(voice_, params(1.f, loop));
  }

  for (auto& s : shots_) s.elapsed += step;
  // The voice is stopped before its entry goes, since the entry holds the only copy of the id
  // here.
  std::erase_if(shots_, [&](const OneShot& s) {
    if (s.elapsed < s.clip->length()) return false;
    out.stop_voice(s.voice);
    return true;
  });
  for (auto& s : shots_)
    if (s.voice) out.update_voice(s.voice, params(s.volume_scale, false));
}

}  // namespace engine
