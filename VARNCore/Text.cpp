// Bitmap-font text: one image command per character, frame = code - 32,
// advanced by the font's width table.
#include <iterator>

#include "FontWidths.h"
#include "VARNCore.h"
#include "VARNSys.h"

// Characters are signed bytes: codes 128 to 255 give frames below 0 and no width.
static int GlyphFrame(char ch) { return static_cast<signed char>(ch) - 32; }
static bool HasWidth(int f) { return f >= 0 && f < static_cast<int>(std::size(fontw)); }

float VARNCore::StringWidth(char ch) {
  int f = GlyphFrame(ch);
  return HasWidth(f) ? (fontw[f] - 1) * SizeX() : 0;
}

float VARNCore::CharWidth(char ch) { return StringWidth(ch); }

float VARNCore::StringWidth(const std::string& s) {
  float width = 0;
  for (const char* c = s.c_str(); *c; c++) width += StringWidth(*c);
  return width;
}

// The pen starts a space's advance on from the aligned start point; each glyph
// moves it on by its width less one. Rotation turns the whole line.
void VARNCore::Text(float x, float y, const std::string& s, float align, float) {
  float sc = SizeX(), r = ASys.DrawSet[DsRot];
  float back = StringWidth(s) * 0.5f * align;
  float step_x = Sin(r + 90), step_y = -Cos(r + 90);
  float px = x + Sin(r - 90) * back + step_x * (fontw[0] - 1) * sc;
  float py = y - Cos(r - 90) * back + step_y * (fontw[0] - 1) * sc;
  for (const char* c = s.c_str(); *c; c++) {
    int f = GlyphFrame(*c);
    DrawImg(ASys.FontImage, px, py, f);
    if (!HasWidth(f)) continue;
    float advance = (fontw[f] - 1) * sc;
    px += step_x * advance;
    py += step_y * advance;
  }
}

void VARNCore::Text(float x, float y, int n, float align, float) {
  Text(x, y, std::string(fstr("%i", n)), align);
}

void VARNCore::Text(float x, float y, float v, float align, float) {
  Text(x, y, std::string(fstr("%f", v)), align);
}

// One character is aligned by its own unscaled width and starts half a space on.
void VARNCore::Text(float x, float y, char ch, float align, float) {
  int f = GlyphFrame(ch);
  float sc = SizeX(), r = ASys.DrawSet[DsRot];
  float w = HasWidth(f) ? fontw[f] - 0.5f : 0;
  float half_space = (fontw[0] - 1) * sc * 0.5f;
  float px = x + Sin(r - 90) * w * align + Sin(r + 90) * half_space;
  float py = y - Cos(r - 90) * w * align - Cos(r + 90) * half_space;
  DrawImg(ASys.FontImage, px, py, f);
}
