// Pictures taken from the framebuffer: the F10 screenshot saved as PNG, and the
// copy of the screen that the game can draw back as image 102.
#include <GL/gl.h>
#include <algorithm>
#include <cstring>
#include <lodepng.h>

#include "GLCalls.h"
#include "Backend.h"
#include "SafeOpen.h"

static size_t PixelBytes(int w, int h) { return static_cast<size_t>(w) * h * 4; }

// Reads the w x h frame into the scratch slot, bottom row first. Called before
// the buffer swap, the default read buffer (the back one) holds the frame just
// drawn; some drivers hand back zeros for the front buffer after a swap.
static void ReadFrame(int w, int h) {
  Image[ScratchSlot].resize(PixelBytes(w, h));
  PixelsChanged(ScratchSlot);
  GL::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, Image[ScratchSlot].data());
}

// Puts the scratch frame the right way up into a side_w x side_h picture with
// its top-left at (ox, oy), opaque; whatever falls outside the picture is dropped.
static void CopyFrameUpright(std::vector<unsigned char>& to, int side_w, int side_h, int ox, int oy,
                             int w, int h) {
  const unsigned char* from = Image[ScratchSlot].data();
  for (int i = 0; i < h; i++) {
    int ty = oy + i;
    if (ty < 0 || ty >= side_h) continue;
    const unsigned char* row = from + PixelBytes(w, h - 1 - i);
    for (int j = std::max(0, -ox); j < w && ox + j < side_w; j++) {
      unsigned char* px = &to[PixelBytes(side_w, ty) + PixelBytes(ox + j, 1)];
      memcpy(px, row + PixelBytes(j, 1), 3);
      px[3] = 255;
    }
  }
}

void VARNSys::ScreenToBuffer() {
  int w = CanvasWidth, h = CanvasHeight;
  if (w <= 0 || h <= 0) return;
  Image[ScreenshotSlot].resize(PixelBytes(w, h));
  PixelsChanged(ScreenshotSlot);
  ReadFrame(w, h);
  CopyFrameUpright(Image[ScreenshotSlot], w, h, 0, 0, w, h);
}

bool VARNSys::SetScreenshotName(const std::string& name) {
  bool usable = !name.empty() && name.find('\0') == std::string::npos;
  ScreenshotName = usable ? name : "";
  return usable;
}

void VARNSys::Screenshot() {
  if (ScreenshotName.empty()) {
    Debuglog("Screenshot skipped - no usable file name");
    return;
  }
  ScreenToBuffer();
  if (CanvasWidth > 0 && CanvasHeight > 0)
    SavePNG(ScreenshotName, ScreenshotSlot, CanvasWidth, CanvasHeight);
}

constexpr unsigned TooFewPixels = 84; // the encoder's own code for a short pixel array
constexpr unsigned CannotWrite = 79;  // ... and for a file it cannot write

// Always 8-bit RGBA: left to itself the encoder would shrink a plain frame to grey.
static unsigned EncodeRGBA(const std::string& name, const std::vector<unsigned char>& pixels,
                           unsigned w, unsigned h) {
  lodepng::State state;
  state.encoder.auto_convert = 0;
  state.info_raw.colortype = LCT_RGBA;
  state.info_raw.bitdepth = 8;
  state.info_png.color.colortype = LCT_RGBA;
  state.info_png.color.bitdepth = 8;
  std::vector<unsigned char> png;
  unsigned error = lodepng::encode(png, pixels.data(), w, h, state);
  if (error) return error;
  // Written beside its name and renamed when whole, so no reader ever sees half a picture.
  return WriteWhole(name, png) ? 0 : CannotWrite;
}

void VARNSys::SavePNG(const std::string& name, int n, unsigned w, unsigned h) {
  Debuglog(fstrSys("Saving Image - %ix%i  to %s", static_cast<int>(w), static_cast<int>(h),
                   name.c_str()));
  static const std::vector<unsigned char> NoPixels;
  const std::vector<unsigned char>& pixels = n >= 0 && n < ImageSlots ? Image[n] : NoPixels;
  // The encoder refuses a slot holding fewer than w x h pixels, so that fault is reported too.
  unsigned error = pixels.size() < PixelBytes(w, h) ? TooFewPixels : EncodeRGBA(name, pixels, w, h);
  if (error)
    Debuglog(fstrSys("The image save didn't work.  All the images are unsaved!! %i",
                     static_cast<int>(error)));
}

// The smallest power of two from 64 to 2,048 that holds m, else the largest side.
static int GrabSide(int m) {
  if (m > 2048) return MaxSlotSide;
  int c = 64;
  while (c < m) c *= 2;
  return c;
}

void VARNSys::GrabBuffer() {
  int w = CanvasWidth, h = CanvasHeight;
  if (w <= 0 || h <= 0) return;
  int c = GrabSide(std::max(w, h));
  Image[ScreenCopySlot].resize(PixelBytes(c, c));
  PixelsChanged(ScreenCopySlot);
  DescribePicture(ScreenCopySlot, c, static_cast<float>(c) / w);
  ReadFrame(w, h);
  // Centred; a frame wider or taller than the largest side loses its edges.
  CopyFrameUpright(Image[ScreenCopySlot], c, c, c / 2 - w / 2, c / 2 - h / 2, w, h);
}
