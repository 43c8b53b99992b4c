// PNG images and sprite sheets. The sprite side follows the input's length, so
// the generated images stay whole as seeds and still meet every side.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const unsigned sides[] = {1, 8, 16, 32, 64, 128, 256, 512};
  std::string path = InputFile(data, size, "image.png");
  ASys.GetPNG(7, path.c_str(), sides[size % 8]);
  return 0;
}
