// The image table's slots: their pixels, and how each slot's square texture is
// cut into frames. The per-slot tables are written here only.
#include "Backend.h"

std::vector<unsigned char> Image[ImageSlots];
std::vector<unsigned char> ImageBlur[ImageSlots];
int iFramesW[ImageSlots];
float iFramesWz[ImageSlots];
int iSize[ImageSlots];

void DescribeSlot(int n, const SlotLayout& layout) {
  ASys.iFrames[n] = layout.Frames;
  iFramesW[n] = layout.PerRow;
  iFramesWz[n] = layout.CellShare;
  iSize[n] = layout.Side;
  ASys.iFramesSquare[n] = layout.FrameSide;
  ASys.iSizeScaled[n] = layout.CellScale;
}

void DescribePicture(int n, int side, float cellScale) {
  DescribeSlot(n, {1, side, 1.0f, side, side, cellScale});
}

void EmptySlot(int n) {
  ASys.iFrames[n] = -1;
  iSize[n] = 0;
  std::vector<unsigned char>().swap(Image[n]);
  ReleaseBlur(n);
  PixelsChanged(n);
}
