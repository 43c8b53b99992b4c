/*
 * Keeps an RGBA canvas as four bytes per pixel, row by row, and draws on it. Every drawing call
 * writes through Set or Blend, and both ignore coordinates off the canvas, so shapes may hang over
 * the edges. Ellipses, lines and polygons test pixel centres (x + 0.5, y + 0.5). The shaded fills
 * turn a surface normal into a light level with Lit, then pick a colour with Ramp::At. Sheet keeps
 * square cells on one canvas, and Packed picks the column count that gives the loader its smallest
 * texture.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <lodepng.h>

Rgba Mix(Rgba a, Rgba b, float t) {
  auto lerp = [t](uint8_t x, uint8_t y) {
    // The blend runs in int, so y - x may be negative. For example, x 0, y 255 and t 0.5 give
    // lround(127.5) = 128.
    return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Rgba Ramp::At(float light) const {
  int n = static_cast<int>(tones.size());
  // Capping at 0.999 makes light 1.0 land on the last tone and not index n. With four tones, light
  // 0.6 gives floor(2.4) = 2.
  int i = static_cast<int>(std::floor(std::clamp(light, 0.0f, 0.999f) * n));
  return tones[std::clamp(i, 0, n - 1)];
}

Image::Image(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h * 4, 0) {}

Rgba Image::Get(int x, int y) const {
  if (!Inside(x, y)) return Clear;
  // Byte offset (y * w + x) * 4, worked out in size_t.
  const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba c) {
  if (!Inside(x, y)) return;
  uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Image::Blend(int x, int y, Rgba c) {
  // A fully opaque colour just overwrites, and an outside point is dropped by Set.
  if (c.a == 255 || !Inside(x, y)) return Set(x, y, c);
  Rgba d = Get(x, y);
  // Straight-alpha "over": out alpha is sa + da(1 - sa), and each channel is weighted by its share
  // and divided by that alpha. Alpha 128 over an opaque pixel gives out alpha 1 and roughly an
  // even mix.
  float sa = c.a / 255.0f, da = d.a / 255.0f;
  float oa = sa + da * (1 - sa);
  // Both pixels fully transparent, so there is nothing to write.
  if (oa <= 0) return;
  auto ch = [&](uint8_t s, uint8_t t) {
    return static_cast<uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
  };
  Set(x, y,
      {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))});
}

void Image::FillRect(int x, int y, int rw, int rh, Rgba c) {
  for (int j = y; j < y + rh; ++j)
    for (int i = x; i < x + rw; ++i) Set(i, j, c);
}

void Image::Gradient(Rgba top, Rgba bottom) {
  // Dividing by h - 1 makes the first row exactly top and the last row exactly bottom.
  for (int y = 0; y < h; ++y) FillRect(0, y, w, 1, Mix(top, bottom, y / static_cast<float>(h - 1)));
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
  // The bounding box is padded by one pixel, because the int cast truncates the start.
  for (int y = static_cast<int>(cy - ry - 1); y <= cy + ry + 1; ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= cx + rx + 1; ++x) {
      // Offsets are scaled by the radii, so the pixel is inside when dx² + dy² ≤ 1.
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) Set(x, y, c);
    }
}

namespace {

// Light comes from the upper left; the rim darkens so the shape reads as round.
float Lit(float dx, float dy, float nz) {
  // Dot product of the normal (dx, dy, nz) with a fixed light direction, clamped at 0 and mapped
  // to 0.15..1. The centre normal (0, 0, 1) gives 0.15 + 0.85 × 0.7 = 0.745.
  return 0.15f + 0.85f * std::max(0.0f, -0.45f * dx - 0.55f * dy + 0.7f * nz);
}

} // namespace

void Image::ShadeEllipse(float cx, float cy, float rx, float ry, const Ramp& ramp) {
  for (int y = static_cast<int>(cy - ry - 1); y <= cy + ry + 1; ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= cx + rx + 1; ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d2 = dx * dx + dy * dy;
      if (d2 > 1.0f) continue;
      // nz is the z of a unit sphere normal, so it falls to 0 at the rim and the rim gets the
      // darker tones.
      Set(x, y, ramp.At(Lit(dx, dy, std::sqrt(1.0f - d2))));
    }
}

void Image::ShadeRows(Rgba key, const Ramp& ramp) {
  auto isKey = [&](int x, int y) {
    Rgba c = Get(x, y);
    return c.a > 0 && c.r == key.r && c.g == key.g && c.b == key.b;
  };
  // These start values leave the row loop empty when no pixel has the key colour, so nothing
  // changes.
  int top = h, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (isKey(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  // Keyed rows 5..14 give cy 10 and ry 5.
  float cy = (top + bottom + 1) / 2.0f, ry = (bottom + 1 - top) / 2.0f;
  for (int y = top; y <= bottom; ++y) {
    int left = w, right = -1;
    for (int x = 0; x < w; ++x)
      if (isKey(x, y)) left = std::min(left, x), right = std::max(right, x);
    // Each row gets its own centre and half-width. A one-pixel row still gets rx 1.
    float cx = (left + right + 1) / 2.0f, rx = std::max(1.0f, (right + 1 - left) / 2.0f);
    for (int x = left; x <= right; ++x) {
      if (!isKey(x, y)) continue;
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      // dy is counted at half weight, so the body rounds more gently top to bottom than side to
      // side. The max keeps the root defined where a row runs past the ellipse.
      float nz = std::sqrt(std::max(0.0f, 1.0f - dx * dx - dy * dy * 0.5f));
      Set(x, y, ramp.At(Lit(dx, dy, nz)));
    }
  }
}

void Image::Line(float x0, float y0, float x1, float y1, float radius, Rgba c) {
  float minx = std::min(x0, x1) - radius - 1, maxx = std::max(x0, x1) + radius + 1;
  float miny = std::min(y0, y1) - radius - 1, maxy = std::max(y0, y1) + radius + 1;
  float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (int y = static_cast<int>(miny); y <= maxy; ++y)
    for (int x = static_cast<int>(minx); x <= maxx; ++x) {
      float px0 = x + 0.5f - x0, py0 = y + 0.5f - y0;
      // Projects the pixel centre onto the segment, clamped to its ends, so the ends come out as
      // round caps. A zero-length segment uses t 0 and draws a disc.
      float t = len2 > 0 ? std::clamp((px0 * vx + py0 * vy) / len2, 0.0f, 1.0f) : 0.0f;
      float dx = px0 - t * vx, dy = py0 - t * vy;
      if (dx * dx + dy * dy <= radius * radius) Set(x, y, c);
    }
}

// Even-odd scanline fill through pixel centres.
void Image::FillPolygon(const std::vector<float>& xy, Rgba c) {
  // xy holds x, y pairs. The modulo on the next vertex closes the last edge back to vertex 0.
  size_t n = xy.size() / 2;
  for (int y = 0; y < h; ++y) {
    float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < n; ++i) {
      float ax = xy[2 * i], ay = xy[2 * i + 1];
      float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
      // The half-open test counts an edge only when it straddles the scanline. Horizontal edges
      // never count, and a shared vertex counts once.
      if ((ay <= sy) != (by <= sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up into inside spans, and a pixel is filled when its centre lies in
    // the span. Span 2.3..6.8 gives ceil(1.8) = 2 through x 6, since 6.5 ≤ 6.8.
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int x = static_cast<int>(std::ceil(xs[k] - 0.5f)); x + 0.5f <= xs[k + 1]; ++x)
        Set(x, y, c);
  }
}

void Image::Outline(Rgba c) {
  // Neighbours are read from the copy, so border pixels set in this pass do not grow the border
  // further. A second call adds a second ring.
  Image copy = *this;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!copy.Opaque(x, y) && (copy.Opaque(x - 1, y) || copy.Opaque(x + 1, y) ||
                                 copy.Opaque(x, y - 1) || copy.Opaque(x, y + 1)))
        Set(x, y, c);
}

void Image::Paste(const Image& src, int x, int y) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      Rgba c = src.Get(i, j);
      // Transparent source pixels leave the destination alone, and opaque ones overwrite it
      // through Blend.
      if (c.a > 0) Blend(x + i, y + j, c);
    }
}

void Image::PasteScaled(const Image& src, int x, int y, int scale) {
  for (int j = 0; j < src.h * scale; ++j)
    for (int i = 0; i < src.w * scale; ++i) {
      // Integer division repeats each source pixel as a scale × scale block.
      Rgba c = src.Get(i / scale, j / scale);
      if (c.a > 0) Blend(x + i, y + j, c);
    }
}

Image Image::Crop(int x, int y, int cw, int ch) const {
  Image out(cw, ch);
  for (int j = 0; j < ch; ++j)
    for (int i = 0; i < cw; ++i) out.Set(i, j, Get(x + i, y + j));
  return out;
}

Image Image::Resized(int nw, int nh) const {
  Image out(nw, nh);
  for (int j = 0; j < nh; ++j)
    for (int i = 0; i < nw; ++i) out.Set(i, j, Get(i * w / nw, j * h / nh));
  return out;
}

bool Image::SavePng(const std::string& path) const {
  // lodepng returns 0 on success.
  return lodepng::encode(path, px, static_cast<unsigned>(w), static_cast<unsigned>(h)) == 0;
}

std::vector<float> StarPolygon(float cx, float cy, int points, float outer, float inner,
                               float turn) {
  std::vector<float> xy;
  for (int k = 0; k < points * 2; ++k) {
    // Builds 2 × points vertices, alternating outer and inner radius, Pi / points radians apart. x
    // uses sin and y uses -cos, so angle 0 points straight up on a downward-growing y axis.
    float r = (k % 2) ? inner : outer, a = k * Pi / points + turn;
    xy.push_back(cx + r * std::sin(a)), xy.push_back(cy - r * std::cos(a));
  }
  return xy;
}

void FillHeart(Image& img, float cx, float top, float size, Rgba c) {
  // Size 7 gives r 3.5: two circles centred at cx ± 3.5 on row top + 3.5, and a triangle from row
  // top + 4.9 down to its tip at top + 13.3.
  float r = size / 2;
  img.FillEllipse(cx - r, top + r, r + 0.3f, r + 0.3f, c);
  img.FillEllipse(cx + r, top + r, r + 0.3f, r + 0.3f, c);
  img.FillPolygon({cx - size, top + r * 1.4f, cx + size, top + r * 1.4f, cx, top + size * 1.9f}, c);
}

Sheet::Sheet(int side, int cols, int rows)
    : side(side), cols(cols), canvas(side * cols, side * rows) {}

// The texture side the game's loader packs a sheet into: cells of side + 8 pixels,
// at least as many across as the sheet has columns and enough rows for them all,
// the side raised to a power of two up to 2,048.
static int LoaderSide(int side, int cols, int rows) {
  // The smallest count, not below cols, whose square holds every cell. With cols 2 and rows 10,
  // across is 5 because 25 ≥ 20.
  int across = cols;
  while (across * across < cols * rows) ++across;
  // At side 32 and across 5 this is 200, which rounds up to 256.
  int tex = across * (side + 8);
  for (int p = 64; p <= 2048; p *= 2)
    if (tex <= p) return p;
  return tex;
}

// Of the layouts that hold the frames exactly (two columns or more, or the game
// would take the sheet for a single image), the one with the smallest texture;
// on a tie the one with fewer rows.
Sheet Sheet::Packed(int side, int frames) {
  // Starts from a single row and only switches on a strictly smaller texture, so on a tie the
  // wider layout with fewer rows stays. For side 32 and 20 frames, 5, 4 and 2 columns all give 256
  // and 5 columns is kept.
  int best = frames;
  for (int cols = frames; cols >= 2; --cols)
    if (frames % cols == 0 &&
        LoaderSide(side, cols, frames / cols) < LoaderSide(side, best, frames / best))
      best = cols;
  return Sheet(side, best, frames / best);
}

void Sheet::Put(int frame, const Image& cell) {
  // Put blends the cell onto what the canvas already holds, through Paste.
  canvas.Paste(cell, (frame % cols) * side, (frame / cols) * side);
}

Image Sheet::Cell(int frame) const {
  return canvas.Crop((frame % cols) * side, (frame / cols) * side, side, side);
}
