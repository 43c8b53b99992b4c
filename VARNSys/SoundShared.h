// Pieces the effect loader and the music stream share: the little-endian
// readers, the WAV header and chunk walk, and the OpenAL error check.
#pragma once

#include <cstdio>

// Four bytes as a zero-terminated tag; "" when the file ran out.
const char* readTag(FILE* f);
// Little-endian signed 32-bit; NothingRead when the file ran out.
int readInt(FILE* f);
// Little-endian unsigned 16-bit; NothingRead when the file ran out.
int readShort(FILE* f);
void skipBytes(int n, FILE* f);

struct WavFormat {
  int Channels;
  int Rate;
  int BytesPerSample;
};

// Reads "RIFF", "WAVE" and the "fmt " chunk that must come first. False for anything
// that is not PCM WAV, or whose layout leaves no whole sample frame.
bool ReadWavHeader(FILE* f, WavFormat& format);
// The OpenAL format for the layout, 0 when OpenAL has none.
int WavALFormat(const WavFormat& format);
// The next chunk's tag and size; false at the end of the file or on a size that
// cannot be right. On entry size holds the size of the chunk just passed (0
// before the first), so a pad byte after an odd-sized one can be stepped over.
bool NextWavChunk(FILE* f, long fileEnd, char tag[5], int& size);
long FileEnd(FILE* f);

// Fetches the pending OpenAL error and logs it with the text (which holds one "%i").
int ALCheck(const char* text);
