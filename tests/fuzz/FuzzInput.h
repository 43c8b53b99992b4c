// Shared by the fuzz targets: the framework's loaders take file names, so each
// input is written to a file of this process's own before it is loaded.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Backend.h"

inline std::string FuzzDir() {
  static std::string dir = [] {
    std::string d = "/tmp/brimble-fuzz-" + std::to_string(getpid());
    std::string make = "mkdir -p " + d;
    if (system(make.c_str()) != 0) abort();
    return d;
  }();
  return dir;
}

inline std::string InputFile(const uint8_t* data, size_t size, const char* name) {
  std::string path = FuzzDir() + "/" + name;
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) abort();
  if (size) fwrite(data, 1, size, f);
  fclose(f);
  return path;
}

// A silent OpenAL device, opened once for the whole run.
inline void OpenSilentAudio() {
  std::string conf =
      InputFile(reinterpret_cast<const uint8_t*>("[general]\ndrivers=null\n"), 23, "alsoft.conf");
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  ASys.OpenAudio();
  if (!ALctx) abort();
}

// The numbered log would print a line for every refused input.
inline void QuietLog() {
  if (!freopen("/dev/null", "w", stdout)) abort();
}
