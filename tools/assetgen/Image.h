#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One RGBA pixel; alpha 0 is transparent.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

inline constexpr float Pi = 3.14159265f;
inline constexpr Rgba Clear{0, 0, 0, 0};
inline constexpr Rgba White{255, 255, 255, 255};
inline constexpr Rgba Ink{34, 22, 46, 255}; // the shared dark outline colour

Rgba Mix(Rgba a, Rgba b, float t);

// A tone ramp from darkest to lightest, picked by a light level 0..1.
struct Ramp {
  std::vector<Rgba> tones;
  Rgba At(float light) const;
};

// A plain RGBA canvas with the few drawing operations the art needs.
class Image {
public:
  Image(int w, int h);
  int Width() const { return w; }
  int Height() const { return h; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Rgba Get(int x, int y) const;
  void Set(int x, int y, Rgba c);
  void Blend(int x, int y, Rgba c);
  bool Opaque(int x, int y) const { return Inside(x, y) && Get(x, y).a > 0; }

  void FillRect(int x, int y, int rw, int rh, Rgba c);
  // Fills the whole canvas row by row from top to bottom colour.
  void Gradient(Rgba top, Rgba bottom);
  void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
  void ShadeEllipse(float cx, float cy, float rx, float ry, const Ramp& ramp);
  // Re-colours the pixels of colour key as one lit rounded body, shaded row by row.
  void ShadeRows(Rgba key, const Ramp& ramp);
  void Line(float x0, float y0, float x1, float y1, float radius, Rgba c);
  void FillPolygon(const std::vector<float>& xy, Rgba c);
  // Rings every opaque shape with a one-pixel border of colour c (4-neighbourhood).
  void Outline(Rgba c);
  void Paste(const Image& src, int x, int y);
  void PasteScaled(const Image& src, int x, int y, int scale);
  Image Crop(int x, int y, int cw, int ch) const;
  Image Resized(int nw, int nh) const; // nearest neighbour, as the game draws
  bool SavePng(const std::string& path) const;

private:
  int w, h;
  std::vector<uint8_t> px;
};

// Corners of a star with the given number of points, first point turned by turn radians from up.
std::vector<float> StarPolygon(float cx, float cy, int points, float outer, float inner,
                               float turn = 0);

// A heart size pixels either side of cx, its lobes starting at row top.
void FillHeart(Image& img, float cx, float top, float size, Rgba c);

// A sheet of square cells of one side, frame f at column f % cols, row f / cols.
class Sheet {
public:
  Sheet(int side, int cols, int rows);
  // The frames laid out so the game packs them into the smallest texture it can.
  static Sheet Packed(int side, int frames);
  int Side() const { return side; }
  const Image& Canvas() const { return canvas; }
  void Put(int frame, const Image& cell);
  Image Cell(int frame) const;

private:
  int side, cols;
  Image canvas;
};
