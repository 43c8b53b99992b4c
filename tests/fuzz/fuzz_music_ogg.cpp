/*
 * Feeds each input, written as music.ogg, to the Ogg music entry.
 */
#include "FuzzMusic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzMusic(data, size, "music.ogg", &VARNSys::PlayMusic_Ogg_Sys);
  return 0;
}
