#include "Art.h"

#include <algorithm>
#include <cmath>

namespace {

// Silhouettes are stretched 8 wide by 4 high in play, among platforms of blocks 4 columns wide: so
// a shape that should look round is drawn twice as tall as it is wide here, and no top may lie
// flat for a block's width, or a player takes it for somewhere to land.
const Rgba Shadow{38, 30, 66, 255};
const Rgba Rim{74, 60, 116, 255};

// How high a rise stands at x: full at its middle, nothing from halfWidth out, so a piece meets
// the ground at both sides instead of ending in a cliff where its frame ends. Its foot still
// slopes, where a bell's would run out flat along the ground.
float Bell(float x, float cx, float halfWidth, float height) {
  float t = (x - cx) / halfWidth;
  return std::fabs(t) < 1 ? height * std::cos(t * Pi / 2) : 0;
}

// Fills each column from the bottom edge up to height(x) rows.
template <class Height> void Profile(Image& img, Height height) {
  for (int x = 0; x < 64; ++x) {
    int top = static_cast<int>(std::lround(64 - height(x + 0.5f)));
    img.FillRect(x, top, 1, 64 - top, Shadow);
  }
}

void Rise(Image& img, float cx, float halfWidth, float height) {
  Profile(img, [&](float x) { return Bell(x, cx, halfWidth, height); });
}

// A round clump of leaves or grass, r columns either side of x; centred on a pixel, its top row is
// never wider than three.
void Clump(Image& img, float x, float y, float r) {
  img.FillEllipse(std::floor(x) + 0.5f, y, r, r * 2, Shadow);
}

// A bell-shaped hill under a crest of clumps of uneven size, so its top is never flat.
void Hill(Image& img, float cx, float halfWidth, float height, uint32_t seed) {
  Rise(img, cx, halfWidth, height);
  Dice dice(seed);
  for (float x = cx - halfWidth * 0.55f; x < cx + halfWidth * 0.55f;) {
    float h = Bell(x, cx, halfWidth, height), r = dice.Range(2.2f, 3.2f);
    if (h > r * 2) Clump(img, x, 64 - h + r * 0.6f, r);
    x += r * 2 + dice.Range(0.5f, 1.5f);
  }
}

// A leafy crown: a ring of clumps, filled in behind.
void Crown(Image& img, float cx, float cy, float radius, uint32_t seed) {
  Dice dice(seed);
  img.FillEllipse(cx, cy, radius * 0.6f, radius * 1.2f, Shadow);
  for (int k = 0; k < 7; ++k) {
    float a = (k + dice.Range(-0.3f, 0.3f)) * 2 * Pi / 7;
    Clump(img, cx + std::sin(a) * radius * 0.6f, cy - std::cos(a) * radius * 1.2f,
          dice.Range(3.0f, 3.8f));
  }
}

// A poplar: a slim crown drawn up to a point.
void Poplar(Image& img, float x, float top) {
  img.FillRect(static_cast<int>(x) - 1, static_cast<int>(top) + 20, 2, 64, Shadow);
  img.FillEllipse(x, top + 16, 3.2f, 10, Shadow);
  img.FillPolygon({x - 2.8f, top + 12, x, top, x + 2.8f, top + 12}, Shadow);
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
  Hill(img, 32, 32, 30, 1);
  return img;
}

Image TwinHills() {
  Image img(64, 64);
  Hill(img, 20, 20, 24, 2);
  Hill(img, 42, 22, 36, 3);
  return img;
}

Image FruitTreeHill() {
  Image img(64, 64);
  Hill(img, 32, 32, 14, 4);
  img.Line(30, 64, 30, 30, 0.9f, Shadow);
  Crown(img, 30, 24, 9, 5);
  for (auto& f : {std::pair{25, 22}, std::pair{33, 17}, std::pair{28, 31}, std::pair{35, 27}})
    img.Set(f.first, f.second, Rim);
  return img;
}

Image Poplars() {
  Image img(64, 64);
  Hill(img, 32, 32, 12, 6);
  Poplar(img, 14, 14);
  Poplar(img, 29, 4);
  Poplar(img, 45, 18);
  return img;
}

// A post mill on a rise, its sails crossed so none lies level.
Image Windmill() {
  Image img(64, 64);
  Hill(img, 32, 32, 10, 7);
  img.FillPolygon({25, 64, 28.5f, 24, 33.5f, 24, 37, 64}, Shadow);
  img.FillEllipse(31, 24, 3.5f, 5, Shadow);
  for (int k = 0; k < 4; ++k) {
    // Measured in drawn units, then brought back to the frame's 8 by 4 pixels.
    float turn = Pi / 4 + k * Pi / 2, along = 104, wide = 18;
    float ax = std::sin(turn) * along / 8, ay = -std::cos(turn) * along / 4;
    float bx = std::cos(turn) * wide / 8, by = std::sin(turn) * wide / 4;
    img.Line(31, 22, 31 + ax, 22 + ay, 0.6f, Shadow);
    img.FillPolygon({31 + ax * 0.3f, 22 + ay * 0.3f, 31 + ax, 22 + ay, 31 + ax + bx, 22 + ay + by,
                     31 + ax * 0.3f + bx, 22 + ay * 0.3f + by},
                    Shadow);
  }
  return img;
}

// A haystack's profile: steep sides rounding to a slight point, so even its crown slopes.
void Haystack(Image& img, float cx, float halfWidth, float height) {
  Profile(img, [&](float x) {
    float t = std::min(1.0f, std::fabs(x - cx) / halfWidth);
    return height * std::sqrt(1 - t * t) * (1 - 0.3f * t);
  });
  img.Line(cx, 64 - height + 2, cx + 1, 64 - height - 6, 0.6f, Shadow);
}

Image Haystacks() {
  Image img(64, 64);
  Hill(img, 32, 32, 8, 8);
  Haystack(img, 22, 12, 34);
  Haystack(img, 44, 9, 24);
  return img;
}

Image Mountains() {
  Image img(64, 64);
  img.FillPolygon({0,  64, 4,  58, 10, 46, 14, 40, 18, 43, 22, 35, 28, 22, 32, 15,
                   35, 10, 38, 16, 42, 24, 46, 29, 50, 25, 54, 33, 58, 45, 64, 64},
                  Shadow);
  return img;
}

// Bushes: crowns sunk into the ground.
Image Bushes() {
  Image img(64, 64);
  const float bushes[][2] = {{9, 7}, {23, 10}, {38, 7.5f}, {51, 9}};
  uint32_t seed = 10;
  Rise(img, 32, 32, 6);
  for (auto& b : bushes) Crown(img, b[0], 64, b[1], seed++);
  return img;
}

// A great apple on a rise, its stalk and leaf against the sky.
Image GreatApple() {
  Image img(64, 64);
  Hill(img, 32, 32, 10, 9);
  img.FillEllipse(26, 39.3f, 11, 24, Shadow);
  img.FillEllipse(38, 39.3f, 11, 24, Shadow);
  img.Line(32, 18, 30.5f, 7, 1.1f, Shadow);
  img.FillPolygon({32.5f, 13, 34, 5.5f, 38, 1, 37, 8.5f}, Shadow); // a leaf held up, not a ledge
  return img;
}

} // namespace

Sheet MakeHills() {
  Sheet sheet = Sheet::Packed(64, 9);
  Image pieces[] = {RollingHill(), TwinHills(), FruitTreeHill(), Poplars(),   Windmill(),
                    Haystacks(),   Mountains(), Bushes(),        GreatApple()};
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
