#include "Art.h"

#include <algorithm>
#include <cmath>

namespace {

// Silhouettes are stretched 8 wide by 4 high in play, so a shape that should look round is drawn
// twice as tall as it is wide here.
const Rgba Shadow{38, 30, 66, 255};
const Rgba Rim{74, 60, 116, 255};
const Rgba Lamp{255, 196, 96, 255};

void Mound(Image& img, float cx, float top, float halfWidth) {
  img.FillEllipse(cx, 64, halfWidth, 64 - top, Shadow);
}

void Tree(Image& img, float x, float top, float radius) {
  img.FillRect(static_cast<int>(x) - 1, static_cast<int>(top + radius), 2, 64, Shadow);
  img.FillEllipse(x, top + radius * 2, radius, radius * 2, Shadow);
}

void Poplar(Image& img, float x, float top) {
  img.FillRect(static_cast<int>(x) - 1, static_cast<int>(top) + 20, 2, 64, Shadow);
  img.FillEllipse(x, top + 13, 3.2f, 13, Shadow);
}

// The top edge of every silhouette catches a little light.
void RimLight(Image& img) {
  Image copy = img;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (copy.Get(x, y).a == 255 && copy.Get(x, y).r == Shadow.r && !copy.Opaque(x, y - 1))
        img.Set(x, y, Rim);
}

Image RollingHill() {
  Image img(64, 64);
  Mound(img, 32, 30, 34);
  return img;
}

Image TwinHills() {
  Image img(64, 64);
  Mound(img, 18, 36, 20);
  Mound(img, 46, 24, 22);
  return img;
}

Image FruitTreeHill() {
  Image img(64, 64);
  Mound(img, 32, 48, 34);
  Tree(img, 30, 10, 8);
  for (auto& f : {std::pair{26, 22}, std::pair{33, 18}, std::pair{29, 30}, std::pair{35, 28}})
    img.FillRect(f.first, f.second, 1, 2, Rim);
  return img;
}

Image Poplars() {
  Image img(64, 64);
  Mound(img, 32, 50, 40);
  Poplar(img, 14, 14);
  Poplar(img, 29, 4);
  Poplar(img, 45, 18);
  return img;
}

Image MilkCarton() {
  Image img(64, 64);
  Mound(img, 32, 56, 40);
  img.FillRect(18, 22, 20, 42, Shadow);
  img.FillPolygon({18, 23, 22, 10, 34, 10, 38, 23}, Shadow);
  img.FillRect(23, 4, 10, 7, Shadow);
  img.FillRect(43, 42, 10, 22, Shadow);
  return img;
}

Image CheeseWedge() {
  Image img(64, 64);
  img.FillPolygon({4, 64, 4, 50, 60, 26, 60, 64}, Shadow);
  img.FillEllipse(20, 54, 3, 5, Clear);
  img.FillEllipse(38, 42, 2.5f, 4.5f, Clear);
  img.FillEllipse(48, 54, 3.5f, 6, Clear);
  img.FillEllipse(31, 59, 2, 3.5f, Clear);
  return img;
}

Image Mountains() {
  Image img(64, 64);
  img.FillPolygon({0, 64, 0, 44, 14, 22, 26, 40, 38, 10, 52, 36, 64, 26, 64, 64}, Shadow);
  img.FillPolygon({35, 15, 38, 10, 41, 15, 38, 17}, Rim);
  return img;
}

Image Bushes() {
  Image img(64, 64);
  const float blobs[][3] = {{8, 52, 7}, {19, 46, 8}, {31, 50, 7}, {42, 44, 8}, {55, 50, 8}};
  for (auto& b : blobs) img.FillEllipse(b[0], b[1] + b[2] * 2, b[2], b[2] * 2 + 4, Shadow);
  img.FillRect(0, 58, 64, 6, Shadow);
  return img;
}

Image AppleHouse() {
  Image img(64, 64);
  Mound(img, 32, 56, 40);
  img.FillEllipse(26, 38, 11, 24, Shadow);
  img.FillEllipse(38, 38, 11, 24, Shadow);
  img.Line(32, 16, 34, 6, 1.2f, Shadow);
  img.FillEllipse(39, 8, 5, 3, Shadow);
  img.FillRect(29, 48, 6, 16, Lamp);
  img.FillRect(22, 30, 4, 6, Lamp);
  img.FillRect(38, 30, 4, 6, Lamp);
  return img;
}

} // namespace

Sheet MakeHills() {
  Sheet sheet = Sheet::Packed(64, 9);
  Image pieces[] = {RollingHill(), TwinHills(), FruitTreeHill(), Poplars(),   MilkCarton(),
                    CheeseWedge(), Mountains(), Bushes(),        AppleHouse()};
  for (int f = 0; f < 9; ++f) {
    RimLight(pieces[f]);
    sheet.Put(f, pieces[f]);
  }
  return sheet;
}

// The menu backdrop: a soft dusk sky over the hills, with the background tile's pattern.
Image MakeMenuBack(const Sheet& hills) {
  Image img(512, 512);
  img.Gradient({70, 40, 130, 255}, {250, 150, 120, 255});
  for (int k = 0; k < 4; ++k) {
    Image piece = hills.Cell(k * 2).Resized(256, 128);
    img.Paste(piece, k * 128 - 64, 384);
  }
  return img;
}

// The menu foreground: a rounded frame with an open middle.
Image MakeMenuFront() {
  Image img(512, 512);
  Ramp frame = Palette::Gold();
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      float dx = std::max(0.0f, std::fabs(x - 255.5f) - 200),
            dy = std::max(0.0f, std::fabs(y - 255.5f) - 200);
      float d = std::sqrt(dx * dx + dy * dy);
      if (d > 24 && d < 50) img.Set(x, y, frame.At((x + y) / 1022.0f * 0.5f + 0.4f));
    }
  img.Outline(Ink);
  return img;
}
