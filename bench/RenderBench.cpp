// Measures what one frame costs: filling the command list and rendering it,
// against the same triangles drawn by a bare immediate-mode loop. Run under a
// display (xvfb-run -a ./render_bench).
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <lodepng.h>
#include <unistd.h>

#include "BareLoop.h"
#include "VARNCore.h"

static VARNCore Core;
static const int Frames = 60;
static const int SheetA = 1, SheetB = 2, FontSlot = 3;

// What the core's sprite call writes: one image record with the drawing state.
static void Sprite(int slot, float x, float y, int frame) {
  double* rec = Core.NewCommand(11);
  if (!rec) return;
  rec[1] = x - rw2, rec[2] = y - rh2;
  rec[3] = ASys.DrawSet[11] * ASys.VirtualScale, rec[4] = ASys.DrawSet[12] * ASys.VirtualScale;
  rec[28] = slot, rec[29] = frame;
  Core.CommitCommand();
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

// One frame through the command list: fill (the core's calls and the hand-over) and render.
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
  int bare;   // sprites of the bare loop to compare with, 0 for none
  int frames; // alternating sheets upload a texture per sprite, so few frames
};

// List and bare frames interleave so drift in the machine hits both alike.
static void Measure(const Case& c) {
  std::vector<double> fill, render, total, bare;
  for (int f = 0; f < c.frames; f++) {
    double fm, rm;
    ListFrame(c.fill, fm, rm);
    fill.push_back(fm), render.push_back(rm), total.push_back(fm + rm);
    if (c.bare) bare.push_back(BareFrame(SheetA, c.bare));
  }
  printf("%-46s %9.3f %9.3f %9.3f", c.name, Median(fill), Median(render), Median(total));
  if (c.bare)
    printf(" %9.3f %7.3f\n", Median(bare), Median(total) / Median(bare));
  else
    printf(" %9s %7s\n", "-", "-");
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

  PictureCheck();
  const Case cases[] = {
      {"1000 sprites, one sheet", [] { Sprites(1000, false); }, 1000, Frames},
      {"5000 sprites, one sheet", [] { Sprites(5000, false); }, 5000, Frames},
      {"1000 sprites, two sheets alternating", [] { Sprites(1000, true); }, 0, 3},
      {"5000 sprites, two sheets alternating", [] { Sprites(5000, true); }, 0, 3},
      {"shapes and text (1000 shapes, 3000 glyphs)", ShapesAndText, 0, Frames},
      {"full list, 16666 sprites, one sheet", [] { Sprites(DrawListRecords, false); }, 16666,
       Frames},
  };
  printf("\nmedian per frame, ms %25s %9s %9s %9s %9s %7s\n", "", "fill", "render", "total", "bare",
         "ratio");
  for (const Case& c : cases) Measure(c);
  printf("(%dx%d framebuffer, polys in the last frame %d)\n", ASys.CanvasWidth, ASys.CanvasHeight,
         ASys.PolyCount);
  Core.Terminate();
  return 0;
}
