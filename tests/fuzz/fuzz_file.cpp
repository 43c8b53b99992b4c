// The data-file reader: the input is the file, read back by a mix of integer,
// byte, line and seek calls that the file's own bytes choose.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = InputFile(data, size, "data.bin");
  if (!ASys.ReadFile_Sys(path)) abort();
  for (int step = 0; step < 64; step++) {
    int op = ASys.ReadByte_Sys();
    if (op < 0) break;
    if (op % 4 == 0) ASys.ReadInt_Sys();
    if (op % 4 == 1) ASys.ReadString_Sys();
    if (op % 4 == 2) ASys.FileSeek_Sys(ASys.ReadIntb_Sys());
    if (op % 4 == 3) ASys.FilePos_Sys();
  }
  ASys.CloseFile_Sys();
  return 0;
}
