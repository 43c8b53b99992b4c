/*
 * Lays out a review image. AddSheet records a pointer to a sheet's canvas, and AddScene copies a
 * picture into the object. Compose first sums the height of every item, then draws each one as a
 * text label over its picture on a dark backdrop. Sheets are cut into side-by-side cells with
 * gaps, checkered backgrounds and frame numbers, while whole pictures are pasted scaled on a
 * checker.
 */
#include "ContactSheet.h"

namespace {

// 3 by 5 digits for frame numbers, one row of bits per string.
const char* const TinyDigits[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111"};

// Backdrop and Backdrop2 are the two checker colours behind art. Label is the colour of the
// frame-number digits.
const Rgba Backdrop{52, 54, 74, 255};
const Rgba Backdrop2{62, 64, 86, 255};
const Rgba Label{255, 236, 120, 255};

// Squares are 8 pixels on a side and alternate by absolute image coordinates, so neighbouring
// cells may start on different colours.
void Checker(Image& img, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) img.Set(i, j, ((i / 8 + j / 8) % 2) ? Backdrop : Backdrop2);
}

// Draws a translucent black box 8 pixels per digit plus 2 wide and 12 tall, then each set bit b as
// a 2 by 2 block at column b % 3 and row b / 3. For example, 12 gives a box 18 pixels wide.
void Number(Image& img, int x, int y, int n) {
  std::string digits = std::to_string(n);
  img.FillRect(x, y, static_cast<int>(digits.size()) * 8 + 2, 12, {0, 0, 0, 200});
  for (size_t k = 0; k < digits.size(); ++k)
    for (int b = 0; b < 15; ++b)
      if (TinyDigits[digits[k] - '0'][b] == '1')
        img.FillRect(x + 2 + static_cast<int>(k) * 8 + (b % 3) * 2, y + 1 + (b / 3) * 2, 2, 2,
                     Label);
}

} // namespace

ContactSheet::ContactSheet(const Sheet& font) : font(font) {}

void ContactSheet::AddSheet(const std::string& name, const Sheet& sheet, int scale) {
  // Only a pointer to the canvas is kept, so the sheet must still exist when Compose runs.
  items.push_back({name, &sheet.Canvas(), sheet.Side(), scale});
}

void ContactSheet::AddScene(const std::string& name, const Image& scene) {
  // A deque keeps the addresses of earlier scenes valid as new ones are pushed, which the stored
  // pointer relies on.
  scenes.push_back(scene);
  items.push_back({name, &scenes.back(), 0, 1});
}

Image ContactSheet::Compose() const {
  const int width = 1760, gap = 6;
  int height = 0;
  // Each item takes a 40-pixel label band, its drawn height, and 16 pixels of space below it.
  for (const Item& item : items) height += 40 + Extent(item, gap).second + 16;
  Image out(width, height);
  out.FillRect(0, 0, width, height, {24, 24, 34, 255});
  int y = 0;
  for (const Item& item : items) {
    out.Paste(RenderText(font, item.name), 8, y + 4);
    y += 40;
    Draw(out, item, 8, y, gap);
    y += Extent(item, gap).second + 16;
  }
  return out;
}

// A 128 by 64 sheet with 64-pixel cells at scale 2 gives 256 + 2 * 6 = 268 by 128 + 1 * 6 = 134.
std::pair<int, int> ContactSheet::Extent(const Item& item, int gap) const {
  int w = item.image->Width() * item.scale, h = item.image->Height() * item.scale;
  if (item.side == 0) return {w, h};
  int cols = item.image->Width() / item.side, rows = item.image->Height() / item.side;
  return {w + cols * gap, h + rows * gap};
}

void ContactSheet::Draw(Image& out, const Item& item, int x, int y, int gap) const {
  if (item.side == 0) {
    Checker(out, x, y, item.image->Width() * item.scale, item.image->Height() * item.scale);
    out.PasteScaled(*item.image, x, y, item.scale);
    return;
  }
  int cols = item.image->Width() / item.side, rows = item.image->Height() / item.side;
  int cell = item.side * item.scale;
  for (int f = 0; f < cols * rows; ++f) {
    // Cells fill rows left to right, each step being a scaled cell plus the gap. Frame f sits at
    // column f % cols and row f / cols.
    int cx = x + (f % cols) * (cell + gap), cy = y + (f / cols) * (cell + gap);
    Checker(out, cx, cy, cell, cell);
    out.PasteScaled(
        item.image->Crop((f % cols) * item.side, (f / cols) * item.side, item.side, item.side), cx,
        cy, item.scale);
    Number(out, cx, cy, f);
  }
}
