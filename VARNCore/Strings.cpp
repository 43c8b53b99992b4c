// Formatted text into the 30 rotating scratch buffers.
#include <cstdarg>
#include <cstdio>

#include "VARNCore.h"

char* VARNCore::NextScratch() {
  TempstrUse = (TempstrUse + 1) % ScratchTexts;
  if (TempstrUse < 0) TempstrUse = 0;
  return Tempstr[TempstrUse];
}

char* VARNCore::fstr(const char* format, ...) {
  char* out = NextScratch();
  va_list args;
  va_start(args, format);
  vsnprintf(out, ScratchChars, format, args);
  va_end(args);
  return out;
}

int VARNCore::tstr(const char* format, ...) {
  char* out = NextScratch();
  va_list args;
  va_start(args, format);
  int n = vsnprintf(out, ScratchChars, format, args);
  va_end(args);
  if (n < 0) return 0;
  return n < ScratchChars ? n : ScratchChars - 1;
}
