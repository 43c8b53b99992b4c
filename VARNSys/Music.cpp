// Streamed music: one piece at a time, WAV or Ogg Vorbis, through the four
// music buffers queued in a ring on the music source.
#include <algorithm>
#include <vector>

#include <AL/al.h>

#include <vorbis/vorbisfile.h>

#include "AudioDevice.h"
#include "Backend.h"
#include "SafeOpen.h"
#include "Wav.h"

MusicState MusicSet;
float MusicVolB = 0;

struct StreamFormat {
  int Format;
  int Rate;
};

static int MusicBufferTick = 0;
static StreamFormat MusicBufferStats;
static FILE* MusicFile = nullptr;
static OggVorbis_File OggDecoder;
static OggVorbis_File* OggFile = nullptr;     // &OggDecoder while an Ogg stream is open
static long WavDataStart = 0, WavDataEnd = 0; // the PCM bytes of a WAV stream

static ALuint MusicSourceName() { return ALsource[MusicSource]; }

static void CloseMusicFile() {
  if (OggFile) ov_clear(OggFile);
  OggFile = nullptr;
  if (MusicFile) fclose(MusicFile);
  MusicFile = nullptr;
}

static void ApplyMusicSettings() {
  ALuint src = MusicSourceName();
  alSourcef(src, AL_PITCH, MusicSet.Pitch);
  alSourcef(src, AL_GAIN, MusicSet.Volume * MusicVolB);
  alSource3f(src, AL_POSITION, -MusicSet.Pan, 0, 0);
}

// While priming, the ring's next buffer is still free; after that the buffer to
// fill is the one the source has just finished.
static void QueueBlock(const void* data, int bytes) {
  ALuint src = MusicSourceName();
  ALuint name = MusicBuffer[MusicSet.Ring];
  if (MusicBufferTick > 0) alSourceUnqueueBuffers(src, 1, &name);
  alBufferData(name, MusicBufferStats.Format, data, bytes, MusicBufferStats.Rate);
  alSourceQueueBuffers(src, 1, &name);
  MusicSet.Ring = (MusicSet.Ring + 1) % MusicBuffers;
  MusicBufferTick++;
  ALCheck("Buffer Error %i");
}

// One block of file data; only whole blocks are played.
static int ReadWavBlock(std::vector<short>& block, bool& atEnd) {
  long left = WavDataEnd - ftell(MusicFile);
  size_t got = left >= MusicWavBlock ? fread(block.data(), 1, MusicWavBlock, MusicFile) : 0;
  atEnd = got < MusicWavBlock || ftell(MusicFile) >= WavDataEnd;
  return got == MusicWavBlock ? MusicWavBlock : 0;
}

// Damaged pages are skipped by the decoder, which reports each gap once; a file
// that is little but gaps counts as unreadable.
constexpr int OggGapsPerBlock = 64;

// Decodes up to a whole block of interleaved signed 16-bit little-endian samples.
// Data the decoder cannot get past ends the stream after what was decoded, looping or not.
static int ReadOggBlock(std::vector<short>& block, bool& atEnd) {
  char* out = reinterpret_cast<char*>(block.data());
  int room = MusicOggSamples * 2, got = 0, gaps = 0;
  while (got < room) {
    int section = 0;
    long n = ov_read(OggFile, out + got, room - got, 0, 2, 1, &section);
    if (n == OV_HOLE && ++gaps < OggGapsPerBlock) continue;
    if (n < 0) {
      ASys.Debuglog(ASys.fstrSys("Ogg Read Error %i", static_cast<int>(n)));
      MusicSet.Loop = 0;
    }
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  atEnd = got == 0;
  return got;
}

static void EndOfStream() {
  if (MusicSet.Loop != 1) {
    MusicSet.Type = 0;
    CloseMusicFile();
  } else if (OggFile) {
    if (ov_pcm_seek(OggFile, 0) != 0) {
      MusicSet.Type = 0;
      CloseMusicFile();
    }
  } else {
    fseek(MusicFile, WavDataStart, SEEK_SET);
  }
}

static void Refill(int type) {
  ALuint src = MusicSourceName();
  ALint processed = 0, state = 0;
  alGetSourcei(src, AL_BUFFERS_PROCESSED, &processed);
  alGetSourcei(src, AL_SOURCE_STATE, &state);
  if (MusicSet.Type != type || (processed < 1 && MusicBufferTick > 0)) return;
  alGetError();
  // A source that ran dry (no service while paused) has played every queued
  // block: prime afresh rather than play them all again.
  if (state == AL_STOPPED && MusicBufferTick > 0) {
    alSourcei(src, AL_BUFFER, 0);
    MusicBufferTick = -3;
    MusicSet.Ring = 0;
  }
  static std::vector<short> block(std::max(MusicWavBlock / 2, MusicOggSamples));
  bool atEnd = false;
  int bytes = type == MusicWav ? ReadWavBlock(block, atEnd) : ReadOggBlock(block, atEnd);
  if (bytes > 0) QueueBlock(block.data(), bytes);
  if (atEnd) EndOfStream();
  ApplyMusicSettings();
  if (bytes > 0 && state != AL_PLAYING) alSourcePlay(src);
}

static void StartStream(int type, const char* failText) {
  MusicSet.Pitch = 1;
  MusicSet.Volume = 1;
  MusicSet.Pan = 0;
  MusicBufferTick = -3;
  MusicSet.Ring = 0;
  MusicSet.Type = type;
  Refill(type);
  if (alGetError() != AL_NO_ERROR) fputs(failText, stderr);
}

// Detaching drops the whole queue at once; the ring table keeps its four
// distinct names, as nothing is unqueued into it.
void VARNSys::StopMusicSys() {
  ALuint src = MusicSourceName();
  alSourceStop(src);
  alSourcei(src, AL_BUFFER, 0);
  alGetError();
  MusicSet.Type = 0;
  MusicSet.Ring = 0;
  CloseMusicFile();
}

// The stream's PCM bytes: the first "data" chunk, cut at the end of the file.
static bool FindWavData(FILE* f) {
  WavFormat format;
  if (!ReadWavHeader(f, format) || WavALFormat(format) == 0) return false;
  bool found = false;
  WalkWavData(f, [&](int size) {
    WavDataStart = ftell(f);
    WavDataEnd = WavDataStart + size;
    MusicBufferStats = {WavALFormat(format), format.Rate};
    found = true;
    return false;
  });
  return found;
}

void VARNSys::PlayMusic_Wav_Sys(const char* path, int loop) {
  if (!ALctx) return;
  StopMusicSys();
  MusicSet.Loop = loop;
  FILE* f = OpenRegular(path);
  if (!f) {
    Debuglog(fstrSys("Error Opening Wave - %s", path));
    return;
  }
  if (!FindWavData(f)) {
    Debuglog(fstrSys("Wave Format Error - %s", path));
    fclose(f);
    return;
  }
  MusicFile = f;
  StartStream(MusicWav, "Error Opening WAV stream :(\n");
}

// The decoder reads the file we opened and leaves closing it to us.
static OggVorbis_File* OpenOgg(FILE* f) {
  if (!f || ov_open_callbacks(f, &OggDecoder, nullptr, 0, OV_CALLBACKS_NOCLOSE) != 0)
    return nullptr;
  return &OggDecoder;
}

void VARNSys::PlayMusic_Ogg_Sys(const char* path, int loop) {
  if (!ALctx) return;
  StopMusicSys();
  MusicSet.Loop = loop;
  FILE* f = OpenRegular(path);
  OggVorbis_File* ogg = OpenOgg(f);
  if (!ogg) {
    Debuglog("Error Opening Ogg");
    if (f) fclose(f);
    return;
  }
  MusicFile = f;
  OggFile = ogg;
  const vorbis_info* info = ov_info(ogg, -1);
  int channels = info ? info->channels : 0;
  int format = channels == 1 ? AL_FORMAT_MONO16 : channels == 2 ? AL_FORMAT_STEREO16 : 0;
  if (format == 0) {
    Debuglog(fstrSys("Ogg Format Error - %s", path));
    CloseMusicFile();
    return;
  }
  MusicBufferStats = {format, static_cast<int>(info->rate)};
  StartStream(MusicOgg, "Error Opening OGG stream :(\n");
}

void VARNSys::BufferMusic_Wav_Sys() { Refill(MusicWav); }
void VARNSys::BufferMusic_Ogg_Sys() { Refill(MusicOgg); }

void VARNSys::HandleMusicSys() {
  if (!ALctx) return;
  if (MusicSet.Type > 0) Refill(MusicSet.Type);
  ApplyMusicSettings();
}
