// The statistics line that ends every update while F1 has it on.
#include <gtest/gtest.h>

#include <string>

#include "Backend.h"
#include "MyGame.h"

namespace {

// Sets up an 800 by 600 view whose records hold positions relative to its centre (rw2 400, rh2
// 300), a 96-frame font in slot 7 whose frames are character codes minus 32, and the three
// counters the line reports.
class StatisticsLine : public ::testing::Test {
protected:
  static constexpr int FontSlot = 7;
  void SetUp() override {
    ASys.VirtualWidth = 800;
    ASys.CanvasAspect = 800.0f / 600.0f;
    ViewScale = 2.0f / 800;
    rw2 = 400;
    rh2 = 300;
    iBump = 0;
    ASys.FontImage = FontSlot;
    ASys.iFrames[FontSlot] = 96;
    ThisGame.NewUpdateList();
    ThisGame.UpdateCount = 59;
    ThisGame.RenderCount = 61;
    ThisGame.PolyCountR = 1234;
  }
  void TearDown() override {
    // ASys and ThisGame are shared by every test, so the font slot and the debug switch are reset
    // here.
    ASys.iFrames[FontSlot] = -1;
    ThisGame.DebugMode = 0;
  }
  // Reads the records handed over as DrawR, because BufferGame empties ASys's own list.
  static const double* Drawn(int k) { return DrawR[k].v; }
};

TEST_F(StatisticsLine, ShowsRatesAndPolygonsAtTheBottomWhenOn) {
  // The update rate reads 60 although UpdateCount was set to 59 in SetUp.
  const std::string text = "Update 60fps - Render 61fps - Polys 1234";
  ThisGame.DebugMode = 1;
  ThisGame.BufferGame();
  ASSERT_EQ(DrawToRT, static_cast<int>(text.size()));
  for (size_t k = 0; k < text.size(); k++) {
    EXPECT_EQ(Drawn(k)[RecKind], CmdImage) << k;
    EXPECT_EQ(Drawn(k)[RecImage], FontSlot);
    EXPECT_EQ(Drawn(k)[RecFrame], text[k] - 32) << k;
    // Y is stored relative to the centre, so 600 - 8 - 300 = 292.
    EXPECT_NEAR(Drawn(k)[RecY], 600 - 8 - rh2, 1e-3) << "8 units above the bottom edge";
  }
  EXPECT_EQ(ASys.DrawCount, 0) << "the list is handed over and emptied";
}

TEST_F(StatisticsLine, StaysAboveTheBottomWhenTheTopStripIsCut) {
  ThisGame.DebugMode = 1;
  iBump = 1;
  ThisGame.BufferGame();
  ASSERT_GT(DrawToRT, 0);
  // With iBump set, the line sits 40 units up instead: 600 - 40 - 300 = 260.
  EXPECT_NEAR(Drawn(0)[RecY], 600 - 40 - rh2, 1e-3);
}

TEST_F(StatisticsLine, DrawsNothingWhenOff) {
  ThisGame.DebugMode = 0;
  ThisGame.BufferGame();
  EXPECT_EQ(DrawToRT, 0);
}

} // namespace
