/*
 * Draws the level sprite sheet: six cake block tiles, a toy blaster, four enemy face frames, a
 * seed bullet, four fruit bodies, a heart and a star coin, each on its own 32 × 32 Image.
 * MakeLevelSheet puts them at fixed frame numbers in a sheet from Sheet::Packed. Shapes are
 * filled, lit with ShadeEllipse or ShadeRows, and ringed with Outline(Ink). Small details are set
 * after the outline, so they get no ring of their own. Blocks take their scattered details from a
 * Dice built from the variant.
 */
#include "Art.h"

#include <cmath>

namespace {

// ---- Blocks: one layer cake, iced on top with a jam seam; only the middle of a tile varies, so
// any two tiles sit side by side without a seam.

const Rgba IcingEdge{110, 58, 36, 255};
const Rgba Crumb{150, 88, 40, 255};

// Picks one of three colours by band: row 29 and below, rows 24–28, or above row 24.
Rgba SpongeAt(int y) {
  if (y >= 29) return {176, 106, 48, 255};
  if (y >= 24) return {214, 146, 68, 255};
  return {232, 172, 88, 255};
}

// The base wave has a 32-pixel period, so columns 0 and 32 match and neighbouring tiles meet.
// Within 2.6 pixels of the variant's drip column it adds (3 + variant % 3) × sqrt(1 - d²). Variant
// 0 at x 9 gives lround(7.29) = 7, plus 3, so 10. variant indexes dripAt and must be 0..5.
int IcingDepth(int x, int variant) {
  const int dripAt[6] = {9, 20, 14, 23, 11, 17};
  float wave = 6.5f + 0.8f * std::sin(2 * Pi * x / 32.0f);
  int depth = static_cast<int>(std::lround(wave));
  float d = std::fabs(static_cast<float>(x - dripAt[variant])) / 2.6f;
  if (d < 1) depth += static_cast<int>(std::lround((3 + variant % 3) * std::sqrt(1 - d * d)));
  return depth;
}

void JamSeam(Image& img) {
  for (int x = 0; x < 32; ++x) {
    img.Set(x, 17, {130, 20, 44, 255});
    img.Set(x, 18, {206, 40, 70, 255});
    // The highlight repeats every 8 pixels, which divides 32, so the pattern runs on across tiles.
    img.Set(x, 19, (x % 8 < 3) ? Rgba{250, 110, 130, 255} : Rgba{206, 40, 70, 255});
    img.Set(x, 20, {150, 24, 52, 255});
  }
}

void Icing(Image& img, int variant) {
  for (int x = 0; x < 32; ++x) {
    int depth = IcingDepth(x, variant);
    // Starts at row 1, so the Ink top row drawn earlier in Block stays.
    for (int y = 1; y < depth; ++y)
      img.Set(x, y, y < 3 ? Rgba{255, 253, 244, 255} : Rgba{250, 236, 212, 255});
    img.Set(x, depth - 1, {226, 200, 170, 255});
    img.Set(x, depth, IcingEdge);
  }
}

void Sprinkles(Image& img, Dice& dice, int count) {
  const Rgba colours[] = {
      {255, 110, 160, 255}, {100, 180, 255, 255}, {255, 214, 70, 255}, {110, 214, 110, 255}};
  for (int i = 0; i < count; ++i) {
    // Columns stay at 3..28, clear of the side edges, so tiles still join cleanly. Odd i puts the
    // second pixel one row lower.
    int x = dice.Int(3, 27), y = dice.Int(2, 4);
    Rgba c = colours[dice.Int(0, 3)];
    img.Set(x, y, c), img.Set(x + 1, y + (i % 2), c);
  }
}

void SpongePits(Image& img, Dice& dice, int count, Rgba pit) {
  for (int i = 0; i < count; ++i) {
    // Each pit goes in either the upper sponge band or the lower one, with a light pixel set just
    // above it.
    int x = dice.Int(3, 27), y = dice.Int(0, 1) ? dice.Int(11, 15) : dice.Int(23, 27);
    img.Set(x, y, pit), img.Set(x + 1, y, pit);
    img.Set(x, y - 1, {246, 196, 116, 255});
  }
}

Image Block(int variant) {
  Image img(32, 32);
  Dice dice(11 + variant);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) img.Set(x, y, SpongeAt(y));
  img.FillRect(0, 0, 32, 1, Ink);
  img.FillRect(0, 31, 32, 1, Ink);
  JamSeam(img);
  Icing(img, variant);
  // Sprinkles and pits draw from the same dice in turn. Changing a count here moves every later
  // random detail in this block.
  Sprinkles(img, dice, variant % 2 ? 7 : 3);
  SpongePits(img, dice, 5, Crumb);
  if (variant == 3) SpongePits(img, dice, 4, {84, 44, 30, 255});
  if (variant == 4) SpongePits(img, dice, 3, {90, 70, 170, 255});
  // Only variant 5 gets this blob, which sits over the jam seam.
  if (variant == 5) img.FillEllipse(20, 18.5f, 3.5f, 2.5f, {240, 70, 90, 255});
  return img;
}

// ---- Enemies: angry armed fruit. Bodies leave the face free for the shared eye overlay.

void Feet(Image& img) {
  // With two tones, ShadeEllipse gives the dark one to light below 0.5.
  Ramp boots{{{48, 30, 44, 255}, {84, 56, 70, 255}}};
  img.ShadeEllipse(10.5f, 28.5f, 3.6f, 2.0f, boots);
  img.ShadeEllipse(21.5f, 28.5f, 3.6f, 2.0f, boots);
}

Image Lemon() {
  Image img(32, 32);
  Ramp peel{{{170, 120, 10, 255}, {228, 186, 30, 255}, {255, 226, 70, 255}, {255, 248, 180, 255}}};
  Feet(img);
  // The side nubs are drawn before the body, so the body covers their inner halves.
  img.FillEllipse(3.5f, 17, 2.5f, 2.0f, peel.tones[1]);
  img.FillEllipse(28.5f, 17, 2.5f, 2.0f, peel.tones[0]);
  img.ShadeEllipse(16, 17, 13, 10.5f, peel);
  img.Line(16, 7, 17, 4, 0.8f, Palette::Leaf().tones[0]);
  img.FillEllipse(20.5f, 4.5f, 3.5f, 1.8f, Palette::Leaf().tones[2]);
  img.Outline(Ink);
  // Placed after the outline so they are not ringed. i 0..5 gives x 7, 10, 15, 18, 23, 26 and y
  // 23, 24, 24, 23, 24, 24.
  for (int i = 0; i < 6; ++i) img.Set(7 + 4 * i - (i % 2), 24 - (i % 3 == 0), peel.tones[0]);
  return img;
}

Image Pear() {
  Image img(32, 32);
  Ramp skin{{{40, 110, 40, 255}, {80, 170, 50, 255}, {140, 212, 80, 255}, {204, 242, 150, 255}}};
  Feet(img);
  // Three overlapping white ellipses on their own image, so ShadeRows shades their union as one
  // body and finds no other white. The result is then pasted over the feet.
  Image body(32, 32);
  body.FillEllipse(16, 20, 12, 9.5f, White);
  body.FillEllipse(16, 12.5f, 9, 8, White);
  body.FillEllipse(16, 16, 10.5f, 8.5f, White);
  body.ShadeRows(White, skin);
  img.Paste(body, 0, 0);
  img.Line(16, 5, 18, 1.5f, 0.8f, {96, 70, 40, 255});
  img.FillEllipse(21.5f, 3, 3.2f, 1.6f, Palette::Leaf().tones[1]);
  img.Outline(Ink);
  const int specks[][2] = {{7, 22}, {24, 24}, {10, 26}, {21, 27}, {12, 6}, {25, 17}, {6, 18}};
  for (auto& p : specks) img.Set(p[0], p[1], skin.tones[0]);
  return img;
}

Image Plum() {
  Image img(32, 32);
  Ramp skin{{{90, 26, 90, 255}, {150, 46, 140, 255}, {206, 86, 184, 255}, {246, 160, 226, 255}}};
  Feet(img);
  img.ShadeEllipse(16, 16.5f, 12, 12, skin);
  img.Line(16, 5, 15, 2, 0.8f, {96, 70, 40, 255});
  img.FillEllipse(11.5f, 3.5f, 3.5f, 1.8f, Palette::Leaf().tones[2]);
  img.Outline(Ink);
  // Truncation gives x 18 on all four rows. The next loop gives 17, 16, 16, 15.
  for (int y = 6; y < 10; ++y) img.Set(static_cast<int>(18 + 0.25f * (y - 6)), y, skin.tones[0]);
  for (int y = 23; y < 27; ++y) img.Set(static_cast<int>(17 - 0.4f * (y - 23)), y, skin.tones[0]);
  return img;
}

Image Strawberry() {
  Image img(32, 32);
  Ramp berry = Palette::Cherry();
  Feet(img);
  Image body(32, 32);
  body.FillEllipse(16, 14, 13, 9, White);
  body.FillPolygon({3.5f, 15, 28.5f, 15, 20, 26, 16, 28.5f, 12, 26}, White);
  body.ShadeRows(White, berry);
  img.Paste(body, 0, 0);
  // A seed grid every 3 rows and 4 columns, shifted by 2 on odd rows. It skips the face rectangle
  // and any spot where the body does not reach two rows lower. It tests body, so the feet do not
  // count.
  for (int y = 7; y < 28; y += 3)
    for (int x = 4 + (y % 2) * 2; x < 29; x += 4) {
      bool face = x > 7 && x < 25 && y > 8 && y < 24;
      if (!face && body.Opaque(x, y) && body.Opaque(x, y + 2))
        img.Set(x, y, {255, 226, 120, 255}), img.Set(x, y + 1, berry.tones[0]);
    }
  Ramp leaf = Palette::Leaf();
  img.FillPolygon({7, 6, 11, 2, 16, 5, 21, 2, 25, 6, 20, 8.5f, 16, 7, 12, 8.5f}, leaf.tones[1]);
  img.FillRect(12, 4, 8, 1, leaf.tones[2]);
  img.Line(16, 5, 17, 1, 0.8f, leaf.tones[0]);
  img.Outline(Ink);
  return img;
}

// Eyes under angry brows and a chomping mouth; phase 0..3 loops.
Image EnemyFace(int phase) {
  Image img(32, 32);
  // The pupils shift one pixel left except in phase 2. In phase 1 they drop a row.
  int look = (phase == 2) ? 0 : -1;
  for (float ex : {11.5f, 20.5f}) {
    img.FillEllipse(ex, 14, 3.2f, 3.6f, Ink);
    img.FillEllipse(ex, 14.3f, 2.2f, 2.6f, White);
    img.FillRect(static_cast<int>(ex) - 1 + look, 14 + (phase == 1), 2, 2, Ink);
  }
  img.Line(7, 8.5f, 13.5f, 10.5f, 0.9f, Ink);
  img.Line(25, 8.5f, 18.5f, 10.5f, 0.9f, Ink);
  // Phases 0..3 give open 0, 1, 3, 1, so mouth heights 1, 2, 4, 2. Only the tallest shows a white
  // row.
  int open = (phase == 2) ? 3 : (phase % 2);
  img.FillRect(12, 20, 8, open + 1, Ink);
  if (open > 1) img.FillRect(13, 20, 6, 1, White);
  return img;
}

// A toy ray gun held low on the left, muzzle to the left.
Image Blaster() {
  Image img(32, 32);
  Ramp steel = Palette::Steel();
  const Rgba toy{40, 170, 168, 255}, toyLight{130, 224, 208, 255}, toyDark{24, 110, 118, 255};
  img.FillRect(3, 21, 11, 3, steel.tones[2]);
  img.FillRect(3, 21, 11, 1, steel.tones[3]);
  img.FillRect(1, 20, 3, 5, steel.tones[1]);
  img.FillEllipse(15.5f, 22, 5, 3.6f, toy);
  img.FillRect(12, 19, 6, 1, toyLight);
  img.FillRect(15, 24, 4, 5, toyDark);
  img.FillRect(7, 20, 1, 5, toyDark);
  img.Outline(Ink);
  // Set after the outline, so this pixel of the left block stays Ink.
  img.Set(1, 22, Ink);
  return img;
}

// A glowing seed, point first, flying left.
Image Bullet() {
  Image img(32, 32);
  Ramp glow{{{220, 90, 20, 255}, {255, 150, 40, 255}, {255, 214, 90, 255}, {255, 250, 210, 255}}};
  // The triangle's tip at x 9.5 points left and meets the shaded ellipse behind it.
  img.FillPolygon({9.5f, 16, 15, 11.5f, 15, 20.5f}, glow.tones[2]);
  img.ShadeEllipse(17.5f, 16, 5.5f, 4.5f, glow);
  img.Outline(Ink);
  img.FillRect(13, 14, 3, 1, glow.tones[3]);
  return img;
}

Image Heart() {
  Image img(32, 32);
  Ramp red = Palette::Cherry();
  // Filled white first, so ShadeRows can find the heart by that key colour.
  FillHeart(img, 16, 10, 7, White);
  img.ShadeRows(White, red);
  img.Outline(Ink);
  img.FillRect(11, 12, 2, 2, red.tones[3]);
  return img;
}

// A gold star coin.
Image Bonus() {
  Image img(32, 32);
  Ramp gold = Palette::Gold();
  img.ShadeEllipse(16, 16, 8.5f, 8.5f, gold);
  // No turn is given, so one point of the star faces straight up.
  img.FillPolygon(StarPolygon(16, 16.5f, 5, 5.6f, 2.4f), gold.tones[0]);
  img.Outline(Ink);
  return img;
}

} // namespace

Sheet MakeLevelSheet() {
  // For 32-pixel cells and 20 frames, Packed chooses 5 columns by 4 rows.
  Sheet sheet = Sheet::Packed(32, 20);
  for (int v = 0; v < 6; ++v) sheet.Put(v, Block(v));
  sheet.Put(6, Blaster());
  for (int p = 0; p < 4; ++p) sheet.Put(7 + p, EnemyFace(p));
  sheet.Put(11, Bullet());
  sheet.Put(12, Lemon());
  sheet.Put(13, Pear());
  sheet.Put(14, Plum());
  sheet.Put(15, Strawberry());
  sheet.Put(18, Heart());
  sheet.Put(19, Bonus());
  return sheet;
}
