/*
 * Feeds each input, written as music.wav, to the WAV music entry.
 */
#include "FuzzMusic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzMusic(data, size, "music.wav", &VARNSys::PlayMusic_Wav_Sys);
  return 0;
}
