/*
 * Draws the framework's emblem. A 200-pixel badge with a banded blue disc, gold corner marks and a
 * white V is scaled 4 times to fill an 800 by 800 image. The name, rendered in the game font and
 * outlined, is pasted at double size below it.
 */
#include "Art.h"

#include <cmath>

namespace {

// The framework's badge: a blue disc in a light ring, a bold V inside viewfinder corners.
Image Badge() {
  Image img(200, 200);
  const float cx = 100, cy = 86;
  img.FillEllipse(cx, cy, 74, 74, {236, 240, 255, 255});
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // The disc is shaded in five flat bands from top to bottom. floor((dy + 66) / 132 * 5) / 4
      // gives 0, 0.25 up to 1, since dy stays below 66 at pixel centres.
      if (dx * dx + dy * dy <= 66 * 66)
        img.Set(x, y,
                Mix({70, 190, 230, 255}, {30, 60, 160, 255}, std::floor((dy + 66) / 132 * 5) / 4));
    }
  const Rgba gold{255, 206, 72, 255};
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      // Each corner mark is an L of two 14-pixel strokes, 40 pixels out from the centre on both
      // axes, opening towards the centre.
      float x = cx + sx * 40, y = cy + sy * 40;
      img.Line(x, y, x - sx * 14, y, 2.6f, gold);
      img.Line(x, y, x, y - sy * 14, 2.6f, gold);
    }
  img.Line(cx - 24, cy - 26, cx, cy + 28, 7, White);
  img.Line(cx + 24, cy - 26, cx, cy + 28, 7, White);
  img.Outline(Ink);
  img.Outline(Ink);
  return img;
}

} // namespace

Image MakeEmblem(const Sheet& font) {
  Image out(800, 800);
  out.PasteScaled(Badge(), 0, 0, 4);
  Image name = RenderText(font, "VARNFrame");
  name.Outline(Ink);
  name.Outline(Ink);
  // Doubled, the name is twice its width wide, so starting at 400 minus its width centres it on x
  // = 400.
  out.PasteScaled(name, 400 - name.Width(), 680, 2);
  return out;
}
