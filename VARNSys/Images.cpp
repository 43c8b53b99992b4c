// The image table: 105 numbered slots of square RGBA textures.
#include "VARNSys.h"

std::vector<unsigned char> Image[ImageSlots];
std::vector<unsigned char> ImageBlur[ImageSlots];
int iFramesW[ImageSlots];
float iFramesWz[ImageSlots];
int iSize[ImageSlots];
