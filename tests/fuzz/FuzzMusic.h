// Music: a file opened through the framework's own entry for its kind, then a
// few services of the stream, which refill, loop and end it. Each music
// target includes this once.
#pragma once

#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLog();
  OpenSilentAudio();
  return 0;
}

inline void FuzzMusic(const uint8_t* data, size_t size, const char* name,
                      void (VARNSys::*open)(const char*, int)) {
  std::string path = InputFile(data, size, name);
  (ASys.*open)(path.c_str(), 1);
  for (int k = 0; k < 8; k++) ASys.HandleMusicSys();
  ASys.StopMusicSys();
}
