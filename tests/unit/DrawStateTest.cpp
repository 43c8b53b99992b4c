/*
 * Checks the drawing state that every command copies. The tests cover the defaults after a reset,
 * size scaling, clamping of colours and alphas, gradients, named inks, hue conversion, thickness
 * and depth, clear colours, blend records and the bound on the command list. Each test starts from
 * DrawFixture's empty list and reset state on an 800 by 600 view. The state is read straight from
 * ASys.DrawSet, and emitted commands are read as records.
 */
#include <limits>
#include <cmath>
#include "Backend.h"
#include "DrawFixture.h"

namespace {

class DrawState : public DrawFixture {
protected:
  const float* Set() const { return ASys.DrawSet; }
};

TEST_F(DrawState, ResetDrawRestoresDefaults) {
  // With the fixture's ViewScale of 0.0025, the stored 400 and -400 read back through SizeX and
  // SizeY as 1 and -1.
  EXPECT_FLOAT_EQ(Set()[DsSizeX], 400);
  EXPECT_FLOAT_EQ(Set()[DsSizeY], -400);
  // Slots 0 to 7 are the two colours, each laid out as alpha then red, green and blue. All of them
  // at 255 means opaque white.
  for (int i = 0; i < 8; i++) EXPECT_EQ(Set()[i], 255) << i;
  EXPECT_EQ(Set()[DsRot], 0);
  EXPECT_EQ(Set()[DsThick], 0.5f);
  EXPECT_EQ(Set()[DsDepth1], 0.5f);
  EXPECT_EQ(Set()[DsDepth2], 0.5f);
  EXPECT_FLOAT_EQ(ThisGame.SizeX(), 1);
  EXPECT_FLOAT_EQ(ThisGame.SizeY(), -1);
}

TEST_F(DrawState, SizesStayFiniteBeforeTheFirstRender) {
  // A zero scale stands for the state before any frame has set it. The stored size must not become
  // infinite or NaN, and it must still read back as given.
  ViewScale = 0;
  ThisGame.SetSize(2, 3);
  EXPECT_TRUE(std::isfinite(Set()[DsSizeX]));
  EXPECT_FLOAT_EQ(ThisGame.SizeX(), 2);
  EXPECT_FLOAT_EQ(ThisGame.SizeY(), -3);
}

// Every DrawSet entry distinct, so a wrong index in the copy shows.
TEST_F(DrawState, EveryCommandCarriesACopyOfTheState) {
  for (int i = 0; i < DrawSetSize; i++) ASys.DrawSet[i] = 100.0f + i;
  ThisGame.Rect(0, 0, 1, 1);
  const double* rec = Record(0);
  for (int i = 0; i < 8; i++) EXPECT_EQ(rec[RecColour1 + i], 100 + i) << i;
  EXPECT_EQ(rec[RecRot], 108);
  EXPECT_EQ(rec[RecThick], 109);
  EXPECT_EQ(rec[RecSpare], 110);
  // The copy does not follow slot order: the depths come from slots 31 and 32, and the three extra
  // fields come from slots 13 to 15.
  EXPECT_EQ(rec[RecDepth1], 131);
  EXPECT_EQ(rec[RecDepth2], 132);
  for (int i = 0; i < 3; i++) EXPECT_EQ(rec[RecSpare3 + i], 113 + i) << i;
}

TEST_F(DrawState, ColoursAndAlphasAreClamped) {
  // Alpha is given from 0 to 1 and scaled by 255, so 2 clamps to 255. Red 300 clamps to 255 and
  // green -5 to 0, and both colours are written.
  ThisGame.SetCol(300, -5, 128, 2);
  for (int base : {0, 4}) {
    EXPECT_EQ(Set()[base], 255);
    EXPECT_EQ(Set()[base + 1], 255);
    EXPECT_EQ(Set()[base + 2], 0);
    EXPECT_EQ(Set()[base + 3], 128);
  }
  // A NaN channel or alpha becomes 0.
  ThisGame.SetCol(NAN, 10, 20, NAN);
  EXPECT_EQ(Set()[DsColour1 + 1], 0);
  EXPECT_EQ(Set()[DsColour1], 0);
  // 0.5 * 255 = 127.5, written to the alpha of both colours.
  ThisGame.SetAlpha(0.5f);
  EXPECT_EQ(Set()[DsColour1], 127.5f);
  EXPECT_EQ(Set()[DsColour2], 127.5f);
}

// The first colour given is the upper one of a default rectangle: colour 2.
TEST_F(DrawState, GradientPutsTheFirstColourInColourTwo) {
  // Red at alpha 1 goes to colour 2 as {255, 255, 0, 0}. Blue at alpha 0.5 goes to colour 1 as
  // {127.5, 0, 0, 255}.
  ThisGame.SetGradient(255, 0, 0, 1, 0, 0, 255, 0.5f);
  const float colour2[4] = {255, 255, 0, 0}, colour1[4] = {127.5f, 0, 0, 255};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(Set()[DsColour2 + i], colour2[i]) << i;
    EXPECT_EQ(Set()[i], colour1[i]) << i;
  }
}

TEST_F(DrawState, InkNamesTenColours) {
  struct Case {
    int n;
    float r, g, b;
  } cases[] = {{0, 0, 0, 0},     {1, 255, 0, 0},     {2, 255, 128, 0},   {13, 255, 255, 0},
               {4, 0, 255, 0},   {5, 0, 255, 255},   {6, 0, 0, 255},     {7, 180, 0, 255},
               {8, 255, 0, 180}, {9, 255, 255, 255}, {-3, 255, 255, 255}};
  for (const Case& c : cases) {
    // The alpha is zeroed first, so the check of 255 shows that Ink restores full alpha.
    ThisGame.SetAlpha(0);
    ThisGame.Ink(c.n);
    EXPECT_EQ(Set()[DsColour1 + 1], c.r) << c.n;
    EXPECT_EQ(Set()[DsColour1 + 2], c.g) << c.n;
    EXPECT_EQ(Set()[DsColour1 + 3], c.b) << c.n;
    EXPECT_EQ(Set()[DsColour1], 255) << c.n;
  }
}

TEST_F(DrawState, HueSaturationValue) {
  struct Case {
    double h, s, v;
    float r, g, b;
  } cases[] = {{120, 1, 1, 0, 255, 0},   {420, 1, 1, 255, 255, 0},
               {60, 1, 1, 255, 255, 0},  {200, 0, 0.5, 127.5f, 127.5f, 127.5f},
               {300, 1, 1, 255, 0, 255}, {-60, 1, 1, 255, 0, 255},
               {NAN, 1, 1, 255, 0, 0},   {359.9999, 1, 1, 255, 0, 0}};
  for (const Case& c : cases) {
    ThisGame.SetAlpha(0);
    ThisGame.HSV2RGB(c.h, c.s, c.v);
    EXPECT_NEAR(Set()[DsColour1 + 1], c.r, 0.01) << c.h;
    EXPECT_NEAR(Set()[DsColour1 + 2], c.g, 0.01) << c.h;
    EXPECT_NEAR(Set()[DsColour1 + 3], c.b, 0.01) << c.h;
    EXPECT_EQ(Set()[DsColour2], 255) << c.h;
  }
  // Hue 240 gives blue in colour 2 as well.
  ThisGame.InkRot(240);
  EXPECT_EQ(Set()[DsColour2 + 3], 255);
  EXPECT_EQ(Set()[DsColour2 + 1], 0);
}

TEST_F(DrawState, ThicknessDepthSmoothingAndLookups) {
  ThisGame.SetLineThickness(0.01f);
  // A NaN width later gives the same 0.025 that 0.01 gives here. SetLineThick halves its argument:
  // 3 becomes 1.5.
  EXPECT_FLOAT_EQ(Set()[DsThick], 0.025f);
  ThisGame.SetLineThick(3);
  EXPECT_FLOAT_EQ(Set()[DsThick], 1.5f);
  ThisGame.Width(NAN);
  EXPECT_FLOAT_EQ(Set()[DsThick], 0.025f);
  ThisGame.Depth(0.1f, 0.2f);
  EXPECT_FLOAT_EQ(Set()[DsDepth1], 0.1f);
  EXPECT_FLOAT_EQ(Set()[DsDepth2], 0.2f);
  ThisGame.SetSmooth(1);
  EXPECT_EQ(Set()[SmoothEntry], 1);
  ThisGame.SetRot(33);
  // GetCol reads a slot by index: 8 is the rotation. Index 31 reads 0 even though that slot holds
  // the depth of 0.1, and -1 also reads 0.
  EXPECT_EQ(ThisGame.GetCol(8), 33);
  EXPECT_EQ(ThisGame.GetCol(31), 0);
  EXPECT_EQ(ThisGame.GetCol(-1), 0);
}

TEST_F(DrawState, ClearColourCalls) {
  ThisGame.FadeCLS(10, 20, 30, 0.2f);
  // A divisor below 1, here 0.2, is stored as 1.
  EXPECT_EQ(Set()[FadeDivisor], 1);
  EXPECT_EQ(Set()[DsClsTarget + 2], 30);
  ThisGame.FadeCLS(1, 2, 3, 8);
  EXPECT_EQ(Set()[FadeDivisor], 8);
  // CLS sets the current and target colours together and puts the divisor back to 1.
  ThisGame.CLS(40, 50, 60);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(Set()[DsClsNow + k], 40 + 10 * k);
    EXPECT_EQ(Set()[DsClsTarget + k], 40 + 10 * k);
  }
  EXPECT_EQ(Set()[FadeDivisor], 1);
  // Channels are pulled into 0..255, whichever call sets them.
  ThisGame.CLS(-20, 300, std::numeric_limits<float>::quiet_NaN());
  for (int slot : {DsClsNow, DsClsTarget}) {
    EXPECT_EQ(Set()[slot], 0);
    EXPECT_EQ(Set()[slot + 1], 255);
    EXPECT_EQ(Set()[slot + 2], 0);
  }
  ThisGame.FadeCLS(1000, -1, 128, 4);
  EXPECT_EQ(Set()[DsClsTarget], 255);
  EXPECT_EQ(Set()[DsClsTarget + 1], 0);
  EXPECT_EQ(Set()[DsClsTarget + 2], 128);
  ThisGame.SetCLSRot(0, 0, 100);
  // Each channel's current value is copied to its target.
  const float want[3] = {100, 186.6f, 13.4f};
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(Set()[DsClsNow + k], want[k], 0.01);
    EXPECT_EQ(Set()[DsClsTarget + k], Set()[DsClsNow + k]);
  }
  ThisGame.SetCLSRot(90, -50, 300); // clamped: lo 0, hi 255, every channel within range
  for (int k = 0; k < 3; k++) EXPECT_TRUE(Set()[DsClsNow + k] >= 0 && Set()[DsClsNow + k] <= 255);
}

TEST_F(DrawState, BlendIsWrittenOnlyWhenItChanges) {
  // The blend after a reset is 1, so asking for 1 writes nothing. Only the first of the two
  // requests for 2 adds a record.
  ThisGame.SetBlend(1);
  EXPECT_EQ(ASys.DrawCount, 0);
  ThisGame.SetBlend(2);
  ThisGame.SetBlend(2);
  ASSERT_EQ(ASys.DrawCount, 1);
  EXPECT_EQ(Record(0)[RecKind], CmdBlend);
  EXPECT_EQ(Record(0)[RecBlend], 2);
  ThisGame.SetBlend(1);
  EXPECT_EQ(ASys.DrawCount, 2);
  EXPECT_EQ(ASys.CurBlend, 1);
}

TEST_F(DrawState, ClsGradientCoversTheScreenAndItsMargins) {
  ThisGame.jscrWide = 800;
  ThisGame.jscrHigh = 600;
  for (float overscan : {0.0f, 0.1f}) {
    ThisGame.Overscan = overscan;
    ThisGame.NewUpdateList();
    ThisGame.CLSGradient(255, 0, 0, 1, 0, 0, 255, 1);
    // The margin is 8 pixels without overscan and 128 with 0.1. Corners are stored relative to the
    // centre (400, 300): the first x, 808, becomes 408.
    float m = overscan > 0 ? 128 : 8;
    const double want[8] = {800 + m, 600 + m, 800 + m, -m, -m, -m, -m, 600 + m};
    ASSERT_EQ(ASys.DrawCount, 1);
    EXPECT_EQ(Record(0)[RecKind], CmdQuad);
    for (int i = 0; i < 8; i++) EXPECT_EQ(Record(0)[RecCorners + i], want[i] - (i % 2 ? 300 : 400));
    EXPECT_EQ(Record(0)[RecColour2 + 1], 255); // colour 2, the top edge, is the first colour
  }
  ThisGame.Overscan = 0;
}

// The list holds 16,666 commands; further ones, blend changes included, are
// dropped and said so once.
TEST_F(DrawState, TheListIsBounded) {
  testing::internal::CaptureStdout();
  for (int i = 0; i < DrawListRecords + 5; i++) ThisGame.Rect(1, 1, 1, 1);
  // Once the list is full, the blend change is dropped as well, so CurBlend stays 1.
  ThisGame.SetBlend(3);
  ThisGame.Circle(1, 1, 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ASys.DrawCount, DrawListRecords);
  EXPECT_EQ(ASys.CurBlend, 1);
  size_t first = out.find("Draw List Full");
  ASSERT_NE(first, std::string::npos);
  // The message appears exactly once, however many commands overflow.
  EXPECT_EQ(out.find("Draw List Full", first + 1), std::string::npos);
  // A new update list empties the list again.
  ThisGame.NewUpdateList();
  EXPECT_EQ(ASys.DrawCount, 0);
}

} // namespace
