// The WAV reader alone, over the input's bytes in memory: no temporary file and
// no audio device, so it runs many times faster than the loaders' targets and
// checks what the loaders rely on. Every accepted layout has a whole sample
// frame, and the data handed on never adds up to more than the input held.
#include <cstdlib>

#include "FuzzInput.h"
#include "Wav.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t handedOn = 0;
  ParseWav(bytes, [&](const WavFormat& format, const std::vector<unsigned char>& pcm) {
    if (format.Channels < 1 || format.BytesPerSample < 1) abort();
    handedOn += pcm.size();
  });
  if (handedOn > size) abort();
  return 0;
}
