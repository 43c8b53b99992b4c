// The generated data loaded the way the game loads it: through the core's own
// image, font, effect and music loaders, from the data folder beside the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Backend.h"
#include "MyGame.h"

namespace {

class GameLoadsAssets : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // Tests run side by side in processes of their own: a file each, so none reads
    // another's half-written one.
    static const std::string conf =
        std::string(GAME_HOME) + "/asset-test-alsoft-" + std::to_string(getpid()) + ".conf";
    FILE* f = fopen(conf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("[general]\ndrivers=null\n", f);
    fclose(f);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    ThisGame.home = GAME_HOME;
    ThisGame.GameNum = GameNumber;
    ASys.VirtualWidth = 800;
    for (int& frames : ASys.iFrames) frames = -1;
    ASys.OpenAudio();
  }
  static void TearDownTestSuite() {
    ASys.CloseAudio();
    remove(getenv("ALSOFT_CONF"));
  }

  // True when some pixel of frame f's sprite is not see-through.
  static bool FrameHasInk(int slot, int f) {
    int side = ASys.iFramesSquare[slot], cell = ASys.iFrames[slot] == 1 ? side : side + 8;
    int border = ASys.iFrames[slot] == 1 ? 0 : 4;
    int x0 = (f % iFramesW[slot]) * cell + border, y0 = (f / iFramesW[slot]) * cell + border;
    for (int y = y0; y < y0 + side; y++)
      for (int x = x0; x < x0 + side; x++)
        if (Image[slot][(static_cast<size_t>(y) * iSize[slot] + x) * 4 + 3] != 0) return true;
    return false;
  }
};

struct Sheet {
  int slot;
  const char* name;
  int side;
  int minFrames; // frames the game draws from it
  int drawn;     // a frame the game draws, which must hold a picture
  int texture;   // the smallest texture side the loader's cell rule allows for its frames
};

// Slots, names, sides and frames as the loader and the screens use them.
const Sheet Sheets[] = {
    {0, "gfx", 32, 3, 0, 128},
    {1, "bg", 32, 20, 18, 256},
    {5, "hills", 64, 9, 4, 256},
    {50, "icons", 64, 9, 8, 256},
    {52, "options", 32, 12, 11, 256},
    {55, "particles", 32, 60, 0, 512},
    {60, "VARNLogo", 32, 625, 312, 1024},
    {53, "menu_back", 512, 1, 0, 512},
    {57, "menu_front", 512, 1, 0, 512},
    {54, "logo", 1024, 1, 0, 1024},
};

TEST_F(GameLoadsAssets, EverySheetLoadsWithTheFramesTheGameDraws) {
  for (const Sheet& s : Sheets) {
    ThisGame.LoadImgFull(s.slot, s.name, s.side);
    ASSERT_GE(ASys.iFrames[s.slot], s.minFrames) << s.name;
    EXPECT_EQ(ASys.iFramesSquare[s.slot], s.side) << s.name;
    EXPECT_EQ(iSize[s.slot], s.texture) << s.name;
    EXPECT_TRUE(FrameHasInk(s.slot, s.drawn)) << s.name << " frame " << s.drawn;
  }
}

TEST_F(GameLoadsAssets, TheFontHasAGlyphForEveryPrintableCharacter) {
  ThisGame.LoadFont(51, "entplain");
  ASSERT_GE(ASys.iFrames[51], 95);
  EXPECT_EQ(iSize[51], 512) << "twelve cells of 40 pixels a row";
  EXPECT_EQ(ASys.FontImage, 51);
  EXPECT_FALSE(FrameHasInk(51, 0)) << "a blank is blank";
  for (char c = '!'; c <= '~'; c++) EXPECT_TRUE(FrameHasInk(51, c - 32)) << c;
}

TEST_F(GameLoadsAssets, EveryEffectLoadsIntoItsBuffer) {
  const int effects[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                         13, 14, 15, 16, 17, 18, 19, 95, 98, 99};
  testing::internal::CaptureStdout();
  for (int n : effects) ThisGame.LoadSFX(n);
  std::string log = testing::internal::GetCapturedStdout();
  for (int n : effects) EXPECT_EQ(ALbufferActive[n], 1) << n;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

TEST_F(GameLoadsAssets, TheTuneStreams) {
  testing::internal::CaptureStdout();
  ThisGame.PlayMusic("usage.ogg");
  for (int i = 0; i < 8; i++) ThisGame.MusicHandler();
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(MusicSet.Type, MusicOgg) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  ThisGame.StopMusic();
}

} // namespace
