#include "Art.h"

#include <algorithm>
#include <cmath>

namespace {

// A stroke of the title lettering: a capsule from (x0, y0) to (x1, y1) in letter units.
struct Stroke {
  float x0, y0, x1, y1;
};

using Letter = std::vector<Stroke>;

void Arc(Letter& l, float cx, float cy, float r, float fromDeg, float toDeg) {
  int steps = std::max(4, static_cast<int>(std::fabs(toDeg - fromDeg) / 12));
  for (int k = 0; k < steps; ++k) {
    float a0 = (fromDeg + (toDeg - fromDeg) * k / steps) * Pi / 180;
    float a1 = (fromDeg + (toDeg - fromDeg) * (k + 1) / steps) * Pi / 180;
    l.push_back({cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
                 cy + r * std::sin(a1)});
  }
}

// Letters on a grid where capitals run from y 0 to 14, lower case from 5; y grows downwards.
std::vector<Letter> TitleLetters() {
  Letter B{{0, 0, 0, 14}, {0, 0, 3, 0}, {0, 6.6f, 3.2f, 6.6f}, {0, 14, 3.4f, 14}};
  Arc(B, 3, 3.3f, 3.3f, -90, 90);
  Arc(B, 3.4f, 10.3f, 3.7f, -90, 90);
  Letter r{{0, 5, 0, 14}};
  Arc(r, 3.0f, 8.0f, 3.0f, 180, 300);
  Letter i{{0, 6, 0, 14}};
  Letter m{{0, 5, 0, 14}, {2.6f * 2, 8, 2.6f * 2, 14}, {2.6f * 4, 8, 2.6f * 4, 14}};
  Arc(m, 2.6f, 8, 2.6f, 180, 360);
  Arc(m, 2.6f * 3, 8, 2.6f, 180, 360);
  Letter b{{0, 0, 0, 14}};
  Arc(b, 4.3f, 9.6f, 4.3f, 0, 360);
  Letter l{{0, 0, 0, 14}};
  Letter e{{0, 9.4f, 8.6f, 9.4f}};
  Arc(e, 4.3f, 9.6f, 4.3f, 70, 360);
  return {B, r, i, m, b, l, e};
}

const float Pen = 1.35f; // stroke radius in letter units

struct Layout {
  std::vector<Stroke> strokes;
  std::vector<float> letterX, letterDy;
  float width = 0;
};

// Lays the letters out left to right with a small gap and a little bounce in their baselines.
Layout LayOut() {
  Layout out;
  float x = 0;
  for (const Letter& letter : TitleLetters()) {
    float minx = 1e9f, maxx = -1e9f;
    for (const Stroke& s : letter)
      minx = std::min({minx, s.x0, s.x1}), maxx = std::max({maxx, s.x0, s.x1});
    float dy = 0.7f * std::sin(out.letterX.size() * 2.1f);
    for (Stroke s : letter)
      out.strokes.push_back({s.x0 - minx + x, s.y0 + dy, s.x1 - minx + x, s.y1 + dy});
    out.letterX.push_back(x), out.letterDy.push_back(dy);
    x += maxx - minx + 2 * Pen + 0.55f;
  }
  out.width = x - 0.55f - 2 * Pen;
  return out;
}

float Distance(const Stroke& s, float px, float py) {
  float vx = s.x1 - s.x0, vy = s.y1 - s.y0, len2 = vx * vx + vy * vy;
  float t = len2 > 0 ? std::clamp(((px - s.x0) * vx + (py - s.y0) * vy) / len2, 0.0f, 1.0f) : 0;
  float dx = px - s.x0 - t * vx, dy = py - s.y0 - t * vy;
  return std::sqrt(dx * dx + dy * dy);
}

// Juicy vertical gradient in four bands, lit along the top edge of each stroke.
Rgba Fill(const Image& mask, int x, int y, float top, float bottom) {
  const Rgba bands[] = {
      {255, 236, 112, 255}, {255, 198, 64, 255}, {255, 150, 48, 255}, {236, 98, 54, 255}};
  if (!mask.Opaque(x, y - 1)) return {255, 252, 226, 255};
  int band = static_cast<int>(std::clamp((y - top) / (bottom - top), 0.0f, 0.999f) * 4);
  return bands[band];
}

void Cherry(Image& img, float x, float y, float r) {
  img.ShadeEllipse(x, y, r, r, Palette::Cherry());
  Ramp leaf = Palette::Leaf();
  img.Line(x, y - r, x + 1, y - r - 2, 0.6f, leaf.tones[0]);
  img.FillEllipse(x + 2.6f, y - r - 2.4f, 2.2f, 1.2f, leaf.tones[2]);
}

Image LetterMask(const Layout& layout, float left, float top, float scale) {
  Image mask(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float px = (x + 0.5f - left) / scale, py = (y + 0.5f - top) / scale;
      for (const Stroke& s : layout.strokes)
        if (Distance(s, px, py) <= Pen) {
          mask.Set(x, y, White);
          break;
        }
    }
  return mask;
}

// Drawn on a 128-pixel grid and scaled up 8 times, so it stays crisp at the sizes the title uses.
Image Lettering() {
  Layout layout = LayOut();
  float scale = 112.0f / (layout.width + 2 * Pen), left = (128 - layout.width * scale) / 2,
        top = 52;
  Image mask = LetterMask(layout, left, top, scale);
  Image art(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      if (mask.Opaque(x, y)) art.FillRect(x, y + 1, 1, 3, {150, 44, 52, 255});
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      if (mask.Opaque(x, y))
        art.Set(x, y, Fill(mask, x, y, top - Pen * scale, top + (14 + Pen) * scale));
  Cherry(art, left + layout.letterX[2] * scale + 0.5f, top + (layout.letterDy[2] + 2.2f) * scale,
         4.2f);
  art.Outline(Ink);
  art.Outline(Ink);
  art.Outline({250, 246, 255, 255});
  return art;
}

} // namespace

Image MakeLogo() {
  Image big(1024, 1024);
  big.PasteScaled(Lettering(), 0, 0, 8);
  return big;
}
