// The image table: 105 numbered slots of square RGBA textures, loaded from PNG
// files as single images or as sprite sheets re-packed with a border round each sprite.
#include <algorithm>
#include <cstdio>
#include <lodepng.h>

#include "GLCalls.h"
#include "Backend.h"
#include "SafeOpen.h"

// Magenta and cyan mark see-through pixels in the artwork.
static bool IsKeyColour(const unsigned char* p) {
  bool magenta = p[0] > 250 && p[1] <= 4 && p[2] > 250;
  bool cyan = p[0] <= 4 && p[1] > 250 && p[2] > 250;
  return magenta || cyan;
}

// Texture sides are powers of two from 64 to 2,048; larger sides are kept as they are.
static unsigned long long RaiseSide(unsigned long long side) {
  unsigned long long p = 64;
  while (p < side && p < 2048) p *= 2;
  return side <= p ? p : side;
}

// The smallest whole number k with k * k >= n.
static unsigned long long CeilSqrt(unsigned long long n) {
  unsigned long long k = 0;
  while (k * k < n) k++;
  return k;
}

// The texture side a w x h sheet of size-pixel sprites packs into. A sheet with
// more rows than columns still needs room for every cell.
static unsigned long long SheetSide(unsigned w, unsigned h, unsigned size) {
  unsigned long long c = w / size, r = h / size;
  return RaiseSide(std::max(c, CeilSqrt(c * r)) * (size + 8));
}

static int TextureLimit = 0; // the driver's largest texture side, 0 until a context is asked

void NoteTextureLimit() { TextureLimit = GL::MaxTextureSide(); }

// The largest picture side, and packed texture side, an image load accepts.
static int LargestImageSide() {
  return TextureLimit > 0 && TextureLimit < MaxImageSide ? TextureLimit : MaxImageSide;
}

static unsigned DecodeRGBA(std::vector<unsigned char>& pixels, unsigned& w, unsigned& h,
                           const std::vector<unsigned char>& file) {
  return lodepng::decode(pixels, w, h, file, LCT_RGBA, 8);
}

unsigned (*DecodePNG)(std::vector<unsigned char>& pixels, unsigned& w, unsigned& h,
                      const std::vector<unsigned char>& file) = DecodeRGBA;

// Reads the header only: the picture's size, without decoding (or allocating) its pixels.
static bool InspectPNG(const std::vector<unsigned char>& file, unsigned& w, unsigned& h) {
  lodepng::State state;
  return lodepng_inspect(&w, &h, &state, file.data(), file.size()) == 0;
}

// New clear pixels; the blur block is let go until a blur is drawn from the slot.
static void ClearPixels(int n, unsigned side) {
  Image[n].assign(static_cast<size_t>(side) * side * 4, 0);
  ReleaseBlur(n);
  PixelsChanged(n);
}

// A single image is the top-left size x size pixels; a smaller picture leaves the rest clear.
static void StoreSingle(int n, const std::vector<unsigned char>& src, unsigned w, unsigned h,
                        unsigned size) {
  ClearPixels(n, size);
  for (unsigned y = 0; y < size && y < h; y++) {
    for (unsigned x = 0; x < size && x < w; x++) {
      const unsigned char* p = &src[(static_cast<size_t>(y) * w + x) * 4];
      unsigned char* d = &Image[n][(static_cast<size_t>(y) * size + x) * 4];
      for (int b = 0; b < 4; b++) d[b] = IsKeyColour(p) ? 0 : p[b];
    }
  }
  ASys.Debuglog(ASys.fstrSys("    Loaded %ix%i Image", size, size));
  DescribePicture(n, static_cast<int>(size), size / ASys.VirtualWidth);
}

// See-through pixels take the average colour of their visible neighbours, so
// smooth filtering does not bleed a dark fringe into the sprite.
static void FillEdges(std::vector<unsigned char>& tex, unsigned side) {
  for (unsigned y = 1; y + 1 < side; y++) {
    for (unsigned x = 1; x + 1 < side; x++) {
      unsigned char* p = &tex[(static_cast<size_t>(y) * side + x) * 4];
      if (p[3] != 0) continue;
      unsigned sum[3] = {0, 0, 0}, count = 0;
      for (unsigned yy = y - 1; yy <= y + 1; yy++) {
        for (unsigned xx = x - 1; xx <= x + 1; xx++) {
          const unsigned char* q = &tex[(static_cast<size_t>(yy) * side + xx) * 4];
          if (q[3] == 0) continue;
          for (int c = 0; c < 3; c++) sum[c] += q[c];
          count++;
        }
      }
      for (int c = 0; c < 3; c++) p[c] = count ? static_cast<unsigned char>(sum[c] / count) : 0;
    }
  }
}

static void StoreSheet(int n, std::vector<unsigned char>& src, unsigned w, unsigned h,
                       unsigned size) {
  for (size_t i = 0; i + 3 < src.size(); i += 4)
    if (IsKeyColour(&src[i])) src[i + 3] = 0;
  unsigned cell = size + 8, c = w / size, r = h / size;
  unsigned side = static_cast<unsigned>(SheetSide(w, h, size));
  ASys.Debuglog(ASys.fstrSys("    Loaded Spritesheet of %i x %ix%i sprites", c * r, size, size));
  ClearPixels(n, side);
  DescribeSlot(n, {static_cast<int>(c * r), static_cast<int>(side / cell),
                   static_cast<float>(cell) / side, static_cast<int>(side), static_cast<int>(size),
                   cell / ASys.VirtualWidth});
  unsigned X = 0, Y = 0;
  for (unsigned j = 0; j < r; j++) {
    for (unsigned i = 0; i < c; i++) {
      for (unsigned y = 0; y < size; y++) {
        const unsigned char* from = &src[((static_cast<size_t>(j) * size + y) * w + i * size) * 4];
        unsigned char* to = &Image[n][((static_cast<size_t>(Y) + 4 + y) * side + X + 4) * 4];
        std::copy(from, from + size * 4, to);
      }
      X += cell;
      if (X + cell > side) X = 0, Y += cell;
    }
  }
  FillEdges(Image[n], side);
}

void VARNSys::GetPNG(int n, const char* path, unsigned size) {
  if (n < 0 || n >= LoadableSlots) {
    printf("Image number out of bounds");
    return;
  }
  iFrames[n] = -1;
  if (size == 0 || size > static_cast<unsigned>(MaxSpriteSide)) {
    Debuglog(fstrSys("Image size %u out of range", size));
    return;
  }
  std::vector<unsigned char> file, pixels;
  unsigned w = 0, h = 0;
  if (!ReadRegular(path, file) || !InspectPNG(file, w, h)) {
    Debuglog("OMGERRORZ");
    return;
  }
  // Refused before a byte of its pixels is allocated: a small file can hold a huge picture.
  unsigned long long limit = static_cast<unsigned>(LargestImageSide());
  unsigned long long side = w <= size ? size : SheetSide(w, h, size);
  if (w > limit || h > limit || side > limit) {
    Debuglog(fstrSys("Image too large %ux%u", w, h));
    return;
  }
  if (DecodePNG(pixels, w, h, file) != 0) {
    Debuglog("OMGERRORZ");
    return;
  }
  if (w <= size)
    StoreSingle(n, pixels, w, h, size);
  else
    StoreSheet(n, pixels, w, h, size);
}
