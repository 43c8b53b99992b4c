// Pixel buffers: images the game creates empty and paints on the processor
// (fills, lines, blended points, sprites from sheets) before drawing them.
#include <cmath>
#include <utility>

#include "Backend.h"

// The pixels of slot n when it really holds side x side of them, else nullptr:
// a slot whose numbers outlived its pixels must not be written past its end.
static unsigned char* SlotPixels(int n) {
  if (n < 0 || n >= ImageSlots) return nullptr;
  int side = iSize[n];
  if (side <= 0) return nullptr;
  if (Image[n].size() < static_cast<size_t>(side) * side * 4) return nullptr;
  return Image[n].data();
}

// The same, for pixels about to be painted: the renderer uploads them again.
static unsigned char* PaintPixels(int n) {
  unsigned char* pixels = SlotPixels(n);
  if (pixels) PixelsChanged(n);
  return pixels;
}

static unsigned char* PixelAt(unsigned char* pixels, int side, int x, int y) {
  return pixels + (static_cast<size_t>(y) * side + x) * 4;
}

// True when (x, y), already whole numbers held as floats, lies inside the side.
static bool Inside(float x, float y, int side) { return x >= 0 && y >= 0 && x < side && y < side; }

// A colour channel clamped to 0 to 255; anything not a number counts as 0.
static float Clamp255(float v) { return v > 0 ? (v < 255 ? v : 255) : 0; }
static unsigned char Channel(float v) { return static_cast<unsigned char>(Clamp255(v)); }

void VARNSys::Buffer_Create(int n, int side) {
  if (n < 0 || n > LastBufferSlot || side <= 0) return;
  if (side > MaxSlotSide) {
    Debuglog(fstrSys("Buffer too large %i", side));
    return;
  }
  size_t bytes = static_cast<size_t>(side) * side * 4;
  Image[n].resize(bytes);
  ReleaseBlur(n);
  DescribePicture(n, side, side / VirtualWidth);
  Buffer_Fill(n, 0, 0, 0, 0);
}

void VARNSys::Buffer_Fill(int n, int r, int g, int b, int a) {
  unsigned char* pixels = PaintPixels(n);
  if (!pixels) return;
  const unsigned char colour[4] = {Channel(r), Channel(g), Channel(b), Channel(a)};
  size_t count = static_cast<size_t>(iSize[n]) * iSize[n];
  for (size_t i = 0; i < count; i++)
    for (int k = 0; k < 4; k++) pixels[i * 4 + k] = colour[k];
}

// One pass of a line: steps along the first coordinate a from its smaller end in
// whole units while below the larger end, and sets the pixel the line crosses
// there. Steps outside the buffer would set nothing, so they are never taken.
static void LinePass(unsigned char* pixels, int side, float a1, float b1, float a2, float b2,
                     bool along_y, const unsigned char* colour) {
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  if (!(a1 < side)) return;
  int first = a1 < 0 ? 0 : static_cast<int>(a1);
  for (int a = first; a < side && a < a2; a++) {
    float b = std::floor((b2 - b1) / (a2 - a1) * (a - a1) + b1);
    float x = along_y ? b : static_cast<float>(a);
    float y = along_y ? static_cast<float>(a) : b;
    if (!Inside(x, y, side)) continue;
    unsigned char* px = PixelAt(pixels, side, static_cast<int>(x), static_cast<int>(y));
    for (int k = 0; k < 4; k++) px[k] = colour[k];
  }
}

void VARNSys::Buffer_Line(int n, float x1, float y1, float x2, float y2, float r, float g, float b,
                          float a) {
  unsigned char* pixels = PaintPixels(n);
  if (!pixels) return;
  const unsigned char colour[4] = {Channel(r), Channel(g), Channel(b), Channel(a)};
  // Both passes run, so steep and shallow lines alike have no gaps.
  LinePass(pixels, iSize[n], x1, y1, x2, y2, false, colour);
  LinePass(pixels, iSize[n], y1, x1, y2, x2, true, colour);
}

void VARNSys::Buffer_Plot(int n, float x, float y, float r, float g, float b, float a) {
  unsigned char* pixels = PaintPixels(n);
  if (!pixels) return;
  float px = std::floor(x), py = std::floor(y);
  if (!Inside(px, py, iSize[n])) return;
  unsigned char* pixel = PixelAt(pixels, iSize[n], static_cast<int>(px), static_cast<int>(py));
  const float colour[3] = {Clamp255(r), Clamp255(g), Clamp255(b)};
  float alpha = Clamp255(a);
  for (int k = 0; k < 3; k++) pixel[k] = Channel(pixel[k] - (pixel[k] - colour[k]) / 255 * alpha);
  pixel[3] = 255;
}

void VARNSys::Buffer_Tile(int d, int src, float x, float y, int f) {
  unsigned char* to = PaintPixels(d);
  unsigned char* from = SlotPixels(src);
  if (!to || !from || f < 0 || f >= iFrames[src]) return;
  int q = iFramesSquare[src], per_row = iFramesW[src];
  int to_side = iSize[d], from_side = iSize[src];
  if (per_row <= 0 || q <= 0 || q > from_side) return;
  // Sheets keep a 4-pixel transparent ring around every sprite.
  long long left = (f % per_row) * (q + 8LL) + 4, top = (f / per_row) * (q + 8LL) + 4;
  if (left >= from_side || top >= from_side) return;
  for (int i = 0; i < q && left + i < from_side; i++) {
    float tx = std::trunc(i + x);
    for (int j = 0; j < q && top + j < from_side; j++) {
      float ty = std::trunc(j + y);
      if (!Inside(tx, ty, to_side)) continue;
      const unsigned char* s =
          PixelAt(from, from_side, static_cast<int>(left + i), static_cast<int>(top + j));
      if (s[3] == 0) continue;
      unsigned char* t = PixelAt(to, to_side, static_cast<int>(tx), static_cast<int>(ty));
      for (int k = 0; k < 4; k++) t[k] = s[k];
    }
  }
}
