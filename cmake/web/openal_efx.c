/* The web build's OpenAL (emscripten's, on WebAudio) has no EFX: it never
   reports ALC_EXT_EFX, so the game keeps its sounds dry and never calls these.
   They exist only so the code that uses EFX where OpenAL Soft offers it links. */
#include <AL/al.h>

void alGenEffects(ALsizei n, ALuint* effects) { for (ALsizei i = 0; i < n; ++i) effects[i] = 0; }
void alDeleteEffects(ALsizei n, const ALuint* effects) { (void)n; (void)effects; }
void alEffecti(ALuint effect, ALenum param, ALint value) { (void)effect; (void)param; (void)value; }
void alEffectf(ALuint effect, ALenum param, ALfloat value) { (void)effect; (void)param; (void)value; }
void alEffectfv(ALuint effect, ALenum param, const ALfloat* values) { (void)effect; (void)param; (void)values; }
void alGenAuxiliaryEffectSlots(ALsizei n, ALuint* slots) { for (ALsizei i = 0; i < n; ++i) slots[i] = 0; }
void alDeleteAuxiliaryEffectSlots(ALsizei n, const ALuint* slots) { (void)n; (void)slots; }
void alAuxiliaryEffectSloti(ALuint slot, ALenum param, ALint value) { (void)slot; (void)param; (void)value; }
void alAuxiliaryEffectSlotf(ALuint slot, ALenum param, ALfloat value) { (void)slot; (void)param; (void)value; }
