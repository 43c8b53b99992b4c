// The OpenAL device, its context, the 32 sources and the music stream ring.
// Without a device every sound call later runs against no context and stays quiet.
#include <AL/al.h>
#include <AL/alc.h>

#include "AudioDevice.h"
#include "Backend.h"

ALCdevice* ALdev = nullptr;
ALCcontext* ALctx = nullptr;
// Becomes 1 only once a context is current and the sources and music buffers were generated
// without error.
int AudioEnabled = 0;
unsigned int ALsource[SoundSources];
unsigned int MusicBuffer[MusicBuffers];
unsigned int ALbuffer[SoundSlots];
int ALbufferActive[SoundSlots];

void VARNSys::OpenAudio() {
  // Cleared first, so any early return leaves audio off.
  AudioEnabled = 0;
  ALdev = alcOpenDevice(nullptr);
  if (!ALdev) {
    Debuglog("Audio Device Error");
    return;
  }
  ALctx = alcCreateContext(ALdev, nullptr);
  // When this fails the device stays open; CloseAudio's no-context branch closes it.
  if (!ALctx) {
    Debuglog("Audio Context Issue");
    return;
  }
  alcMakeContextCurrent(ALctx);
  Debuglog("OpenAL Audio Engaged!");
  AudioEnabled = 1;
  alGenSources(SoundSources, ALsource);
  for (int i = 0; i < MusicBuffers; i++) alGenBuffers(1, &MusicBuffer[i]);
  // The pending error covers both generate calls. On failure the context stays current and only
  // the flag drops.
  if (alGetError() != AL_NO_ERROR) {
    Debuglog("Error with Audio Buffers");
    AudioEnabled = 0;
  }
  // Facing along +z with +y up, and the listener placed at z = 1.
  const ALfloat orientation[6] = {0, 0, 1, 0, 1, 0};
  alListener3f(AL_POSITION, 0, 0, 1);
  alListener3f(AL_VELOCITY, 0, 0, 0);
  alListenerfv(AL_ORIENTATION, orientation);
}

void VARNSys::CloseAudio() {
  Debuglog("Closing OpenAL Audio");
  if (!ALctx) {
    if (ALdev) alcCloseDevice(ALdev);
    ALdev = nullptr;
    return;
  }
  // Music and effects are shut down while the context is still current. The context is released
  // before it is destroyed.
  StopMusicSys();
  ReleaseSounds();
  alDeleteSources(SoundSources, ALsource);
  alDeleteBuffers(MusicBuffers, MusicBuffer);
  AudioEnabled = 0;
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(ALctx);
  alcCloseDevice(ALdev);
  ALctx = nullptr;
  ALdev = nullptr;
}

int ALCheck(const char* text) {
  // Reading the error also clears it, so the next check sees only newer errors.
  int error = alGetError();
  if (error != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys(text, error));
  return error;
}
