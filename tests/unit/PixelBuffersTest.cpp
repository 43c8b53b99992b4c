/*
 * Checks the pixel buffers the game draws into: single-frame square RGBA images in slots, made by
 * CreateBuffer, then filled, cleared, drawn on with lines and plots, and stamped with frames from
 * a sprite sheet. Each test starts and ends with every slot emptied. SetUp makes slot 10 an
 * 8-pixel buffer and sets a drawing colour whose channels all differ, so a swapped channel shows.
 * Sheets from MakeSheet in slot 50 space their cells q + 8 apart with the sprite 4 pixels in, and
 * the tile tests place their pixels by that layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "Backend.h"
#include "MyGame.h"

using Pixel = std::array<int, 4>;

class PixelBuffersTest : public ::testing::Test {
protected:
  static constexpr int Buf = 10, Sheet = 50;

  void SetUp() override {
    for (int n = 0; n < ImageSlots; n++) EmptySlot(n);
    ASys.VirtualWidth = 800;
    ThisGame.CreateBuffer(Buf, 8);
    // Colour 1 of the drawing state, with every channel different.
    const float colour[4] = {40, 10, 20, 30};
    // DrawSet holds alpha first, then red, green and blue, so this colour is stored as {10, 20,
    // 30, 40}.
    for (int i = 0; i < 4; i++) ASys.DrawSet[i] = colour[i];
  }
  void TearDown() override {
    for (int n = 0; n < ImageSlots; n++) EmptySlot(n);
  }

  static Pixel At(int n, int x, int y) {
    // Rows are iSize pixels wide, at four bytes each.
    const unsigned char* p = &Image[n][(static_cast<size_t>(y) * iSize[n] + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // Every pixel of buffer n that is not transparent black.
  static std::set<std::pair<int, int>> Painted(int n) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < iSize[n]; y++)
      for (int x = 0; x < iSize[n]; x++)
        if (At(n, x, y) != Pixel{0, 0, 0, 0}) out.insert({x, y});
    return out;
  }
  // A sheet of q-pixel sprites, per_row cells a texture row, in the loader's layout.
  static void MakeSheet(int q, int per_row, int frames) {
    int side = per_row * (q + 8);
    Image[Sheet].assign(static_cast<size_t>(side) * side * 4, 0);
    DescribeSlot(Sheet, {frames, per_row, static_cast<float>(q + 8) / side, side, q, 0});
  }
  static void Put(int n, int x, int y, Pixel p) {
    for (int k = 0; k < 4; k++)
      Image[n][(static_cast<size_t>(y) * iSize[n] + x) * 4 + k] = static_cast<unsigned char>(p[k]);
  }
};

TEST_F(PixelBuffersTest, CreateMakesAClearedSingleFrameImage) {
  ThisGame.BufferFill(Buf, 1, 2, 3, 4);
  // Creating a buffer again over a filled one must give a cleared image.
  ThisGame.CreateBuffer(Buf, 16);
  EXPECT_EQ(ASys.iFrames[Buf], 1);
  EXPECT_EQ(iFramesW[Buf], 16);
  EXPECT_EQ(iFramesWz[Buf], 1.0f);
  EXPECT_EQ(iSize[Buf], 16);
  EXPECT_EQ(ASys.iFramesSquare[Buf], 16);
  // 16 over the virtual width of 800 is 0.02.
  EXPECT_FLOAT_EQ(ASys.iSizeScaled[Buf], 0.02f);
  EXPECT_EQ(Image[Buf].size(), 16u * 16 * 4);
  EXPECT_TRUE(ImageBlur[Buf].empty()) << "made when a blur is first drawn";
  EXPECT_TRUE(Painted(Buf).empty());
}

TEST_F(PixelBuffersTest, CreateIgnoresBadSlotsAndSides) {
  // Slots -1, 101 and 104 are out of range, and sides of 0, negative or beyond MaxSlotSide are
  // refused. Stdout is captured so any message stays out of the output.
  struct Case {
    int slot, side;
  } cases[] = {{-1, 8}, {101, 8}, {104, 8}, {20, 0}, {20, -4}, {20, MaxSlotSide + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ::testing::internal::CaptureStdout();
    ThisGame.CreateBuffer(c.slot, c.side);
    ::testing::internal::GetCapturedStdout();
    // Only slots in range can be inspected; they must stay unloaded, with iFrames at -1.
    if (c.slot >= 0 && c.slot < ImageSlots) {
      EXPECT_EQ(ASys.iFrames[c.slot], -1);
      EXPECT_TRUE(Image[c.slot].empty());
    }
  }
}

TEST_F(PixelBuffersTest, FillClampsAndClsClears) {
  // Channels are held to 0..255, so 300 is stored as 255 and -5 as 0.
  ThisGame.BufferFill(Buf, 300, -5, 128, 255);
  EXPECT_EQ(At(Buf, 0, 0), (Pixel{255, 0, 128, 255}));
  EXPECT_EQ(At(Buf, 7, 7), (Pixel{255, 0, 128, 255}));
  ThisGame.BufferCLS(Buf);
  EXPECT_TRUE(Painted(Buf).empty());
}

TEST_F(PixelBuffersTest, LinesSetExactlyTheirPixelsInTheDrawingColour) {
  using Set = std::set<std::pair<int, int>>;
  // Lines leave out their end point and clip to the 8 × 8 buffer. They draw nothing when wholly
  // outside or given NaN, and they write the colour as it is, without blending.
  struct Case {
    float x1, y1, x2, y2;
    Set pixels;
  } cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}}},
      {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}}},
      {2, 5, 2, 8, {{2, 5}, {2, 6}, {2, 7}}},
      {1, 6, 4, 6, {{1, 6}, {2, 6}, {3, 6}}},
      {-2, -2, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {-5, -5, -1, -1, {}},
      {0, 0, 1e9f, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}},
      {-1e9f, 7, 1e9f, 7, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}},
      {0, 0, 0.0f / 0.0f, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    ThisGame.BufferCLS(Buf);
    ThisGame.BufferLine(Buf, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Painted(Buf), c.pixels);
    for (const auto& p : c.pixels) EXPECT_EQ(At(Buf, p.first, p.second), (Pixel{10, 20, 30, 40}));
  }
}

TEST_F(PixelBuffersTest, PlotsBlendTowardsTheColourAndTurnOpaque) {
  struct Case {
    // Each plot moves the old pixel towards the colour by a / 255 and sets alpha to 255. For
    // example, a = 128 gives 255 × 128 / 255 = 128, a = 127.5 gives 127.5 cut to 127, and channels
    // out of range are held to 0..255.
    Pixel before;
    float r, g, b, a;
    Pixel after;
  } cases[] = {
      {{10, 100, 200, 7}, 255, 0, 0, 0, {10, 100, 200, 255}},
      {{10, 100, 200, 7}, 255, 0, 0, 255, {255, 0, 0, 255}},
      {{0, 0, 0, 0}, 255, 0, 0, 128, {128, 0, 0, 255}},
      {{0, 0, 0, 0}, 255, 0, 0, 127.5f, {127, 0, 0, 255}},
      {{0, 0, 0, 0}, 400, -9, 0, 999, {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    Put(Buf, 3, 4, c.before);
    const float colour[4] = {c.a, c.r, c.g, c.b};
    for (int i = 0; i < 4; i++) ASys.DrawSet[i] = colour[i];
    // 3.7, 4.2 lands on pixel 3, 4.
    ThisGame.BufferPlot(Buf, 3.7f, 4.2f);
    EXPECT_EQ(At(Buf, 3, 4), c.after);
  }
  ThisGame.BufferCLS(Buf);
  // -0.5, 8, a huge x and NaN all fall outside the buffer and plot nothing.
  for (float x : {-0.5f, 8.0f, 1e9f, 0.0f / 0.0f}) ThisGame.BufferPlot(Buf, x, 1);
  EXPECT_TRUE(Painted(Buf).empty());
}

TEST_F(PixelBuffersTest, TileCopiesTheFramesOpaquePixelsOnly) {
  // Frame 3 of 32-pixel sprites, 12 cells a row, starts at (124, 4).
  MakeSheet(32, 12, 16);
  // With 40-pixel cells, frame 3 sits at 3 × 40 + 4 = 124, with y = 4.
  Put(Sheet, 124, 4, {1, 2, 3, 255});
  Put(Sheet, 125, 4, {9, 9, 9, 0}); // transparent: the buffer keeps its pixel
  Put(Sheet, 124, 5, {4, 5, 6, 128});
  ThisGame.BufferFill(Buf, 50, 60, 70, 80);
  // Tiled at 2, 1, so source pixel 124, 4 lands on 2, 1.
  ThisGame.BufferTile(Buf, Sheet, 2, 1, 3);
  EXPECT_EQ(At(Buf, 2, 1), (Pixel{1, 2, 3, 255}));
  EXPECT_EQ(At(Buf, 3, 1), (Pixel{50, 60, 70, 80}));
  // A partly transparent pixel is copied with its own alpha, not blended.
  EXPECT_EQ(At(Buf, 2, 2), (Pixel{4, 5, 6, 128}));
}

TEST_F(PixelBuffersTest, TilePositionsAreTruncatedAndClipped) {
  MakeSheet(16, 4, 4);
  // Frame 0's sprite: column i holds red i, all opaque.
  for (int i = 0; i < 16; i++)
    for (int j = 0; j < 16; j++) Put(Sheet, 4 + i, 4 + j, {i, j, 0, 255});
  // At x = -10 the first ten columns fall off, so buffer column 0 gets source column 10.
  ThisGame.BufferTile(Buf, Sheet, -10, 0, 0);
  EXPECT_EQ(At(Buf, 0, 0), (Pixel{10, 0, 0, 255}));
  EXPECT_EQ(At(Buf, 5, 7), (Pixel{15, 7, 0, 255}));
  // -0.5 places the sprite at -1, rounding down, so column 0 gets source column 1 and column 7
  // gets column 8.
  ThisGame.BufferTile(Buf, Sheet, -0.5f, 0, 0);
  EXPECT_EQ(At(Buf, 0, 3), (Pixel{1, 3, 0, 255}));
  EXPECT_EQ(At(Buf, 7, 3), (Pixel{8, 3, 0, 255}));
}

TEST_F(PixelBuffersTest, TileSkipsFramesTheSourceLacks) {
  MakeSheet(16, 4, 4);
  // Marks the first pixel of each of frames 0 to 3, so any frame wrongly accepted would paint
  // something.
  for (int i = 0; i < 4; i++) Put(Sheet, i * 24 + 4, 4, {255, 255, 255, 255});
  // The sheet has only frames 0 to 3.
  for (int f : {-1, 4, 1000}) ThisGame.BufferTile(Buf, Sheet, 0, 0, f);
  EXPECT_TRUE(Painted(Buf).empty());
  iFramesW[Sheet] = 0; // a broken layout must not divide by zero
  ThisGame.BufferTile(Buf, Sheet, 0, 0, 1);
  EXPECT_TRUE(Painted(Buf).empty());
}

TEST_F(PixelBuffersTest, SlotsWithoutRealPixelsAreNeverWritten) {
  MakeSheet(16, 4, 4);
  Put(Sheet, 4, 4, {255, 255, 255, 255});
  // Slot 11 claims a 64 side but holds only 8 x 8 pixels, as after reuse at another size.
  ThisGame.CreateBuffer(11, 8);
  // The slot now claims a larger side than the pixels it holds.
  iSize[11] = 64;
  ThisGame.BufferFill(11, 255, 255, 255, 255);
  ThisGame.BufferLine(11, 0, 60, 60, 60);
  ThisGame.BufferPlot(11, 60, 60);
  ThisGame.BufferTile(11, Sheet, 50, 50, 0);
  ThisGame.BufferTile(Buf, 11, 0, 0, 0);
  // Put back so that Painted reads only the 8 × 8 pixels the slot holds.
  iSize[11] = 8;
  EXPECT_TRUE(Painted(11).empty());
  EXPECT_TRUE(Painted(Buf).empty());
  // Slot numbers out of range are ignored by every operation, both as a target and as a source.
  for (int n : {-1, 105, 1 << 30}) {
    ThisGame.BufferCLS(n);
    ThisGame.BufferFill(n, 1, 1, 1, 1);
    ThisGame.BufferLine(n, 0, 0, 5, 5);
    ThisGame.BufferPlot(n, 1, 1);
    ThisGame.BufferTile(n, Sheet, 0, 0, 0);
    ThisGame.BufferTile(Buf, n, 0, 0, 0);
  }
  EXPECT_TRUE(Painted(Buf).empty());
}
