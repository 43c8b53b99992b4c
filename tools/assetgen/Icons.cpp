/*
 * Draws the menu and option icons and places them in packed sheets of 64-pixel and 32-pixel cells.
 * Most shapes are filled pure white, then passed through Finish, where Frosted greys their lower
 * edge before an ink outline is added. Details drawn after Finish keep their own colour and get no
 * rim. Some slots in each sheet are never filled. Frosted is also exported for other art.
 */
#include "Art.h"

#include <cmath>

namespace {

// A light icon with a dark rim: fill the shape white, then shade and outline it.
Image Finish(Image img) {
  // Frosted runs before Outline so that only the shape's own white pixels are shaded, not the rim.
  Frosted(img);
  img.Outline(Ink);
  return img;
}

// ---- Menu icons, 64 pixels.

Image Badge() {
  Image img(64, 64);
  img.ShadeEllipse(32, 32, 27, 27, Palette::Frost());
  img.Outline(Ink);
  return img;
}

Image PauseResume() {
  Image img = Badge();
  img.FillPolygon({16, 20, 16, 44, 31, 32}, Ink);
  img.FillRect(35, 20, 6, 24, Ink);
  img.FillRect(45, 20, 6, 24, Ink);
  return img;
}

Image Quit() {
  Image img = Badge();
  img.Line(21, 21, 43, 43, 3.6f, Ink);
  img.Line(43, 21, 21, 43, 3.6f, Ink);
  return img;
}

// Teeth as a rounded square wave around the rim.
Image Gear(int teeth, float body, float tooth, float hole) {
  Image img(64, 64);
  Ramp frost = Palette::Frost();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = x + 0.5f - 32, dy = y + 0.5f - 32, r = std::sqrt(dx * dx + dy * dy);
      float wave = std::cos(std::atan2(dy, dx) * teeth);
      float rim = body + (wave > 0.2f ? tooth : 0.0f);
      // Pixels towards the top-left get a larger ramp position than those towards the
      // bottom-right.
      if (r <= rim && r >= hole) img.Set(x, y, frost.At(0.55f - 0.45f * (dx + dy) / (rim * 1.4f)));
    }
  img.Outline(Ink);
  return img;
}

Image Credits() {
  Image img(64, 64);
  img.FillPolygon(StarPolygon(32, 34, 5, 29, 13), White);
  // The eyes and mouth are drawn after Finish, so they are neither shaded nor outlined.
  img = Finish(img);
  img.FillEllipse(26.5f, 32, 1.8f, 3, Ink);
  img.FillEllipse(37.5f, 32, 1.8f, 3, Ink);
  // The mouth ends sit on row 38 and the middle on row 39, making a shallow smile.
  for (int x = 28; x <= 36; ++x) img.Set(x, (x == 28 || x == 36) ? 38 : 39, Ink);
  return img;
}

// Pale apples and cherries on a clear ground; the pattern repeats every 64 pixels.
Image MenuTile() {
  Image img(64, 64);
  // The shapes are white at alpha 96, so the tile stays faint over whatever lies beneath.
  const Rgba pale{255, 255, 255, 96};
  img.FillEllipse(14, 18, 9, 8.5f, pale);
  img.FillEllipse(20, 18, 9, 8.5f, pale);
  img.Line(17, 9, 19, 4, 1.2f, pale);
  img.FillEllipse(23, 6, 3.5f, 1.8f, pale);
  for (auto c : {std::pair{44.0f, 50.0f}, std::pair{54.0f, 52.0f}})
    img.FillEllipse(c.first, c.second, 4.5f, 4.5f, pale);
  img.Line(44, 46, 50, 36, 0.8f, pale);
  img.Line(54, 48, 50, 36, 0.8f, pale);
  img.FillPolygon(StarPolygon(48, 16, 4, 7, 2), pale);
  img.FillPolygon(StarPolygon(15, 48, 4, 6, 2), pale);
  return img;
}

// ---- Option icons, 32 pixels.

Image BackArrow() {
  Image img(32, 32);
  img.FillPolygon({3, 16, 15, 4, 15, 11, 28, 11, 28, 21, 15, 21, 15, 28}, White);
  return Finish(img);
}

Image Speaker() {
  Image img(32, 32);
  img.FillPolygon({3, 12, 9, 12, 16, 5, 16, 27, 9, 20, 3, 20}, White);
  for (float r : {6.5f, 11.5f})
    for (float a = -0.8f; a <= 0.8f; a += 0.05f)
      img.FillEllipse(16 + r * std::cos(a), 16 + r * std::sin(a), 1.3f, 1.3f, White);
  return Finish(img);
}

Image MusicNote() {
  Image img(32, 32);
  img.FillEllipse(8.5f, 24, 4.5f, 3.5f, White);
  img.FillEllipse(22.5f, 21, 4.5f, 3.5f, White);
  img.FillRect(11, 7, 2, 17, White);
  img.FillRect(25, 4, 2, 17, White);
  img.FillPolygon({11, 7, 27, 3, 27, 8, 11, 12}, White);
  return Finish(img);
}

Image Screen() {
  Image img(32, 32);
  img.FillRect(3, 4, 26, 18, White);
  img.FillRect(14, 22, 4, 4, White);
  img.FillRect(8, 26, 16, 2, White);
  img = Finish(img);
  img.FillRect(6, 7, 20, 12, {120, 150, 200, 255});
  img.FillRect(7, 8, 6, 2, {200, 220, 250, 255});
  return img;
}

Image Stats() {
  Image img(32, 32);
  const int heights[] = {9, 19, 13, 24};
  for (int k = 0; k < 4; ++k) img.FillRect(3 + k * 7, 28 - heights[k], 5, heights[k], White);
  return Finish(img);
}

Image Controller() {
  Image img(32, 32);
  img.FillEllipse(9, 18, 7, 8, White);
  img.FillEllipse(23, 18, 7, 8, White);
  img.FillRect(9, 10, 14, 12, White);
  img = Finish(img);
  img.FillRect(6, 15, 7, 2, Ink);
  img.FillRect(8, 13, 2, 6, Ink);
  img.FillRect(21, 13, 2, 2, Ink);
  img.FillRect(24, 16, 2, 2, Ink);
  return img;
}

Image InvertStick() {
  Image img(32, 32);
  img.FillPolygon({10, 3, 17, 11, 12, 11, 12, 28, 8, 28, 8, 11, 3, 11}, White);
  img.FillPolygon({22, 29, 29, 21, 24, 21, 24, 4, 20, 4, 20, 21, 15, 21}, White);
  return Finish(img);
}

Image WhiteHeart() {
  Image img(32, 32);
  FillHeart(img, 16, 6.5f, 11, White);
  return Finish(img);
}

Image Person() {
  Image img(32, 32);
  img.FillEllipse(16, 10, 6, 6, White);
  img.FillEllipse(16, 28, 11, 9, White);
  // Clearing the bottom three rows cuts the body flat before Finish adds the rim.
  img.FillRect(0, 29, 32, 3, Clear);
  return Finish(img);
}

Image Snail() {
  Image img(32, 32);
  img.FillPolygon({2, 27, 4, 21, 8, 21, 8, 24, 29, 24, 30, 27}, White);
  img.Line(4, 21, 2, 15, 0.7f, White);
  img.Line(6, 21, 7, 15, 0.7f, White);
  img.FillEllipse(18, 15, 9, 9, White);
  img = Finish(img);
  // The spiral's radius grows as 0.75 times the angle, reaching about 6.75 pixels after 9 radians.
  for (float a = 0; a < 9.0f; a += 0.1f)
    img.Set(static_cast<int>(18 + a * 0.75f * std::cos(a)),
            static_cast<int>(15 + a * 0.75f * std::sin(a)), Ink);
  return img;
}

} // namespace

// Decisions read an untouched copy, so pixels already greyed do not affect their neighbours. Only
// opaque pure-white pixels change. One whose lower or lower-right neighbour is not opaque turns
// light grey and keeps its alpha.
void Frosted(Image& img) {
  Image copy = img;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      Rgba c = copy.Get(x, y);
      if (c.a == 0 || c.r != 255 || c.g != 255 || c.b != 255) continue;
      bool shaded = !copy.Opaque(x + 1, y + 1) || !copy.Opaque(x, y + 1);
      img.Set(x, y, shaded ? Rgba{196, 202, 222, c.a} : c);
    }
}

Sheet MakeIcons() {
  // Nine 64-pixel slots; slots 2, 6 and 7 are left unfilled.
  Sheet sheet = Sheet::Packed(64, 9);
  sheet.Put(0, PauseResume());
  sheet.Put(1, Quit());
  sheet.Put(3, Gear(8, 22, 6, 14));
  sheet.Put(4, Gear(6, 9, 3.5f, 3));
  sheet.Put(5, Credits());
  sheet.Put(8, MenuTile());
  return sheet;
}

Sheet MakeOptionIcons() {
  // Twelve 32-pixel slots; slots 4 and 5 are left unfilled.
  Sheet sheet = Sheet::Packed(32, 12);
  sheet.Put(0, BackArrow());
  sheet.Put(1, Speaker());
  sheet.Put(2, MusicNote());
  sheet.Put(3, Screen());
  sheet.Put(6, Stats());
  sheet.Put(7, Controller());
  sheet.Put(8, InvertStick());
  sheet.Put(9, WhiteHeart());
  sheet.Put(10, Person());
  sheet.Put(11, Snail());
  return sheet;
}
