// Sound effects: one OpenAL buffer per effect number, played on the 31 effect
// sources in strict rotation. Source 31 belongs to the music.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <AL/al.h>

#include "SoundShared.h"
#include "VARNSys.h"

int SFXData[SoundSlots][SFXDataInts];

// Which effect each source last started; -1 for none, so no effect number ever
// matches a source that has not played.
static std::array<int, SoundSources> ALsourcebuffer = [] {
  std::array<int, SoundSources> none{};
  none.fill(-1);
  return none;
}();
static int ALChannel = 0;

const char* readTag(FILE* f) {
  static char tag[5];
  if (fread(tag, 1, 4, f) != 4) return "";
  tag[4] = 0;
  return tag;
}

int readInt(FILE* f) {
  unsigned char b[4];
  if (fread(b, 1, 4, f) != 4) return NothingRead;
  return static_cast<int>(b[0] | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                          (uint32_t(b[3]) << 24));
}

int readShort(FILE* f) {
  unsigned char b[2];
  return fread(b, 1, 2, f) == 2 ? b[0] | (b[1] << 8) : NothingRead;
}

void skipBytes(int n, FILE* f) {
  if (n > 0) fseek(f, n, SEEK_CUR);
}

long FileEnd(FILE* f) {
  long here = ftell(f);
  fseek(f, 0, SEEK_END);
  long end = ftell(f);
  fseek(f, here, SEEK_SET);
  return end;
}

// Reads on past a wrong tag (the readers only return "nothing read"), so that
// every refusal ends at the one message.
bool ReadWavHeader(FILE* f, WavFormat& format) {
  long end = FileEnd(f);
  bool riff = strcmp(readTag(f), "RIFF") == 0;
  readInt(f);
  riff = riff && strcmp(readTag(f), "WAVE") == 0 && strcmp(readTag(f), "fmt ") == 0;
  int size = readInt(f);
  bool pcm = readShort(f) == 1;
  format.Channels = readShort(f);
  format.Rate = readInt(f);
  readInt(f);
  readShort(f);
  int bits = readShort(f);
  format.BytesPerSample = bits / 8;
  // A frame size of zero would divide the frame count by zero.
  if (!riff || !pcm || size < 16 || size - 16 > end - ftell(f) || format.Channels < 1 || bits < 8) {
    ASys.Debuglog("Bad Wave Header");
    return false;
  }
  skipBytes(size - 16, f);
  return true;
}

int WavALFormat(const WavFormat& format) {
  static const int formats[2][2] = {{AL_FORMAT_MONO8, AL_FORMAT_STEREO8},
                                    {AL_FORMAT_MONO16, AL_FORMAT_STEREO16}};
  int b = format.BytesPerSample, c = format.Channels;
  return (b == 1 || b == 2) && (c == 1 || c == 2) ? formats[b - 1][c - 1] : 0;
}

// Chunk tags are four printable characters; a pad byte read as the start of a
// tag is not.
static bool IsChunkTag(const char* tag) {
  for (int k = 0; k < 4; k++)
    if (tag[k] < ' ' || tag[k] > '~') return false;
  return true;
}

// A chunk's tag and size; false at the end of the file.
static bool ReadChunkHead(FILE* f, char tag[5], int& size) {
  const char* read = readTag(f);
  if (feof(f)) return false;
  memcpy(tag, read, 5);
  size = readInt(f);
  return true;
}

static bool FitsInFile(int size, FILE* f, long fileEnd) {
  return size >= 0 && size <= fileEnd - ftell(f);
}

// Writers differ on the pad byte after an odd-sized chunk: the unpadded
// reading wins whenever it finds a chunk there, else the padded one is tried.
bool NextWavChunk(FILE* f, long fileEnd, char tag[5], int& size) {
  bool afterOdd = size % 2 != 0;
  long here = ftell(f);
  if (!ReadChunkHead(f, tag, size)) return false;
  bool fits = FitsInFile(size, f, fileEnd);
  if (afterOdd && !(fits && IsChunkTag(tag))) {
    char padTag[5];
    int padSize = 0;
    fseek(f, here + 1, SEEK_SET);
    if (ReadChunkHead(f, padTag, padSize) && FitsInFile(padSize, f, fileEnd) &&
        IsChunkTag(padTag)) {
      memcpy(tag, padTag, 5);
      size = padSize;
      return true;
    }
    clearerr(f);
    fseek(f, here + 8, SEEK_SET);
  }
  if (!fits) ASys.Debuglog(ASys.fstrSys("Bad Wave Chunk %i", size));
  return fits;
}

int ALCheck(const char* text) {
  int error = alGetError();
  if (error != AL_NO_ERROR) ASys.Debuglog(ASys.fstrSys(text, error));
  return error;
}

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

// Every "data" chunk is uploaded in turn, so the last one wins.
static void LoadWavData(int n, FILE* f) {
  WavFormat format;
  if (!ReadWavHeader(f, format)) return;
  long end = FileEnd(f);
  char tag[5];
  int size = 0;
  while (NextWavChunk(f, end, tag, size)) {
    if (strcmp(tag, "data") != 0) {
      skipBytes(size, f);
      continue;
    }
    std::vector<unsigned char> data(static_cast<size_t>(size));
    if (fread(data.data(), 1, data.size(), f) != data.size()) return;
    UploadEffect(n, format, data);
  }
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
  FILE* f = fopen(path, "rb");
  if (!f) {
    Debuglog("Error Opening Wave");
    return;
  }
  LoadWavData(n, f);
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
