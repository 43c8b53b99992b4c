// Particles, the star field and the menu background.
#include <set>

#include "Backend.h"
#include "GameFixture.h"

namespace {

using Particles = GameFixture;

TEST_F(Particles, ThrowFillsTheFirstFreeSlotAndAFullPoolDropsIt) {
  // Slot 0 is taken, so the throw must go to slot 1.
  ThisGame.Particles[0][PartKind] = 1;
  // Direction 90 at speed 2 gives vx 2 and vy 0, and a new particle's alpha starts at 1.5.
  ThisGame.ThrowParticle(10, 20, 90, 13, 2, 90, 2);
  const float* p = ThisGame.Particles[1];
  EXPECT_EQ(p[PartKind], 2);
  EXPECT_NEAR(p[PartVX], 2, 1e-5);
  EXPECT_NEAR(p[PartVY], 0, 1e-5);
  EXPECT_EQ(p[PartAlpha], 1.5f);
  EXPECT_EQ(p[PartHue], 90);
  // Filling every used slot leaves nowhere to throw.
  for (int i = 0; i < ParticlesUsed; i++) ThisGame.Particles[i][PartKind] = 1;
  ThisGame.ThrowParticle(0, 0, 0, 0, 3, 0, 1);
  EXPECT_EQ(ThisGame.Particles[ParticlesUsed][PartKind], 0) << "records past 256 stay free";
}

TEST_F(Particles, SheetRowsWrapAndDirectionsPointClockwiseFromUp) {
  // Sheet rows hold 12 frames each and wrap modulo 12: row 13 gives frames 12 to 23, and rows -1
  // and 11 both give 132 to 143. Direction 0 points up, 90 right, 180 down and -90 left.
  struct Case {
    int row;
    int firstFrame;
    float direction, vx, vy;
  } cases[] = {{0, 0, 0, 0, -3}, {13, 12, 90, 3, 0}, {-1, 132, 180, 0, 3}, {11, 132, -90, -3, 0}};
  for (const Case& c : cases) {
    // Forty throws check that the random frame always stays within its row.
    for (int n = 0; n < 40; n++) {
      // Freeing slot 0 each time keeps every throw in slot 0.
      ThisGame.Particles[0][PartKind] = 0;
      ThisGame.ThrowParticle(0, 0, 0, c.row, 1, c.direction, 3);
      float f = ThisGame.Particles[0][PartFrame];
      ASSERT_GE(f, c.firstFrame) << "row " << c.row;
      ASSERT_LE(f, c.firstFrame + 11) << "row " << c.row;
    }
    EXPECT_NEAR(ThisGame.Particles[0][PartVX], c.vx, 1e-4) << c.direction;
    EXPECT_NEAR(ThisGame.Particles[0][PartVY], c.vy, 1e-4) << c.direction;
  }
}

// Updates until the slot is free; returns how many updates drew it.
static int Lifetime(int slot) {
  int calls = 0;
  // The cap of 1000 ends the loop if a particle never frees its slot.
  while (ThisGame.Particles[slot][PartKind] != 0 && calls < 1000) {
    ThisGame.DoParticles();
    calls++;
  }
  return calls;
}

TEST_F(Particles, LifetimesMotionAndTheBouncingFloor) {
  ThisGame.ThrowParticle(0, 0, 0, 0, 2, 90, 1);
  EXPECT_EQ(Lifetime(0), 76);
  // Slot 0 is free again after Lifetime, so this throw reuses it.
  ThisGame.ThrowParticle(0, 0, 0, 0, 2, 0, 0);
  ThisGame.DoParticles();
  EXPECT_FLOAT_EQ(ThisGame.Particles[0][PartVY], 0.25f) << "kind 2 falls";
  ThisGame.Particles[0][PartKind] = 0;
  // Kind 3 keeps its floor in PartSpin, 12 to 20 below the thrown y of 100.
  ThisGame.ThrowParticle(0, 100, 0, 0, 3, 180, 4);
  float floor = ThisGame.Particles[0][PartSpin];
  EXPECT_GE(floor, 112);
  EXPECT_LE(floor, 120);
  bool bounced = false;
  for (int i = 0; i < 20; i++) {
    ThisGame.DoParticles();
    if (ThisGame.Particles[0][PartVY] < 0) bounced = true;
  }
  EXPECT_TRUE(bounced) << "kind 3 turns back up below its floor";
  ThisGame.Particles[0][PartKind] = 0;
  // Kind 4 loses 2 percent of its speed per update, so 10 becomes 9.8.
  ThisGame.ThrowParticle(0, 0, 0, 0, 4, 90, 10);
  ThisGame.DoParticles();
  EXPECT_FLOAT_EQ(ThisGame.Particles[0][PartVX], 9.8f) << "kind 4 slows";
}

TEST_F(Particles, AFloatingNumberRisesFasterAndGoesAfter31Updates) {
  float* p = ThisGame.Particles[0];
  // A floating number is set up by hand as kind 99.
  p[PartKind] = 99;
  p[PartAlpha] = 1.5f;
  p[PartFrame] = 250;
  p[PartY] = 100;
  ThisGame.DoParticles();
  // Each update adds -0.05 to vy. y stays at 100 after the first update, so the move uses vy from
  // before that update's change.
  EXPECT_FLOAT_EQ(p[PartVY], -0.05f);
  EXPECT_FLOAT_EQ(p[PartY], 100) << "it starts still";
  ThisGame.DoParticles();
  EXPECT_FLOAT_EQ(p[PartVY], -0.1f);
  // Two updates have already run, so 29 more end the particle at 31.
  EXPECT_EQ(Lifetime(0) + 2, 31);
}

TEST_F(Particles, StarCountIsClampedToThePoolAndOnlyThoseMove) {
  ThisGame.ResetStars(100);
  // Star 60 lies beyond the 50 kept below, so its x must survive a scroll.
  float kept = ThisGame.Stars[60][StarX];
  ThisGame.ResetStars(50);
  EXPECT_EQ(ThisGame.StarCount, 50);
  ThisGame.StarfieldScroll(10, 0);
  EXPECT_EQ(ThisGame.Stars[60][StarX], kept) << "stars past the count are left alone";
  // A count that is too large is held to StarRecords.
  ThisGame.ResetStars(100000);
  EXPECT_EQ(ThisGame.StarCount, StarRecords);
  ThisGame.StarfieldScroll(0, 0); // never walks past the pool
  for (int i = 0; i < StarRecords; i++) {
    EXPECT_GE(ThisGame.Stars[i][StarSpeed], 0.25f);
    EXPECT_LE(ThisGame.Stars[i][StarSpeed], 1.0f);
  }
}

TEST_F(Particles, StarsWrapToTheOppositeEdge) {
  // The field spans -128 to 928 across and -128 to 728 down. For example, x = -127 moved by -2
  // gives -129 and reappears at 928, while 927 moved by 2 reappears at -128.
  struct Case {
    float x, y, dx, dy;
    bool xFixed;
    float fixed;
  } cases[] = {{-127, 10, -2, 0, true, 928},
               {927, 10, 2, 0, true, -128},
               {10, -127, 0, -2, false, 728},
               {10, 727, 0, 2, false, -128}};
  for (const Case& c : cases) {
    ThisGame.StarCount = 1;
    float* s = ThisGame.Stars[0];
    s[StarX] = c.x;
    s[StarY] = c.y;
    s[StarSpeed] = 1;
    ThisGame.StarfieldScroll(c.dx, c.dy);
    EXPECT_EQ(c.xFixed ? s[StarX] : s[StarY], c.fixed);
    float other = c.xFixed ? s[StarY] : s[StarX];
    float limit = c.xFixed ? 728 : 928;
    // The other coordinate is placed anew somewhere within the field.
    EXPECT_GE(other, -128);
    EXPECT_LE(other, limit);
  }
}

TEST_F(Particles, MenuBackgroundTilesFrameEightOverTheWholeBuffer) {
  // A 64-pixel sheet, 3 cells a row, whose frame 8 has a distinct pixel per position.
  const int q = 64, perRow = 3, side = perRow * (q + 8);
  Image[ImgIcons].assign(static_cast<size_t>(side) * side * 4, 0);
  DescribeSlot(ImgIcons, {9, perRow, static_cast<float>(q + 8) / side, side, q, 0});
  // Cells are 72 pixels apart with the sprite 4 in. Frame 8 is the third cell of the third row, so
  // it starts at 2 × 72 + 4 = 148 both ways.
  int left = 2 * (q + 8) + 4, top = 2 * (q + 8) + 4;
  auto at = [&](std::vector<unsigned char>& img, int w, int x, int y) {
    return &img[(static_cast<size_t>(y) * w + x) * 4];
  };
  for (int y = 0; y < q; y++)
    for (int x = 0; x < q; x++) {
      unsigned char* p = at(Image[ImgIcons], side, left + x, top + y);
      // The colour encodes x and y within the frame, so any misplaced copy shows.
      p[0] = static_cast<unsigned char>(x * 4);
      p[1] = static_cast<unsigned char>(y * 4);
      p[2] = 7;
      p[3] = 255;
    }
  ThisGame.CreateBuffer(ImgMenuBG, 1024);
  ThisGame.MakePlatBG();
  int wrong = 0;
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < 1024; x++) {
      const unsigned char* p = at(Image[ImgMenuBG], 1024, x, y);
      if (p[0] != (x % 64) * 4 || p[1] != (y % 64) * 4 || p[2] != 7 || p[3] != 255) wrong++;
    }
  EXPECT_EQ(wrong, 0);
  // Both slots are emptied so the sheet and the buffer do not carry into later tests.
  for (int n : {static_cast<int>(ImgIcons), static_cast<int>(ImgMenuBG)}) EmptySlot(n);
}

TEST_F(Particles, MenuBackgroundScrollRepeatsEvery2048Ms) {
  auto firstY = [&](int now) {
    Now = now;
    ThisGame.NewUpdateList();
    ThisGame.AddPlatBG();
    // The first record's y is the tile's scroll offset at this time.
    return Record(0)[RecY];
  };
  ThisGame.CreateBuffer(ImgMenuBG, 64);
  double y0 = firstY(1000);
  // At one unit per 32 ms, 2048 ms is 64 units, one full tile.
  EXPECT_EQ(firstY(1000 + 2048), y0) << "the tile's period";
  EXPECT_NE(firstY(1000 + 32), y0) << "it moves a unit every 32 ms";
  // Equal steps from 1000 to 1032 and from 1032 to 1064 show that the scroll is linear.
  EXPECT_NEAR(firstY(1000 + 64), firstY(1000 + 32) - (y0 - firstY(1000 + 32)), 1e-9);
  EmptySlot(ImgMenuBG);
}

} // namespace
