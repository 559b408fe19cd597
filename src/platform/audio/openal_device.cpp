/*
 * Plays voices through OpenAL, with an optional EFX reverb for spatial ones. open() creates the
 * device and context, then open_reverb() sets up one effect and one slot; a slot of 0 means no
 * reverb, and the other methods test for that. start_voice() gets a shared buffer per clip from
 * buffer_for(), makes an OpenAL source for it and files it under a new id in voices_. The later
 * voice calls look that id up and ignore one they do not find. end_frame() clears out voices that
 * have finished, and the destructor releases whatever is left.
 */
#include "platform/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

namespace {

ALCdevice* as_device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* as_context(void* p) { return static_cast<ALCcontext*>(p); }

// Mirrors z to convert to OpenAL's right-handed coordinates. Positions and listener axes both have
// to pass through here, or left and right would no longer agree.
Vec3 to_al(Vec3 v) { return {v.x, v.y, -v.z}; }

void apply(ALuint source, const VoiceParams& p) {
  alSourcef(source, AL_GAIN, p.gain);
  // OpenAL refuses a pitch of 0; a very slow voice is what the source means.
  alSourcef(source, AL_PITCH, p.pitch > 1e-3f ? p.pitch : 1e-3f);
  alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  // A non-spatial voice is placed relative to the listener at zero offset, so it stays centred
  // wherever the listener goes.
  alSourcei(source, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
  const Vec3 at = p.spatial ? to_al(p.position) : Vec3(0.f);
  alSource3f(source, AL_POSITION, at.x, at.y, at.z);
}

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::open(std::string& error, bool hrtf) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no sound device could be opened";
    return nullptr;
  }
  std::vector<ALCint> attributes;
  // Attributes are key and value pairs, added only when the device has the extension; the 0 pushed
  // last ends the list.
  if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) attributes.insert(attributes.end(), {ALC_HRTF_SOFT, hrtf ? ALC_TRUE : ALC_FALSE});
  if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 1});
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  // On failure the context, if there is one, is destroyed before its device is closed, and the
  // caller gets null with the reason in error.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "the sound device gave no context";
    return nullptr;
  }
  // The gain in VoiceParams already includes distance attenuation, so OpenAL's own model is off;
  // otherwise sounds would fade twice.
  alDistanceModel(AL_NONE);
  std::unique_ptr<OpenAlDevice> out(new OpenAlDevice(device, context));
  out->open_reverb();
  return out;
}

void OpenAlDevice::open_reverb() {
  if (!alcIsExtensionPresent(as_device(device_), "ALC_EXT_EFX")) return;
  // Clears any older error, so the check below speaks only for the reverb calls.
  alGetError();
  alGenEffects(1, &effect_);
  alEffecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
  alGenAuxiliaryEffectSlots(1, &slot_);
  if (alGetError() != AL_NO_ERROR) {  // the driver has EFX but no EAX reverb: stay dry
    if (slot_) alDeleteAuxiliaryEffectSlots(1, &slot_);
    if (effect_) alDeleteEffects(1, &effect_);
    slot_ = effect_ = 0;
    return;
  }
  // Loads the current preset into the slot at zero wetness, so nothing rings until a caller raises
  // it.
  set_reverb(reverb_, 0.f);
}

// The base class stores the values first, so reverb() and reverb_wet() report them even when there
// is no slot to play them.
void OpenAlDevice::set_reverb(const ReverbParams& r, float wet) {
  AudioDevice::set_reverb(r, wet);
  if (!slot_) return;
  alEffectf(effect_, AL_EAXREVERB_DENSITY, r.flDensity);
  alEffectf(effect_, AL_EAXREVERB_DIFFUSION, r.flDiffusion);
  alEffectf(effect_, AL_EAXREVERB_GAIN, r.flGain);
  alEffectf(effect_, AL_EAXREVERB_GAINHF, r.flGainHF);
  alEffectf(effect_, AL_EAXREVERB_GAINLF, r.flGainLF);
  alEffectf(effect_, AL_EAXREVERB_DECAY_TIME, r.flDecayTime);
  alEffectf(effect_, AL_EAXREVERB_DECAY_HFRATIO, r.flDecayHFRatio);
  alEffectf(effect_, AL_EAXREVERB_DECAY_LFRATIO, r.flDecayLFRatio);
  alEffectf(effect_, AL_EAXREVERB_REFLECTIONS_GAIN, r.flReflectionsGain);
  alEffectf(effect_, AL_EAXREVERB_REFLECTIONS_DELAY, r.flReflectionsDelay);
  alEffectfv(effect_, AL_EAXREVERB_REFLECTIONS_PAN, r.flReflectionsPan);
  alEffectf(effect_, AL_EAXREVERB_LATE_REVERB_GAIN, r.flLateReverbGain);
  alEffectf(effect_, AL_EAXREVERB_LATE_REVERB_DELAY, r.flLateReverbDelay);
  alEffectfv(effect_, AL_EAXREVERB_LATE_REVERB_PAN, r.flLateReverbPan);
  alEffectf(effect_, AL_EAXREVERB_ECHO_TIME, r.flEchoTime);
  alEffectf(effect_, AL_EAXREVERB_ECHO_DEPTH, r.flEchoDepth);
  alEffectf(effect_, AL_EAXREVERB_MODULATION_TIME, r.flModulationTime);
  alEffectf(effect_, AL_EAXREVERB_MODULATION_DEPTH, r.flModulationDepth);
  alEffectf(effect_, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, r.flAirAbsorptionGainHF);
  alEffectf(effect_, AL_EAXREVERB_HFREFERENCE, r.flHFReference);
  alEffectf(effect_, AL_EAXREVERB_LFREFERENCE, r.flLFReference);
  alEffectf(effect_, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, r.flRoomRolloffFactor);
  alEffecti(effect_, AL_EAXREVERB_DECAY_HFLIMIT, r.iDecayHFLimit);
  // A slot takes a copy of the effect's settings when the effect is attached. Attaching it again
  // on each change is what makes the new values heard.
  alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
  alAuxiliaryEffectSlotf(slot_, AL_EFFECTSLOT_GAIN, wet);
}

void OpenAlDevice::send_to_reverb(unsigned source, bool spatial) {
  if (!slot_) return;
  // Sounds in the world ring in the room; music and interface sounds stay dry.
  alSource3i(source, AL_AUXILIARY_SEND_FILTER, spatial ? static_cast<ALint>(slot_) : AL_EFFECTSLOT_NULL, 0,
             AL_FILTER_NULL);
}

// Asks the device for its actual state, which can differ from what open() requested; status stays
// 0, meaning off, if the query writes nothing.
bool OpenAlDevice::hrtf_on() const {
  ALCint status = 0;
  alcGetIntegerv(as_device(device_), ALC_HRTF_SOFT, 1, &status);
  return status == ALC_TRUE;
}

// Order matters: sources go before buffers, because OpenAL refuses to delete a buffer still
// attached to a source. The context must stay current until the last al call, and it is destroyed
// before the device closes.
OpenAlDevice::~OpenAlDevice() {
  for (auto& [id, source] : voices_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [clip, buffer] : buffers_)
    if (buffer) alDeleteBuffers(1, &buffer);
  if (slot_) alDeleteAuxiliaryEffectSlots(1, &slot_);
  if (effect_) alDeleteEffects(1, &effect_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(as_context(context_));
  alcCloseDevice(as_device(device_));  // the wave recorder finishes its file here
}

std::string OpenAlDevice::device_name() const {
  const ALCchar* name = alcGetString(as_device(device_), ALC_DEVICE_SPECIFIER);
  return name ? name : "";
}

// Uploads a clip on first use and returns the same buffer for later voices, keyed by the clip's
// address. A result of 0 means silence. A read error is remembered as 0, while a clip that merely
// has no samples is not, so that one is tried again next time.
unsigned OpenAlDevice::buffer_for(const AudioClip& clip) {
  if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
  try {
    if (!clip.ensure_samples()) return 0;
  } catch (const AssetError& e) {
    report(e.what());
    buffers_[&clip] = 0;  // said once: the clip stays silent
    return 0;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // alBufferData wants the size in bytes: 1000 stereo frames are 2000 samples, or 4000 bytes.
  alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sample_rate);
  clip.release_samples();  // the driver has its own copy; the file has them if they are needed again
  buffers_[&clip] = buffer;
  return buffer;
}

VoiceId OpenAlDevice::start_voice(const AudioClip& clip, const VoiceParams& params, float offset) {
  const ALuint buffer = buffer_for(clip);
  if (!buffer) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of hardware voices: stay silent
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  apply(source, params);
  send_to_reverb(source, params.spatial);
  // Set before playback begins, so the voice starts at the offset and not at the clip's beginning.
  if (offset > 0.f) alSourcef(source, AL_SEC_OFFSET, offset);
  alSourcePlay(source);
  // Ids come from a counter because OpenAL may reuse a deleted source's name. A caller still
  // holding the id of a finished voice then does not reach a newer one.
  const VoiceId id = next_id_++;
  voices_[id] = source;
  return id;
}

void OpenAlDevice::update_voice(VoiceId voice, const VoiceParams& params) {
  if (auto it = voices_.find(voice); it != voices_.end()) apply(it->second, params);
}

void OpenAlDevice::pause_voice(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (paused)
    alSourcePause(it->second);
  else
    alSourcePlay(it->second);
}

void OpenAlDevice::seek_voice(VoiceId voice, float offset) {
  if (auto it = voices_.find(voice); it != voices_.end()) alSourcef(it->second, AL_SEC_OFFSET, offset);
}

// Deletes the OpenAL source as well as stopping it, which frees it for another voice. The buffer
// stays in buffers_ for the next play.
void OpenAlDevice::stop_voice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  voices_.erase(it);
}

void OpenAlDevice::set_listener(Vec3 position, Quat rotation) {
  // Kept on the base class as well, in engine coordinates, because audio sources measure their
  // distance fade from it.
  listener_position_ = position;
  const Vec3 p = to_al(position), at = to_al(rotation * kForward), up = to_al(rotation * kUp);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  // OpenAL expects the forward vector first and the up vector after it, in one array of six.
  const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

// Finished ids are collected first and stopped afterwards, since stop_voice() erases from voices_
// and would break the loop over it. Paused voices report a different state and are kept.
void OpenAlDevice::end_frame() {
  std::vector<VoiceId> done;
  for (auto& [id, source] : voices_) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) done.push_back(id);
  }
  for (VoiceId id : done) stop_voice(id);
}

}  // namespace engine
