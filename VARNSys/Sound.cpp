// Sound effects: one OpenAL buffer per effect number, played on the 31 effect
// sources in strict rotation. Source 31 belongs to the music.
#include <algorithm>
#include <array>
#include <vector>

#include <AL/al.h>

#include "AudioDevice.h"
#include "Backend.h"
#include "SafeOpen.h"
#include "Wav.h"

int SFXData[SoundSlots][SFXDataInts];

// Which effect each source last started; -1 for none, so no effect number ever
// matches a source that has not played.
static std::array<int, SoundSources> ALsourcebuffer = [] {
  std::array<int, SoundSources> none{};
  none.fill(-1);
  return none;
}();
static int ALChannel = 0;

// Stopping and detaching is the only way OpenAL lets go of a buffer attached
// with AL_BUFFER: it neither unqueues nor deletes one in use.
static void DetachSource(int s) {
  alSourceStop(ALsource[s]);
  alSourcei(ALsource[s], AL_BUFFER, 0);
  ALsourcebuffer[s] = -1;
}

static void FreeEffectSources(int n) {
  for (int s = 0; s < MusicSource; s++) {
    if (ALsourcebuffer[s] != n) continue;
    ASys.Debuglog(ASys.fstrSys("Freeing Buffer %i", s));
    DetachSource(s);
  }
  ALCheck("Source->Buffer Error %i");
}

static void DeleteEffectBuffer(int n) {
  if (ALbufferActive[n] != 1) return;
  alDeleteBuffers(1, &ALbuffer[n]);
  ALbufferActive[n] = 0;
}

static void UploadEffect(int n, const WavFormat& format, const std::vector<unsigned char>& data) {
  int size = static_cast<int>(data.size());
  int* info = SFXData[n];
  info[0] = size;
  info[1] = size / (format.Channels * format.BytesPerSample);
  info[2] = format.Channels;
  info[3] = format.BytesPerSample;
  info[4] = format.Rate;
  alBufferData(ALbuffer[n], WavALFormat(format), data.data(), size, format.Rate);
  ASys.Debuglog(ASys.fstrSys("     Load %i bytes", size));
  ALCheck("Post Error %i");
}

void VARNSys::GetWAV(int n, const char* path) {
  if (!ALctx) return;
  if (n < 0 || n >= SoundSlots) {
    Debuglog(fstrSys("Bad Sound Number %i", n));
    return;
  }
  alGetError();
  FreeEffectSources(n);
  DeleteEffectBuffer(n);
  ALCheck("Delete Buffer Error %i");
  alGenBuffers(1, &ALbuffer[n]);
  ALbufferActive[n] = ALCheck("Generate Buffer Error %i") == AL_NO_ERROR ? 1 : 0;
  FILE* f = OpenRegular(path);
  if (!f) {
    Debuglog("Error Opening Wave");
    return;
  }
  // Every "data" chunk is uploaded in turn, so the last one wins.
  ReadWav(f, [n](const WavFormat& format, const std::vector<unsigned char>& data) {
    UploadEffect(n, format, data);
  });
  fclose(f);
}

void VARNSys::PlayWAV(int n, float pitch, float volume, float pan, int loop) {
  if (!ALctx || n < 0 || n >= SoundSlots || ALbufferActive[n] != 1) return;
  ALChannel = (ALChannel + 1) % MusicSource;
  ALsourcebuffer[ALChannel] = n;
  ALuint s = ALsource[ALChannel];
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(ALbuffer[n]));
  alSourcef(s, AL_PITCH, std::clamp(pitch, 0.25f, 16.0f));
  alSourcef(s, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  alSource3f(s, AL_POSITION, -std::clamp(pan, -1.0f, 1.0f), 0, 0);
  alSourcei(s, AL_LOOPING, loop == 1 ? AL_TRUE : AL_FALSE);
  alSourcePlay(s);
}

void VARNSys::ReleaseSounds() {
  alGetError();
  for (int s = 0; s < MusicSource; s++) DetachSource(s);
  for (int n = 0; n < SoundSlots; n++) DeleteEffectBuffer(n);
  ALChannel = 0;
  ALCheck("Delete Buffer Error %i");
}
