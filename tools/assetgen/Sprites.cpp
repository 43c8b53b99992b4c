/*
 * Defines the Palette colour ramps and draws the player sprite as three 32-pixel cells: the
 * cheerful body top, the feet and a reddened hurt top. Each top is a shaded ellipse with side nubs
 * and a sprout. Outline(Ink) runs after the body and sprout but before the highlight and face, so
 * those later pixels are drawn after it. MakePlayer puts the cells at indices 0, 1 and 2 in that
 * order.
 */
#include "Art.h"

namespace Palette {
// Each ramp runs from darkest to lightest; Sky has five tones, Frost three and the others four.
Ramp Sky() {
  return {{{40, 62, 130, 255},
           {62, 112, 196, 255},
           {104, 170, 236, 255},
           {170, 222, 255, 255},
           {236, 250, 255, 255}}};
}
Ramp Gold() {
  return {{{150, 90, 20, 255}, {214, 150, 30, 255}, {250, 200, 60, 255}, {255, 236, 140, 255}}};
}
Ramp Cherry() {
  return {{{120, 16, 40, 255}, {196, 36, 56, 255}, {238, 74, 78, 255}, {255, 150, 140, 255}}};
}
Ramp Leaf() {
  return {{{30, 96, 48, 255}, {58, 150, 60, 255}, {110, 200, 80, 255}, {180, 236, 130, 255}}};
}
Ramp Steel() {
  return {{{60, 64, 84, 255}, {100, 108, 130, 255}, {150, 160, 180, 255}, {210, 220, 235, 255}}};
}
Ramp Frost() { return {{{176, 182, 204, 255}, {214, 220, 236, 255}, {255, 255, 255, 255}}}; }
} // namespace Palette

namespace {

const Rgba Blush{255, 130, 160, 255};

// A five-tone body ramp in the same dark-to-light order as Sky, so tones[0], tones[1] and
// tones.back() fall on matching shades in PlayerTop.
Ramp HurtRamp() {
  return {{{150, 20, 50, 255},
           {226, 60, 80, 255},
           {255, 130, 130, 255},
           {255, 210, 200, 255},
           {255, 250, 250, 255}}};
}

// A small leaf on a stalk, rooted at (x, y) and leaning right.
void Sprout(Image& img, float x, float y) {
  Ramp leaf = Palette::Leaf();
  img.Line(x, y, x + 1, y - 4, 0.9f, leaf.tones[0]);
  img.FillEllipse(x + 4.5f, y - 4.5f, 3.6f, 2.1f, leaf.tones[2]);
  img.FillEllipse(x + 4.0f, y - 5.2f, 2.2f, 0.9f, leaf.tones[3]);
}

void HappyFace(Image& img) {
  // Each eye is a dark ellipse with a 1 by 2 white glint just left of its centre column, in rows
  // 16 and 17.
  for (float ex : {11.5f, 20.5f}) {
    img.FillEllipse(ex, 18, 1.9f, 3.1f, Ink);
    img.FillRect(static_cast<int>(ex) - 1, 16, 1, 2, White);
  }
  img.FillEllipse(7.5f, 22.5f, 2.2f, 1.3f, Blush);
  img.FillEllipse(24.5f, 22.5f, 2.2f, 1.3f, Blush);
  // The mouth spans columns 14..18; its ends sit one row higher, at 23, than its middle at 24.
  for (int x = 14; x <= 18; ++x) img.Set(x, (x == 14 || x == 18) ? 23 : 24, Ink);
}

// Eyes squeezed shut and an open "ouch" mouth.
void HurtFace(Image& img) {
  for (int d = 0; d < 3; ++d) {
    // Each closed eye is a chevron of three one-pixel steps meeting at row 18; the tip pixel at
    // column 12 or 20 is set again on every pass.
    img.Set(9 + d, 16 + d, Ink), img.Set(9 + d, 20 - d, Ink), img.Set(12, 18, Ink);
    img.Set(23 - d, 16 + d, Ink), img.Set(23 - d, 20 - d, Ink), img.Set(20, 18, Ink);
  }
  img.FillEllipse(16, 24, 2.2f, 2.0f, Ink);
  img.FillRect(15, 25, 2, 1, Blush);
}

Image PlayerTop(const Ramp& body, bool hurt) {
  Image img(32, 32);
  // The side nubs are drawn first, the left in tones[1] and the right in the darker tones[0], so
  // the body ellipse covers their inner part.
  img.FillEllipse(4, 22.5f, 2.4f, 3, body.tones[1]);
  img.FillEllipse(28, 22.5f, 2.4f, 3, body.tones[0]);
  img.ShadeEllipse(16, 19, 12.5f, 11.5f, body);
  Sprout(img, 16, 8.5f);
  img.Outline(Ink);
  // A highlight at the upper left in the lightest tone, whichever ramp is passed.
  img.FillEllipse(10.5f, 12.5f, 2.6f, 1.5f, body.tones.back());
  if (hurt)
    HurtFace(img);
  else
    HappyFace(img);
  return img;
}

Image PlayerFeet() {
  Image img(32, 32);
  // A three-tone feet ramp, dark to light like the palette ramps.
  Ramp feet{{{36, 56, 116, 255}, {56, 96, 170, 255}, {90, 140, 210, 255}}};
  img.ShadeEllipse(10, 24.5f, 4.2f, 2.6f, feet);
  img.ShadeEllipse(22, 24.5f, 4.2f, 2.6f, feet);
  img.Outline(Ink);
  return img;
}

} // namespace

Sheet MakePlayer() {
  Sheet sheet = Sheet::Packed(32, 3);
  sheet.Put(0, PlayerTop(Palette::Sky(), false));
  sheet.Put(1, PlayerFeet());
  sheet.Put(2, PlayerTop(HurtRamp(), true));
  return sheet;
}
