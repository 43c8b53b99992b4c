// Four- and two-byte integers stored least significant byte first, as data
// files and WAV files keep them, whatever the machine's byte order.
#pragma once

#include <cstdint>
#include <cstdio>

#include "Tables.h"

// Little-endian signed 32-bit; NothingRead when the file ran out.
inline int readInt(FILE* f) {
  unsigned char b[4];
  if (fread(b, 1, 4, f) != 4) return NothingRead;
  return static_cast<int>(b[0] | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                          (uint32_t(b[3]) << 24));
}

// Little-endian unsigned 16-bit; NothingRead when the file ran out.
inline int readShort(FILE* f) {
  unsigned char b[2];
  return fread(b, 1, 2, f) == 2 ? b[0] | (b[1] << 8) : NothingRead;
}

// Byte k of out gets bits 8k to 8k + 7 of v.
inline void PutLittleEndian(int v, unsigned char* out) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; k++) out[k] = static_cast<unsigned char>((u >> (8 * k)) & 255);
}
