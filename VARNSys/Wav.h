// Reading PCM WAV, for the effect loader and the music stream alike: the
// header, one walk over the chunks, and a reader over bytes in memory.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct WavFormat {
  int Channels;
  int Rate;
  int BytesPerSample;
};

// Four bytes as a zero-terminated tag; "" when the file ran out.
const char* readTag(FILE* f);

// Reads "RIFF", "WAVE" and the "fmt " chunk that must come first. False for anything
// that is not PCM WAV, or whose layout leaves no whole sample frame.
bool ReadWavHeader(FILE* f, WavFormat& format);
// The OpenAL format for the layout, 0 when OpenAL has none.
int WavALFormat(const WavFormat& format);

// Walks the chunks after the header. At each "data" chunk, found gets its size
// with the file at its first byte; the walk goes on past the chunk while found
// returns true; a chunk that cannot be right ends it.
void WalkWavData(FILE* f, const std::function<bool(int size)>& found);

// Each "data" chunk's bytes in file order, after the header they follow.
using WavDataSink = std::function<void(const WavFormat&, const std::vector<unsigned char>&)>;
// The whole reading of an open file; false when its header is refused.
bool ReadWav(FILE* f, const WavDataSink& sink);
// The same reading over a file's bytes held in memory.
bool ParseWav(const std::string& bytes, const WavDataSink& sink);
