// Measures what one frame costs: filling the command list and rendering it,
// against the same triangles drawn by a bare immediate-mode loop. Run under a
// display (xvfb-run -a ./render_bench).
#include <GL/gl.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <lodepng.h>
#include <unistd.h>

#include "Backend.h"
#include "BareLoop.h"
#include "VARNCore.h"

static VARNCore Core;
static const int Frames = 60;
static const int SheetA = 1, SheetB = 2, FontSlot = 3;
// The game's own pictures in the game's own slots, loaded from the generated data.
static const int Gfx = 0, Bg = 10, Hills = 5, Icons = 50, Font = 51, Logo = 54, Particles = 55,
                 Backdrop = 56;

// Set to a slot, every sprite is drawn from that slot instead, at the size and
// place it would have had: the same list, one texture.
static int OneSheet = -1;

// What the core's sprite call writes: one image record with the drawing state.
static void Sprite(int slot, float x, float y, int frame) {
  double* rec = Core.NewCommand(11);
  if (!rec) return;
  double scale = 1;
  if (OneSheet >= 0) {
    scale = ASys.iSizeScaled[slot] / ASys.iSizeScaled[OneSheet];
    frame %= ASys.iFrames[OneSheet];
    slot = OneSheet;
  }
  rec[RecX] = x - rw2, rec[RecY] = y - rh2;
  rec[RecW] = ASys.DrawSet[DsSizeX] * ASys.VirtualScale * scale;
  rec[RecH] = ASys.DrawSet[DsSizeY] * ASys.VirtualScale * scale;
  rec[RecImage] = slot, rec[RecFrame] = frame;
  Core.CommitCommand();
}

// A highlight bar: a white-block rectangle, or a stretched sprite in a one-sheet list.
static void Bar(float x, float y, float w, float h) {
  if (OneSheet < 0) return Core.Rect(x, y, w, h);
  float cell = ASys.iSizeScaled[OneSheet] * 400;
  Core.SetSize(w / cell, h / cell);
  Sprite(OneSheet, x, y, 0);
  Core.SetSize(1);
}

static void Sprites(int count, bool alternate) {
  for (int i = 0; i < count; i++) {
    Core.SetRot(static_cast<float>(i * 7 % 360));
    Core.SetCol(128 + i % 128, 255 - i % 200, 200, 0.9f);
    int slot = alternate && i % 2 ? SheetB : SheetA;
    Sprite(slot, static_cast<float>(i * 37 % 800), static_cast<float>(i * 53 % 600), i % 16);
  }
}

static void ShapesAndText() {
  for (int i = 0; i < 250; i++) {
    float x = static_cast<float>(i * 37 % 800), y = static_cast<float>(i * 53 % 600);
    Core.Ink(i);
    Core.Rect(x, y, 12, 8);
    Core.Circle(x + 10, y, 6);
    Core.Line(x, y, x + 30, y + 12);
    Core.Tri(x, y + 10, 6, 6);
    Core.SetRot(0);
    Core.SetCol(255, 255, 255);
    for (int c = 0; c < 12; c++) Sprite(FontSlot, x + c * 8, y + 20, (i + c) % 16); // a word
  }
}

// The generated data directory beside the executable's parent (build/Data/570).
static std::string DataDir() {
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe");
  return (exe.parent_path().parent_path() / "Data" / std::to_string(GameNumber)).string();
}

static bool LoadGameSheets() {
  const struct {
    int slot;
    const char* name;
    unsigned size;
  } files[] = {{Gfx, "gfx", 32},
               {Bg, "bg", 32},
               {Hills, "hills", 64},
               {Icons, "icons", 64},
               {Font, "entplain", 32},
               {Logo, "logo", 1024},
               {Particles, "particles", 32}};
  for (const auto& f : files) {
    ASys.GetPNG(f.slot, (DataDir() + "/" + f.name + ".png").c_str(), f.size);
    if (ASys.iFrames[f.slot] < 1) return false;
  }
  // The title's backdrop: a 1024 buffer tiled from the icon sheet's background tile.
  ASys.Buffer_Create(Backdrop, 1024);
  for (int y = 0; y < 1024; y += 64)
    for (int x = 0; x < 1024; x += 64) ASys.Buffer_Tile(Backdrop, Icons, x, y, 8);
  return true;
}

// A line of text: one glyph sprite per character, 16 units apart.
static void Text(float x, float y, int glyphs, int seed) {
  for (int c = 0; c < glyphs; c++) Sprite(Font, x + c * 16, y, 33 + (seed + c) % 60);
}

static void Scatter(int slot, int count, int frames, int seed) {
  for (int i = 0; i < count; i++)
    Sprite(slot, static_cast<float>((i * 37 + seed) % 800),
           static_cast<float>((i * 53 + seed) % 600), (i + seed) % frames);
}

// The title screen in the game's draw order: backdrop, stars, the logo at the
// title's size, menu text and icons, the logo's shine, the footer and a highlight
// bar (nine batches).
static void TitleFrame() {
  Sprite(Backdrop, 400, 300, 0);
  Scatter(Particles, 50, 8, 0);
  Core.SetSize(0.75f);
  Sprite(Logo, 400, 208, 0);
  Core.SetSize(1);
  Text(250, 300, 20, 1);
  Scatter(Icons, 4, 8, 3);
  for (int line = 0; line < 5; line++) Text(300, 360 + 40 * line, 12, line);
  Core.SetCol(255, 255, 255, 0.5f);
  Core.SetSize(0.75f);
  Sprite(Logo, 400, 208, 0);
  Core.SetSize(1);
  Text(200, 580, 30, 7);
  Bar(400, 360, 300, 36);
}

// A busy moment of play: hills, the level's blocks, the player, enemies, particles,
// six score pop-ups each with its sparkle, then the overlay (twenty batches).
static void GameFrame() {
  Scatter(Hills, 12, 9, 0);
  Scatter(Bg, 300, 6, 1);
  Sprite(Gfx, 400, 300, 0);
  Sprite(Gfx, 400, 300, 1);
  Scatter(Bg, 20, 20, 2);
  Scatter(Particles, 150, 60, 3);
  for (int pop = 0; pop < 6; pop++) {
    Text(100.0f + 100 * pop, 200, 3, pop);
    Sprite(Particles, 110.0f + 100 * pop, 190, pop);
  }
  Text(20, 20, 24, 9);
  Scatter(Bg, 4, 20, 18);
  Bar(400, 590, 800, 20);
}

// The same list with every draw from the font sheet.
static void FromOneSheet(void (*frame)()) {
  OneSheet = Font;
  frame();
  OneSheet = -1;
}

static int ListLength(const std::function<void()>& fill) {
  Core.ResetDraw();
  fill();
  return ASys.DrawCount;
}

// One frame through the command list: fill (the core's calls and the hand-over) and render.
// Every fill starts from the plain drawing state: size 1, white, upright.
static void ListFrame(const std::function<void()>& fill, double& fillMs, double& renderMs) {
  auto t0 = Clock::now();
  Core.ResetDraw();
  fill();
  Core.BufferGame();
  auto t1 = Clock::now();
  ASys.RenderSys(0);
  glFinish();
  fillMs = Ms(t1 - t0);
  renderMs = Ms(Clock::now() - t1);
}

// A glance at the real picture before timing it: colours read back from the frame
// just shown (800 x 600, so one game unit is one pixel; rows count from the bottom).
// The software driver under Xvfb keeps the back buffer after a swap, so that is read.
static bool PixelIs(int x, int y, int r, int g, int b) {
  unsigned char p[4] = {0, 0, 0, 0};
  glReadBuffer(GL_BACK);
  glReadPixels(x, 599 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8;
}

static void ShowFrame(const std::function<void()>& fill, float overscan) {
  Core.ResetDraw();
  fill();
  Core.BufferGame();
  ASys.RenderSys(overscan);
  glFinish();
}

static void PictureCheck() {
  std::vector<unsigned char> px(32 * 32 * 4, 255);
  for (int i = 0; i < 32 * 16; i++) px[i * 4] = 0, px[i * 4 + 2] = 0;           // top half green
  for (int i = 32 * 16; i < 32 * 32; i++) px[i * 4 + 1] = 0, px[i * 4 + 2] = 0; // bottom red
  std::string path = (std::filesystem::temp_directory_path() / "brimble_bench_check.png").string();
  lodepng::encode(path, px, 32, 32);
  ASys.GetPNG(4, path.c_str(), 32);
  std::filesystem::remove(path);
  Core.CLS(0, 0, 255);
  ShowFrame([] {}, 0);
  bool cleared = PixelIs(400, 300, 0, 0, 255);
  ShowFrame(
      [] {
        Core.SetCol(255, 255, 0);
        Core.Rect_UL(100, 100, 50, 50);
        Sprite(4, 400, 300, 0);
      },
      0);
  bool rect = PixelIs(125, 125, 255, 255, 0) && PixelIs(95, 125, 0, 0, 255);
  bool upright = PixelIs(400, 290, 0, 255, 0) && PixelIs(400, 310, 255, 0, 0);
  ShowFrame([] { Core.Rect_UL(0, 0, 800, 600); }, 0.2f);
  bool margins = PixelIs(20, 300, 0, 0, 255) && PixelIs(60, 300, 255, 255, 255) &&
                 PixelIs(400, 20, 0, 0, 255) && PixelIs(400, 60, 255, 255, 255);
  Core.CLS(0, 0, 0);
  printf("picture check: clear %s, rectangle %s, sprite upright %s, overscan margins %s\n",
         cleared ? "ok" : "WRONG", rect ? "ok" : "WRONG", upright ? "ok" : "WRONG",
         margins ? "ok" : "WRONG");
}

struct Case {
  const char* name;
  std::function<void()> fill;
  int bare; // sprites of the bare loop to compare with, 0 for none
  int frames;
};

// List and bare frames interleave so drift in the machine hits both alike.
static double Measure(const Case& c) {
  std::vector<double> fill, render, total, bare;
  for (int f = 0; f < c.frames; f++) {
    double fm, rm;
    ListFrame(c.fill, fm, rm);
    fill.push_back(fm), render.push_back(rm), total.push_back(fm + rm);
    if (c.bare) bare.push_back(BareFrame(SheetA, c.bare));
  }
  printf("%-52s %9.3f %9.3f %9.3f", c.name, Median(fill), Median(render), Median(total));
  if (c.bare)
    printf(" %9.3f %7.3f\n", Median(bare), Median(total) / Median(bare));
  else
    printf(" %9s %7s\n", "-", "-");
  return Median(total);
}

// What a focused title costs the machine, renderer threads included, at the
// game's one frame per 16 ms; the bare cases are the least any program drawing
// that picture on this GL can spend.
static void PacedShares() {
  const double seconds = 5;
  printf("\nshare of a core at one frame every 16 ms, whole process\n");
  printf("%-52s %6.1f%%\n", "bare: clear and swap",
         100 * PacedCoreShare([] { BareTitleLayers(Logo, 0, 0); }, seconds));
  printf("%-52s %6.1f%%\n", "bare: the title's gradient and logo",
         100 * PacedCoreShare([] { BareTitleLayers(Logo, 768, 384); }, seconds));
  printf("%-52s %6.1f%%\n", "title replica through the command list",
         100 * PacedCoreShare([] { ShowFrame(TitleFrame, 0); }, seconds));
}

int main() {
  Core.Begin(GameNumber, "Render bench");
  if (!ASys.HasWindow()) {
    fprintf(stderr, "No window: run under a display, e.g. xvfb-run -a\n");
    return 1;
  }
  ASys.RenderSys(0); // take the framebuffer's shape
  float w, h;
  Core.UpdateView(w, h);
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brimble_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  MakeSheet(SheetA, (dir / "a.png").string(), 40);
  MakeSheet(SheetB, (dir / "b.png").string(), 200);
  MakeSheet(FontSlot, (dir / "font.png").string(), 255);
  std::filesystem::remove_all(dir);
  if (!LoadGameSheets()) {
    fprintf(stderr, "The game's data is missing from %s: build the assets first\n",
            DataDir().c_str());
    return 1;
  }

  PictureCheck();
  const Case cases[] = {
      {"1000 sprites, one sheet", [] { Sprites(1000, false); }, 1000, Frames},
      {"5000 sprites, one sheet", [] { Sprites(5000, false); }, 5000, Frames},
      {"1000 sprites, two sheets alternating", [] { Sprites(1000, true); }, 0, Frames},
      {"5000 sprites, two sheets alternating", [] { Sprites(5000, true); }, 0, Frames},
      {"200 sprites, font and a small logo alternating",
       [] {
         for (int i = 0; i < 100; i++) {
           Core.SetSize(1);
           Text(i * 8 % 800, i * 6 % 600, 1, i);
           Core.SetSize(0.05f);
           Sprite(Logo, i * 6 % 800, i * 8 % 600, 0);
         }
         Core.SetSize(1);
       },
       0, Frames},
      {"200 sprites, level sheet and particles alternating",
       [] {
         for (int i = 0; i < 100; i++) Scatter(Bg, 1, 20, i), Scatter(Particles, 1, 60, i);
       },
       0, Frames},
      {"shapes and text (1000 shapes, 3000 glyphs)", ShapesAndText, 0, Frames},
      {"full list, 16666 sprites, one sheet", [] { Sprites(DrawListRecords, false); }, 16666,
       Frames},
      {"title replica", TitleFrame, 0, Frames},
      {"the title's list from one sheet", [] { FromOneSheet(TitleFrame); }, 0, Frames},
      {"busy game replica", GameFrame, 0, Frames},
      {"the game's list from one sheet", [] { FromOneSheet(GameFrame); }, 0, Frames},
  };
  printf("\nmedian per frame, ms %25s %9s %9s %9s %9s %7s\n", "", "fill", "render", "total", "bare",
         "ratio");
  std::vector<double> totals;
  for (const Case& c : cases) totals.push_back(Measure(c));
  int n = static_cast<int>(totals.size());
  printf("title replica / its list from one sheet: %.2f (%d draws)\n",
         totals[n - 4] / totals[n - 3], ListLength(TitleFrame));
  printf("busy game replica / its list from one sheet: %.2f (%d draws)\n",
         totals[n - 2] / totals[n - 1], ListLength(GameFrame));
  printf("(%dx%d framebuffer, polys in the last frame %d)\n", ASys.CanvasWidth, ASys.CanvasHeight,
         ASys.PolyCount);
  PacedShares();
  Core.Terminate();
  return 0;
}
