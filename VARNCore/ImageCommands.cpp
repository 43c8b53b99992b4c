// Image commands: a frame of an image slot placed on the virtual screen.
#include "VARNCore.h"
#include "VARNSys.h"

// Slots outside the table count as missing, like slots nothing was loaded into.
static bool ImageMissing(int img) { return img < 0 || img >= ImageSlots || ASys.iFrames[img] < 0; }

// Centre relative to the screen's middle, and the size the renderer scales by the slot's cells.
static void PlaceImage(double* rec, float x, float y) {
  rec[RecX] = x - rw2;
  rec[RecY] = y - rh2;
  rec[RecW] = ASys.DrawSet[DsSizeX] * ASys.VirtualScale;
  rec[RecH] = ASys.DrawSet[DsSizeY] * ASys.VirtualScale;
}

void VARNCore::DrawImg(int img, float x, float y, int f, float) {
  if (ImageMissing(img)) return;
  double* rec = NewCommand(CmdImage);
  if (!rec) return;
  PlaceImage(rec, x, y);
  rec[RecFrameAsked] = f;
  rec[RecImage] = img;
  rec[RecFrame] = f;
  CommitCommand();
}

void VARNCore::DrawBlur(int img, float x, float y, int b) {
  if (ImageMissing(img)) {
    ASys.Debuglog(fstr("Missing Image %i", img));
    return;
  }
  double* rec = NewCommand(CmdBlurImage);
  if (!rec) return;
  PlaceImage(rec, x, y);
  rec[RecImage] = img;
  rec[RecFrame] = b;
  CommitCommand();
}

void VARNCore::QuadImg(int img, float x1, float y1, float x2, float y2, float x3, float y3,
                       float x4, float y4, int f) {
  if (ImageMissing(img)) {
    ASys.Debuglog(fstr("Missing Image %i", img));
    return;
  }
  double* rec = NewCommand(CmdQuadImage);
  if (!rec) return;
  const float corners[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
  for (int i = 0; i < 8; i += 2) {
    rec[RecCorners + i] = corners[i] - rw2;
    rec[RecCorners + 1 + i] = corners[i + 1] - rh2;
  }
  rec[RecImage] = img;
  rec[RecFrame] = f;
  CommitCommand();
}
