// The drawing state: colours, size, rotation, line thickness, depth, the clear
// colour and the blend mode that every later drawing call carries into its command.
#include <cmath>

#include "VARNCore.h"
#include "VARNSys.h"

// Every setter writes the shared drawing state, which later commands copy, so a setting lasts
// until changed or reset.
static float& Set(int i) { return ASys.DrawSet[i]; }

// Channels live in 0 to 255; anything else, NaN included, is pulled into range.
static float Channel(float v) { return v > 0 ? (v < 255 ? v : 255) : 0; }
// Alpha comes in 0 to 1 and is stored on the byte scale, so 0.5 becomes 127.5.
static float AlphaByte(float a) { return Channel(a * 255); }

// Before the first render there is no view scale yet: use the 800-wide one.
static float SafeViewScale() { return ViewScale > 0 ? ViewScale : 2.0f / WindowWidth; }

// Sizes are stored divided by the view scale, so these read back the caller's units; y is stored
// negated, so SizeY reads back minus the value set.
float VARNCore::SizeX() const { return Set(DsSizeX) * SafeViewScale(); }
float VARNCore::SizeY() const { return Set(DsSizeY) * SafeViewScale(); }

// Slot 0 of each colour is alpha, so the loop leaves both colours opaque white; blend, clear
// colour and smoothing are untouched.
void VARNCore::ResetDraw() {
  SetSize(1);
  for (int i = 0; i < 8; i++) Set(DsColour1 + i) = 255;
  Set(DsRot) = 0;
  Set(DsThick) = 0.5f;
  SetDepth(0.5f);
}

void VARNCore::SetSize(float s) { SetSize(s, s); }
void VARNCore::SetSize(float sx, float sy) {
  Set(DsSizeX) = sx / SafeViewScale();
  Set(DsSizeY) = -(sy / SafeViewScale());
}

void VARNCore::SetRot(float degrees) { Set(DsRot) = degrees; }

void VARNCore::SetLineThickness(float t) {
  // The negated test also turns NaN into 0.05; half is stored, so a thickness of 2 stores 1 and
  // ResetDraw's 0.5 matches a thickness of 1.
  if (!(t >= 0.05f)) t = 0.05f;
  Set(DsThick) = t * 0.5f;
}
void VARNCore::Width(float t) { SetLineThickness(t); }
void VARNCore::Thick(float t) { SetLineThickness(t); }
void VARNCore::SetLineWidth(float t) { SetLineThickness(t); }
void VARNCore::SetLineThick(float t) { SetLineThickness(t); }

void VARNCore::SetCol(float r, float g, float b) {
  Set(DsColour1 + 1) = Set(DsColour2 + 1) = Channel(r);
  Set(DsColour1 + 2) = Set(DsColour2 + 2) = Channel(g);
  Set(DsColour1 + 3) = Set(DsColour2 + 3) = Channel(b);
}
void VARNCore::SetCol(float r, float g, float b, float a) {
  SetCol(r, g, b);
  SetAlpha(a);
}

// The first colour is the upper one of a default rectangle, which the renderer
// paints with colour 2, so it goes there.
void VARNCore::SetGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2,
                           float a2) {
  Set(DsColour2) = AlphaByte(a1);
  Set(DsColour2 + 1) = Channel(r1);
  Set(DsColour2 + 2) = Channel(g1);
  Set(DsColour2 + 3) = Channel(b1);
  Set(DsColour1) = AlphaByte(a2);
  Set(DsColour1 + 1) = Channel(r2);
  Set(DsColour1 + 2) = Channel(g2);
  Set(DsColour1 + 3) = Channel(b2);
}

void VARNCore::SetAlpha(float a) { Set(DsColour1) = Set(DsColour2) = AlphaByte(a); }
void VARNCore::Alpha(float a) { SetAlpha(a); }

void VARNCore::Ink(int n) {
  static const float Inks[10][3] = {{0, 0, 0},     {255, 0, 0},    {255, 128, 0}, {255, 255, 0},
                                    {0, 255, 0},   {0, 255, 255},  {0, 0, 255},   {180, 0, 255},
                                    {255, 0, 180}, {255, 255, 255}};
  // Any negative n maps to 9, white: -3 gives white, not the yellow of 3.
  int k = n % 10;
  if (k < 0) k = 9;
  SetCol(Inks[k][0], Inks[k][1], Inks[k][2], 1);
}

void VARNCore::InkRot(float h) { HSV2RGB(h, 1, 1); }
void VARNCore::InkRot(float h, float s) { HSV2RGB(h, s, 1); }
void VARNCore::InkRot(float h, float s, float v) { HSV2RGB(h, s, v); }

// With h 90, s 1, v 1: q6 is 1.5, so i is 1, f 0.5 and q 0.5, giving 127.5, 255, 0; the starting
// r, g, b serve sector 5.
void VARNCore::HSV2RGB(double h, double s, double v) {
  if (!std::isfinite(h)) h = 0;
  h = std::fmod(h, 360.0);
  // Zero saturation gives grey at v times 255, whatever the hue.
  if (s <= 0) {
    SetCol(v * 255, v * 255, v * 255, 1);
    return;
  }
  if (h >= 360) h = 0;
  double q6 = h / 60;
  int i = static_cast<int>(q6); // |q6| < 6 here
  double f = q6 - i;
  double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r = v, g = p, b = q;
  if (i == 0) r = v, g = t, b = p;
  if (i == 1) r = q, g = v, b = p;
  if (i == 2) r = p, g = v, b = t;
  if (i == 3) r = p, g = q, b = v;
  if (i == 4) r = t, g = p, b = v;
  SetCol(r * 255, g * 255, b * 255, 1);
}

// Reads any drawing-state entry from 0 to 30, not only colours; other indices give 0.
float VARNCore::GetCol(int n) { return n >= 0 && n <= 30 ? Set(n) : 0; }

void VARNCore::SetDepth(float d) { SetDepth(d, d); }
void VARNCore::Depth(float d) { SetDepth(d, d); }
void VARNCore::SetDepth(float d1, float d2) {
  Set(DsDepth1) = d1;
  Set(DsDepth2) = d2;
}
void VARNCore::Depth(float d1, float d2) { SetDepth(d1, d2); }

void VARNCore::Smooth(int on) { Set(SmoothEntry) = static_cast<float>(on); }
void VARNCore::SetSmooth(int on) { Smooth(on); }

void VARNCore::SetCLS(float r, float g, float b) {
  FadeCLS(r, g, b, 1);
  // Copying the target into the current colour shows the new clear colour at once rather than
  // fading to it.
  Set(DsClsNow) = Set(DsClsTarget);
  Set(DsClsNow + 1) = Set(DsClsTarget + 1);
  Set(DsClsNow + 2) = Set(DsClsTarget + 2);
}
void VARNCore::CLS(float r, float g, float b) { SetCLS(r, g, b); }

void VARNCore::FadeCLS(float r, float g, float b, float d) {
  Set(DsClsTarget) = Channel(r);
  Set(DsClsTarget + 1) = Channel(g);
  Set(DsClsTarget + 2) = Channel(b);
  // The fade divisor is kept at 1 or more.
  Set(FadeDivisor) = d >= 1 ? d : 1;
}

// Background colour cycling: the three channels swing a third of a turn apart.
void VARNCore::SetCLSRot(float a, float lo, float hi) {
  lo = Channel(lo);
  hi = Channel(hi);
  float d = hi - lo;
  for (int k = 0; k < 3; k++)
    Set(DsClsNow + k) = Set(DsClsTarget + k) = Channel(hi + d * Sin(a + 120 * k));
  Set(FadeDivisor) = 1;
}

// A full-screen gradient, reaching past the edges so overscan margins are covered.
void VARNCore::CLSGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2,
                           float a2) {
  SetGradient(r1, g1, b1, a1, r2, g2, b2, a2);
  // The quad reaches 128 past each edge with overscan, 8 without.
  float m = Overscan > 0 ? 128 : 8;
  float W = static_cast<float>(jscrWide), H = static_cast<float>(jscrHigh);
  Quad(W + m, H + m, W + m, -m, -m, -m, -m, H + m);
}

void VARNCore::SetBlend(int mode) {
  // Repeating the current mode adds no command; when the list is full, CurBlend stays unchanged so
  // the next call tries again.
  if (mode == ASys.CurBlend) return;
  double* rec = NewCommand(CmdBlend);
  if (!rec) return;
  rec[RecBlend] = mode;
  ASys.CurBlend = mode;
  // No stamp: a blend record carries only its mode.
  CommitCommand(false);
}
