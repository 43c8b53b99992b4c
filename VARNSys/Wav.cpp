// The WAV reader. Refusals are logged here, so the effect loader and the music
// stream report a bad file in the same words.
#include <cstring>

#include <AL/al.h>

#include "LittleEndian.h"
#include "Backend.h"
#include "Wav.h"

const char* readTag(FILE* f) {
  static char tag[5];
  if (fread(tag, 1, 4, f) != 4) return "";
  tag[4] = 0;
  return tag;
}

static void skipBytes(int n, FILE* f) {
  if (n > 0) fseek(f, n, SEEK_CUR);
}

static long FileEnd(FILE* f) {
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

// The next chunk's tag and size; false at the end of the file or on a size that
// cannot be right. On entry size holds the size of the chunk just passed (0
// before the first). Writers differ on the pad byte after an odd-sized chunk:
// the unpadded reading wins whenever it finds a chunk there, else the padded
// one is tried.
static bool NextWavChunk(FILE* f, long fileEnd, char tag[5], int& size) {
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

void WalkWavData(FILE* f, const std::function<bool(int size)>& found) {
  long end = FileEnd(f);
  char tag[5];
  int size = 0;
  while (NextWavChunk(f, end, tag, size)) {
    if (strcmp(tag, "data") != 0) {
      skipBytes(size, f);
      continue;
    }
    long start = ftell(f);
    if (!found(size)) return;
    fseek(f, start + size, SEEK_SET);
  }
}

bool ReadWav(FILE* f, const WavDataSink& sink) {
  WavFormat format;
  if (!ReadWavHeader(f, format)) return false;
  WalkWavData(f, [&](int size) {
    std::vector<unsigned char> data(static_cast<size_t>(size));
    if (fread(data.data(), 1, data.size(), f) != data.size()) return false;
    sink(format, data);
    return true;
  });
  return true;
}

bool ParseWav(const std::string& bytes, const WavDataSink& sink) {
  FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  if (!f) {
    ASys.Debuglog("Bad Wave Header");
    return false;
  }
  bool ok = ReadWav(f, sink);
  fclose(f);
  return ok;
}
