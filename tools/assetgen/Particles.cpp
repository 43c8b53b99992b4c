/*
 * Draws the 60 white particle shapes, each 32 pixels square, that MakeParticles packs into a
 * sheet: five rows of twelve variants, holding sparkles, crumbs, juice drops and splats, shards,
 * and peel pieces. Each drawing function takes the variant index k, and all but Sparkle also draw
 * from one Dice seeded with 55. The random shapes therefore depend on the order of the calls as
 * well as on the seed. Every cell goes through Frosted before it is put at index row * 12 + k.
 */
#include "Art.h"

#include <cmath>

namespace {

// Returns flat x,y pairs of a jittered polygon around the cell centre (16,16): each corner's angle
// wobbles by up to 0.3 of a step, and its radius is 60 to 100 percent of radius.
std::vector<float> Lumpy(Dice& dice, float radius, int corners) {
  std::vector<float> xy;
  for (int k = 0; k < corners; ++k) {
    float a = (k + dice.Range(-0.3f, 0.3f)) * 2 * Pi / corners, r = radius * dice.Range(0.6f, 1.0f);
    xy.push_back(16 + r * std::cos(a)), xy.push_back(16 + r * std::sin(a));
  }
  return xy;
}

Image Sparkle(int k) {
  Image img(32, 32);
  // Stars shrink by 2 units every four variants: k 0..3 give 15.5, k 4..7 give 13.5 and k 8..11
  // give 11.5.
  float size = 15.5f - (k / 4) * 2.0f;
  switch (k % 4) {
  case 0:
    img.FillPolygon(StarPolygon(16, 16, 4, size, size * 0.28f, 0), White);
    break;
  case 1:
    img.FillPolygon(StarPolygon(16, 16.5f, 5, size, size * 0.45f, 0), White);
    break;
  case 2:
    img.FillPolygon(StarPolygon(16, 16, 4, size, size * 0.22f, 0), White);
    img.FillPolygon(StarPolygon(16, 16, 4, size * 0.6f, size * 0.2f, Pi / 4), White);
    break;
  default:
    img.FillPolygon(StarPolygon(16, 16, 6, size, size * 0.5f, 0), White);
  }
  return img;
}

Image Crumb(Dice& dice, int k) {
  Image img(32, 32);
  // The radius grows with k % 4, from 8 to 12.8, and the corner count cycles through 6, 7 and 8.
  img.FillPolygon(Lumpy(dice, 8.0f + (k % 4) * 1.6f, 6 + k % 3), White);
  return img;
}

Image Juice(Dice& dice, int k) {
  Image img(32, 32);
  // The first six variants are teardrops, a circle with a triangular point above it; k 6..11 are
  // splats, a blob ringed by 5 to 7 droplets.
  if (k < 6) {
    float r = 5.0f + k * 0.7f;
    img.FillEllipse(16, 19, r, r, White);
    // The point's apex is 2.6 radii above the circle centre: for k 0, r is 5, so the apex is at y
    // 6.
    img.FillPolygon({16 - r * 0.8f, 17, 16, 19 - r * 2.6f, 16 + r * 0.8f, 17}, White);
    return img;
  }
  img.FillEllipse(16, 16, 6.5f + (k - 6) * 0.5f, 5.5f + (k % 2), White);
  for (int d = 0; d < 5 + k % 3; ++d) {
    float a = d * 2 * Pi / (5 + k % 3) + dice.Range(-0.3f, 0.3f), r = dice.Range(9, 13.5f);
    img.FillEllipse(16 + r * std::cos(a), 16 + r * std::sin(a), dice.Range(1.5f, 2.8f),
                    dice.Range(1.5f, 2.8f), White);
  }
  return img;
}

Image Shard(Dice& dice, int k) {
  Image img(32, 32);
  // The four points form a kite along direction a: the tip lies len ahead, the tail 0.7 len
  // behind, and the sides wide and 0.8 wide across.
  float a = dice.Range(0, Pi), len = 11.0f + (k % 4) * 1.2f, wide = 4.5f + (k % 3);
  float ca = std::cos(a), sa = std::sin(a);
  img.FillPolygon({16 + ca * len, 16 + sa * len, 16 - sa * wide, 16 + ca * wide,
                   16 - ca * len * 0.7f, 16 - sa * len * 0.7f, 16 + sa * wide * 0.8f,
                   16 - ca * wide * 0.8f},
                  White);
  return img;
}

// Seeds, leaves and chunks of peel.
Image Peel(Dice& dice, int k) {
  Image img(32, 32);
  // Variants cycle by k % 3: a leaf with a midrib, a seed with a pointed top, or a four-cornered
  // lump of peel.
  if (k % 3 == 0) {
    img.FillEllipse(16, 16, 11, 5.5f, White);
    img.Line(6, 16, 26, 16, 0.6f, {196, 202, 222, 255});
  } else if (k % 3 == 1) {
    img.FillEllipse(16, 18, 4.5f, 6, White);
    img.FillPolygon({12, 16, 16, 7, 20, 16}, White);
  } else {
    img.FillPolygon(Lumpy(dice, 10.0f + k % 4, 4), White);
  }
  return img;
}

} // namespace

// Particles are tinted by hue and spun freely: white shapes, light grey shade, no outline.
Sheet MakeParticles() {
  Sheet sheet = Sheet::Packed(32, 60);
  Dice dice(55);
  // All five shapes of one k are drawn before the next k, so the shared dice is consumed in that
  // interleaved order; reordering the calls changes every random shape.
  for (int k = 0; k < 12; ++k) {
    Image cells[] = {Sparkle(k), Crumb(dice, k), Juice(dice, k), Shard(dice, k), Peel(dice, k)};
    for (int row = 0; row < 5; ++row) {
      Frosted(cells[row]);
      sheet.Put(row * 12 + k, cells[row]);
    }
  }
  return sheet;
}
