/*
 * Builds mock screens for the contact sheet from the generated sheets and images, pasting each
 * cell resized to its on-screen size and centred on a point. GameScene tiles four copies of a play
 * screen, one per sky colour, into a 2 by 2 grid. The title, options, loading and menu scenes are
 * each a single canvas. Star fields use a Dice with a fixed seed per scene, so each screen repeats
 * exactly. Cell indices into the level, player, icon, option and particle sheets are fixed numbers
 * that must match those sheets' layouts.
 */
#include "Preview.h"

#include <cmath>

namespace {

// Multiplies every channel, alpha included, by tint / 255; a white tint with alpha 64 turns a
// fully opaque pixel into alpha 64.
Image Tinted(Image img, Rgba tint) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      Rgba c = img.Get(x, y);
      img.Set(x, y,
              {static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
               static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * tint.a / 255)});
    }
  return img;
}

// Draws a cell centred at (x, y), w by h units, nearest neighbour.
void Sprite(Image& out, const Image& cell, float x, float y, int w, int h) {
  // The corner is the centre minus half the size, truncated toward zero: a 32-wide sprite centred
  // at x 100 starts at column 84.
  out.Paste(cell.Resized(w, h), static_cast<int>(x - w / 2.0f), static_cast<int>(y - h / 2.0f));
}

void Stars(Image& out, const Sheet& particles, int count, uint32_t seed) {
  Dice dice(seed);
  for (int k = 0; k < count; ++k) {
    // Each star is a cell picked with dice.Int(0, 11) from the start of the particle sheet, the
    // sparkles row, drawn 8 by 8 with a random alpha from 64 to 255.
    float x = dice.Range(0, out.Width()), y = dice.Range(0, out.Height());
    Rgba tint{255, 255, 255, static_cast<uint8_t>(dice.Range(64, 255))};
    Sprite(out, Tinted(particles.Cell(dice.Int(0, 11)), tint), x, y, 8, 8);
  }
}

void Text(Image& out, const Sheet& font, const std::string& s, float x, float y, int scale) {
  Image line = RenderText(font, s);
  // x becomes the centre of the scaled line, and its top sits 16 * scale rows above y.
  out.PasteScaled(line, static_cast<int>(x - line.Width() * scale / 2.0f),
                  static_cast<int>(y - 16 * scale), scale);
}

void Enemy(Image& out, const Sheet& level, int code, float x, float y, float phase) {
  // An enemy has three layers. The body is cell code - 1, cell 6 swings with phase, and one of
  // cells 7..10 is chosen by phase: phase 2.2 gives 7 + 6 % 4 = 9.
  Sprite(out, level.Cell(code - 1), x, y, 32, 32);
  Sprite(out, level.Cell(6), x + std::sin(phase) * 6.4f, y - std::cos(phase) * 1.6f, 32, 32);
  Sprite(out, level.Cell(7 + static_cast<int>(phase * 3) % 4), x, y - 1, 32, 32);
}

void Platform(Image& out, const Sheet& level, int column, int row, int length, float camY) {
  // Tiles vary along the run by (column * 7 + c * 5) % 6, picking from cells 0..5; a run at column
  // 5 starts at cell 35 % 6 = 5.
  for (int c = 0; c < length; ++c)
    Sprite(out, level.Cell((column * 7 + c * 5) % 6), 32.0f * (column + c), 32.0f * row - camY, 32,
           32);
}

void Sky(Image& out, int levelMod) {
  const Rgba skies[4][2] = {{{20, 0, 0, 255}, {120, 0, 0, 255}},
                            {{0, 0, 40, 255}, {0, 0, 200, 255}},
                            {{0, 40, 120, 255}, {0, 80, 200, 255}},
                            {{40, 20, 0, 255}, {120, 80, 0, 255}}};
  // levelMod indexes the table directly, so it must be 0..3.
  out.Gradient(skies[levelMod][0], skies[levelMod][1]);
}

Image Play(const Sheet& font, const Sheet& player, const Sheet& level, const Sheet& hills,
           const Sheet& particles, int sky) {
  Image out(800, 450);
  // 352 - 450 = -98, so every world y moves down by 98 pixels, and the ground row 11 is centred on
  // the bottom edge at 450.
  const float camY = 32 * 11 - 450;
  Sky(out, sky);
  Stars(out, particles, 60, 7 + sky);
  for (int k = 0; k < 3; ++k)
    Sprite(out, hills.Cell((k * 3 + sky) % 9), 140.0f + k * 270, 450 - 128, 512, 256);
  Platform(out, level, 0, 11, 26, camY);
  Platform(out, level, 5, 8, 5, camY);
  Platform(out, level, 13, 6, 6, camY);
  // The enemy codes follow the sky's parity: 13 and 15 on even skies, 14 and 14 on odd ones.
  Enemy(out, level, 13 + sky % 2, 32 * 7, 32 * 7 - camY, 0.8f);
  Enemy(out, level, 15 - sky % 2, 32 * 16, 32 * 5 - camY, 2.2f);
  Sprite(out, level.Cell(11), 32 * 12, 32 * 5 - camY, 32, 32);
  Sprite(out, level.Cell(18), 32 * 18, 32 * 5 - camY, 32, 32);
  Sprite(out, level.Cell(19), 32 * 20, 32 * 10 - camY, 32, 32);
  float px = 32 * 3, py = 32 * 9 - camY;
  Sprite(out, player.Cell(1), px, py - 12, 32, 32);
  // Sky 2 shows the hurt top, cell 2 of the player sheet.
  Sprite(out, player.Cell(sky == 2 ? 2 : 0), px, py - 20, 32, 32);
  // A row of five copies of level cell 18, spaced 16 pixels apart, with the last one faded to
  // alpha 64.
  for (int i = 0; i < 5; ++i)
    Sprite(out, Tinted(level.Cell(18), {255, 255, 255, static_cast<uint8_t>(i < 4 ? 255 : 64)}),
           400 - 32 + 16 * i, 48, 32, 32);
  // Cells 24..31 come from the juice row, tinted yellow and drawn at 16 pixels.
  for (int k = 0; k < 8; ++k)
    Sprite(out, Tinted(particles.Cell(24 + k), {255, 230, 40, 255}), 560 + k * 22,
           200 + (k % 3) * 14, 16, 16);
  Text(out, font, "Level 1", 400, 170, 2);
  Text(out, font, "Fruit of the Forest", 400, 232, 1);
  Text(out, font, "Score 12450", 700, 40, 1);
  return out;
}

} // namespace

Image GameScene(const Sheet& font, const Sheet& player, const Sheet& level, const Sheet& hills,
                const Sheet& particles) {
  // Two 800 by 450 screens with a 10-pixel gap each way: the offsets are 810 and 460, and the
  // canvas is 1610 by 910.
  Image out(1610, 910);
  for (int sky = 0; sky < 4; ++sky)
    out.Paste(Play(font, player, level, hills, particles, sky), (sky % 2) * 810, (sky / 2) * 460);
  return out;
}

Image TitleScene(const Sheet& font, const Image& logo, const Sheet& particles, const Sheet& icons) {
  Image out(1210, 600);
  out.Gradient({0, 0, 40, 255}, {10, 20, 90, 255});
  Stars(out, particles, 90, 3);
  Sprite(out, logo.Resized(768, 768), 400, 0.75f * 256 + 16, 768, 768);
  Sprite(out, logo.Resized(384, 384), 1000, 0.375f * 256 + 16, 384, 384);
  Sprite(out, icons.Cell(1), 240, 520, 64, 64);
  // Icons 3 and 4 share one spot, so 4 is drawn over 3.
  Sprite(out, icons.Cell(3), 560, 520, 64, 64);
  Sprite(out, icons.Cell(4), 560, 520, 64, 64);
  Sprite(out, icons.Cell(5), 700, 520, 64, 64);
  Sprite(out, icons.Cell(0), 860, 520, 64, 64);
  Text(out, font, "Start", 400, 440, 1);
  const char* sample = "The quick brown fox jumps over 12 lazy pears! (Hard: 3,450)";
  Image line = RenderText(font, sample);
  // The sample line is squeezed to 24 and 16 rows high, at three quarters and half its width.
  out.Paste(line.Resized(line.Width() * 3 / 4, 24), 640, 400);
  out.Paste(line.Resized(line.Width() / 2, 16), 640, 440);
  return out;
}

Image OptionsScene(const Sheet& font, const Sheet& icons, const Sheet& options) {
  Image out(800, 450);
  out.FillRect(0, 0, 800, 450, {150, 60, 170, 255});
  for (int y = 0; y < 450; y += 64)
    for (int x = 0; x < 800; x += 64) out.Paste(icons.Cell(8), x, y);
  const char* captions[] = {"Back",       "SFX Volume",          "Music Volume", "Fullscreen [F11]",
                            "Controller", "Invert Thumbstick Y", "Online Name"};
  // frames[row] picks the option icon for each caption; both arrays need seven entries to match
  // the row loop.
  const int frames[] = {0, 1, 2, 3, 7, 8, 10};
  for (int row = 0; row < 7; ++row) {
    int y = 40 + row * 58;
    // Seeding with row + 1 gives each row its own repeatable band colour: red and blue from
    // 60..200, with green fixed at 40.
    Dice hue(row + 1);
    out.FillRect(
        198, y - 18, 404, 36,
        {static_cast<uint8_t>(hue.Int(60, 200)), 40, static_cast<uint8_t>(hue.Int(60, 200)), 255});
    Sprite(out, options.Cell(frames[row]), 218, y, 32, 32);
    out.Paste(RenderText(font, captions[row]), 240, y - 16);
  }
  Sprite(out, options.Cell(11), 700, 60, 64, 64);
  Sprite(out, options.Cell(9), 700, 140, 20, 20);
  Sprite(out, options.Cell(6), 700, 200, 32, 32);
  return out;
}

Image LoadingScene(const Image& emblem) {
  Image out(500, 460);
  out.Gradient({40, 0, 80, 255}, {80, 0, 40, 255});
  Sprite(out, emblem.Resized(400, 400), 250, 230, 400, 400);
  return out;
}

Image MenuPair(const Image& back, const Image& front) {
  // Two 512-wide images side by side, with the front at x 528, leave a 16-pixel gap.
  Image out(1040, 512);
  out.Paste(back, 0, 0);
  out.Paste(front, 528, 0);
  return out;
}
