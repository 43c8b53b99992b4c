// Sound effects: one WAV file loaded into an effect slot and played.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLog();
  OpenSilentAudio();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = InputFile(data, size, "effect.wav");
  ASys.GetWAV(5, path.c_str());
  ASys.PlayWAV(5, 1, 1, 0, 0);
  return 0;
}
