// The whole drawing path on a real window and GL context: core calls fill the
// list, the renderer draws it with OpenGL, and F10's screenshot reads it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <lodepng.h>
#include <string>
#include <vector>

#include "Backend.h"
#include "MyGame.h"
#include "XvfbServer.h"

namespace {

// Fixture sharing one Xvfb display, one temporary home and one started game across the suite, so
// each test inherits the game state the last one left.
class RealRender : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // When Xvfb cannot start, nothing else is set up; SetUp and TearDownTestSuite read server.pid
    // to skip.
    if (!server.Start("1024x768x24")) return;
    // Each test runs in a process of its own, often side by side: one home each.
    char tmpl[] = "/tmp/brimble-render-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    home = tmpl;
    // The folder WriteSheet fills below; the tests load the sheet from it by the name blocks.
    ASSERT_EQ(system(("mkdir -p " + home + "/Data/570").c_str()), 0);
    WriteFile(home + "/alsoft.conf", "[general]\ndrivers=null\n");
    // Points OpenAL at a null driver so Begin opens no sound device.
    setenv("ALSOFT_CONF", (home + "/alsoft.conf").c_str(), 1);
    WriteSheet(home + "/Data/570/blocks.png");
    ThisGame.home = home;
    ThisGame.Begin(GameNumber, "Brimble render test");
    ThisGame.DebugMode = 0;
  }
  static void TearDownTestSuite() {
    if (server.pid <= 0) return;
    ASys.Close();
    server.Stop();
    EXPECT_EQ(system(("rm -rf " + home).c_str()), 0);
  }
  void SetUp() override {
    if (server.pid <= 0) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(window, nullptr);
  }

  static void WriteFile(const std::string& path, const char* text) {
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(text, f);
    fclose(f);
  }
  // Two 32-pixel frames side by side: yellow, then cyan (a key colour, so see-through).
  static void WriteSheet(const std::string& path) {
    std::vector<unsigned char> px(64 * 32 * 4);
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 64; x++) {
        unsigned char* p = &px[(y * 64 + x) * 4];
        bool first = x < 32;
        // Alpha is 255 everywhere, so the cyan frame vanishes only through its key colour.
        p[0] = first ? 255 : 0, p[1] = 255, p[2] = first ? 0 : 255, p[3] = 255;
      }
    ASSERT_EQ(lodepng::encode(path, px, 64, 32), 0u);
  }

  // Runs one update's drawing and one render, saving the frame as F10 would.
  std::vector<unsigned char> Frame(void (*draw)(MyGame&)) {
    // draw fills the list between ResetDraw and BufferGame; RenderGame draws it, and the held
    // screenshot button makes it write shot.
    ThisGame.ResetDraw();
    draw(ThisGame);
    ThisGame.BufferGame();
    std::string shot = home + "/frame.png";
    // Deleting the last shot first means a successful decode can only come from this frame.
    remove(shot.c_str());
    ASys.SetScreenshotName(shot);
    ASys.ButtonState[BtnScreenshot] = 1;
    float w, h;
    ThisGame.RenderGame(w, h);
    ASys.ButtonState[BtnScreenshot] = 0;
    std::vector<unsigned char> png;
    unsigned pw = 0, ph = 0;
    EXPECT_EQ(lodepng::decode(png, pw, ph, shot), 0u);
    EXPECT_EQ(pw, 800u);
    EXPECT_EQ(ph, 600u);
    return png;
  }
  static std::vector<int> At(const std::vector<unsigned char>& png, int x, int y) {
    // Empty when the decode failed or came up short, so comparisons fail instead of reading past
    // the buffer.
    if (png.size() < 800u * 600 * 4) return {};
    const unsigned char* p = &png[(y * 800 + x) * 4];
    return {p[0], p[1], p[2]};
  }

  static XvfbServer server;
  static std::string home;
};
XvfbServer RealRender::server;
std::string RealRender::home;

TEST_F(RealRender, ShapesAndSpritesLandWhereTheGamePutsThem) {
  auto png = Frame([](MyGame& g) {
    g.SetCLS(0, 0, 255);
    g.SetCol(255, 0, 0);
    g.Rect(100, 100, 40, 40);
    g.SetCol(0, 255, 0);
    g.Oval(300, 100, 40, 40);
    g.SetCol(255, 255, 255);
    g.LoadImg(3, "blocks", 32);
    g.DrawImg(3, 500, 100, 0);
    g.DrawImg(3, 600, 100, 1);
  });
  // These points treat Rect and Oval as centred: 40 wide at 100 spans 80 to 120, so 118 is inside
  // and 125 is not; frame 1 at 600 shows the blue clear.
  const struct {
    int x, y;
    std::vector<int> rgb;
  } expect[] = {
      {100, 100, {255, 0, 0}}, {118, 118, {255, 0, 0}}, {100, 125, {0, 0, 255}},
      {300, 100, {0, 255, 0}}, {300, 125, {0, 0, 255}}, {500, 100, {255, 255, 0}},
      {600, 100, {0, 0, 255}}, {700, 500, {0, 0, 255}},
  };
  for (const auto& e : expect) EXPECT_EQ(At(png, e.x, e.y), e.rgb) << e.x << "," << e.y;
}

// Textures live on the graphics card between frames: a painted buffer shows its new
// pixels, and a new window (a new GL context) gets every picture back.
TEST_F(RealRender, PicturesFollowTheirPixelsAndSurviveANewWindow) {
  auto draw = [](MyGame& g) {
    g.SetCLS(0, 0, 0);
    g.SetCol(255, 255, 255);
    g.LoadImg(3, "blocks", 32);
    g.DrawImg(3, 500, 100, 0);
    g.DrawImg(4, 200, 300, 0);
  };
  ThisGame.CreateBuffer(4, 32);
  // Buffer 4 has no file: its pixels are painted here and drawn by DrawImg(4, ...) in draw.
  ThisGame.BufferFill(4, 255, 0, 0, 255);
  auto png = Frame(draw);
  EXPECT_EQ(At(png, 200, 300), (std::vector<int>{255, 0, 0}));
  // Repainting between frames must reach the texture the card already holds.
  ThisGame.BufferFill(4, 0, 255, 0, 255);
  png = Frame(draw);
  EXPECT_EQ(At(png, 200, 300), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(At(png, 500, 100), (std::vector<int>{255, 255, 0}));
  // SetScreen prints to stdout; the capture keeps it out of the test log.
  testing::internal::CaptureStdout();
  ASys.SetScreen(800, 600);
  testing::internal::GetCapturedStdout();
  ASSERT_NE(window, nullptr);
  png = Frame(draw);
  EXPECT_EQ(At(png, 200, 300), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(At(png, 500, 100), (std::vector<int>{255, 255, 0}));
}

TEST_F(RealRender, WireFrameDrawsOutlinesOnly) {
  // Wireframe is a global flag; it is cleared before the checks so a failed expectation cannot
  // leave later tests drawing outlines.
  Wireframe = 1;
  auto png = Frame([](MyGame& g) {
    g.SetCLS(0, 0, 0);
    g.SetCol(255, 255, 255);
    g.Rect(400, 300, 200, 200);
  });
  Wireframe = 0;
  EXPECT_EQ(At(png, 400, 300), (std::vector<int>{0, 0, 0})) << "inside stays clear";
  int lit = 0;
  // A centred 200-pixel square at 300 has its top edge at y 200; three rows allow a pixel of
  // drift.
  for (int x = 290; x < 510; x++)
    lit += At(png, x, 200)[0] + At(png, x, 201)[0] + At(png, x, 199)[0] > 0;
  EXPECT_GT(lit, 150) << "the top edge is drawn";
}

TEST_F(RealRender, AdditiveBlendingBrightensWhatIsBelow) {
  auto png = Frame([](MyGame& g) {
    g.SetCLS(0, 0, 0);
    g.SetCol(200, 0, 0);
    g.Rect(400, 300, 100, 100);
    // SetBlend(2) adds the next colour to what is drawn: 200 red plus 200 blue gives 200,0,200.
    g.SetBlend(2);
    g.SetCol(0, 0, 200);
    g.Rect(400, 300, 100, 100);
  });
  EXPECT_EQ(At(png, 400, 300), (std::vector<int>{200, 0, 200}));
}

TEST_F(RealRender, OverscanLeavesAnEqualMarginOnEverySide) {
  ThisGame.Overscan = 0.2f;
  auto png = Frame([](MyGame& g) {
    g.SetCLS(0, 0, 255);
    g.SetCol(255, 0, 0);
    g.Rect_UL(0, 0, 800, 600);
  });
  // Reset before the checks so a failure cannot carry the overscan into later tests.
  ThisGame.Overscan = 0;
  // A 0.2 overscan shrinks the view by a tenth: 40 pixels on each side at 800x600.
  const std::vector<int> red = {255, 0, 0}, blue = {0, 0, 255};
  const struct {
    int x, y;
    bool inside;
  } probes[] = {{30, 300, false}, {50, 300, true}, {769, 300, false}, {749, 300, true},
                {400, 30, false}, {400, 50, true}, {400, 569, false}, {400, 549, true}};
  // Each probe sits ten pixels either side of the margin's edge, at 40 and 759 across, 40 and 559
  // down.
  for (const auto& p : probes)
    EXPECT_EQ(At(png, p.x, p.y), p.inside ? red : blue) << p.x << "," << p.y;
}

TEST_F(RealRender, AnEmptyListClearsToTheFadingColour) {
  Frame([](MyGame& g) { g.SetCLS(0, 0, 0); });
  auto first = Frame([](MyGame& g) { g.FadeCLS(255, 0, 0, 4); });
  // An empty list still clears, and the fade carries on by itself.
  auto second = Frame([](MyGame&) {});
  // From 0, a quarter of the way to 255 is about 64; then 64 plus a quarter of the 191 left is
  // about 112.
  EXPECT_NEAR(At(first, 400, 300)[0], 64, 1) << "a quarter of the way";
  EXPECT_NEAR(At(second, 400, 300)[0], 112, 1) << "a quarter of what was left";
}

} // namespace
