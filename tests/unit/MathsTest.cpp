// Angles, spiral numbering and the collision tests the play code leans on.
#include <limits>
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "MyGame.h"

namespace {

// Sin and Cos take degrees; 90 and 0 must give exactly 1, other angles only within 1e-6.
TEST(MathsTest, SineAndCosineInDegrees) {
  EXPECT_EQ(ThisGame.Sin(90), 1.0f);
  EXPECT_EQ(ThisGame.Cos(0), 1.0f);
  EXPECT_NEAR(ThisGame.Sin(30), 0.5f, 1e-6);
  EXPECT_NEAR(ThisGame.Cos(180), -1.0f, 1e-6);
}

// The Atan2 forms divide by a shorter constant than Sin and Cos multiply by,
// so a quarter turn reads 90.0015 and a half turn 180.003.
TEST(MathsTest, HeadingsBetweenPoints) {
  // Headings run clockwise from straight up, up being smaller y. One step to smaller y reads 0, to
  // larger x about 90, to larger y about 180 and to smaller x about -90.
  const float x = 40, y = 25;
  const struct {
    float x2, y2, heading;
  } cases[] = {{x, y - 1, 0},
               {x + 1, y, 90.0015f},
               {x, y + 1, 180.003f},
               {x - 1, y, -90.0015f},
               {x + 1, y - 1, 45.00077f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ThisGame.Atan2(x, y, c.x2, c.y2), c.heading, 1e-4) << c.x2 << "," << c.y2;
    EXPECT_EQ(ThisGame.aTan2(x, y, c.x2, c.y2), ThisGame.Atan2(x, y, c.x2, c.y2));
  }
  // The two-argument forms take one vector instead of two points: (0,-1) reads as a half turn and
  // (1,0) as a quarter turn.
  EXPECT_NEAR(ThisGame.Atan2(0, -1), 180.003f, 1e-4);
  EXPECT_NEAR(ThisGame.aTan2(1, 0), 90.0015f, 1e-4);
}

// Mod keeps the sign of its first argument, so -30 stays -30 rather than 330. Dist and Pyth both
// give the 3-4-5 hypotenuse.
TEST(MathsTest, RemainderAndAbsoluteValues) {
  EXPECT_EQ(ThisGame.Mod(-30, 360), -30.0f);
  EXPECT_EQ(ThisGame.Mod(370, 360), 10.0f);
  EXPECT_EQ(ThisGame.Abs(-2.5f), 2.5f);
  EXPECT_EQ(ThisGame.Abs(-7), 7);
  EXPECT_EQ(ThisGame.Abs(INT_MIN), INT_MIN); // no overflow trap, the pattern stays
  EXPECT_EQ(ThisGame.Dist(1, 2, 4, 6), 5.0f);
  EXPECT_EQ(ThisGame.Pyth(-3, 4), 5.0f);
}

// Results are signed turns from a to b the shorter way, and 720 or -90 work as plain angles.
// Positive turns give the full difference, so 350 to 10 is 20. Negative ones come out one degree
// short, so 10 to 350 is -19, and a half turn goes the negative way as -179.
TEST(MathsTest, WhichWayTakesTheShorterTurn) {
  const struct {
    float a, b, step;
  } cases[] = {{0, 350, -9},  {0, 180, -179}, {350, 10, 20}, {10, 350, -19},
               {0, 179, 179}, {720, 90, 90},  {-90, 0, 90},  {45, 45, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ThisGame.WhichWayDoIGo(c.a, c.b), c.step) << c.a << " to " << c.b;
  // The four-argument form turns on a ring of 0 to 7, where 6 is one step back from 0.
  EXPECT_EQ(ThisGame.WhichWayDoIGo(0, 3, 0, 7), 3.0f);
  EXPECT_EQ(ThisGame.WhichWayDoIGo(0, 6, 0, 7), -1.0f);
}

// Numbering starts at 1 in the centre and 2 above it, then runs clockwise round the ring to 9 at
// the upper left. A 4x4 grid gives the 3x3 numbers in its top-left block and 0 in its last row and
// column. Cells off the grid and a 0x0 grid give 0.
TEST(MathsTest, SpiralNumbersTheCentreOutwards) {
  const int three[3][3] = {{9, 2, 3}, {8, 1, 4}, {7, 6, 5}};
  for (int row = 1; row <= 4; row++)
    for (int col = 1; col <= 4; col++) {
      bool centre = row <= 3 && col <= 3;
      int inner = centre ? three[row - 1][col - 1] : 0;
      if (centre) {
        EXPECT_EQ(ThisGame.SpiralAt(col, row, 3, 3), inner);
      }
      EXPECT_EQ(ThisGame.SpiralAt(col, row, 4, 4), inner) << col << "," << row;
    }
  EXPECT_EQ(ThisGame.SpiralAt(0, 2, 3, 3), 0);
  EXPECT_EQ(ThisGame.SpiralAt(4, 1, 3, 3), 0);
  EXPECT_EQ(ThisGame.SpiralAt(1, 1, 0, 0), 0);
  // On 5x5 the 25 results are distinct and run from 1 to 25.
  std::set<int> five;
  for (int row = 1; row <= 5; row++)
    for (int col = 1; col <= 5; col++) five.insert(ThisGame.SpiralAt(col, row, 5, 5));
  EXPECT_EQ(five.size(), 25u);
  EXPECT_EQ(*five.begin(), 1);
  EXPECT_EQ(*five.rbegin(), 25);
}

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A hit returns 1 and writes the crossing into LastColPoint; a miss returns 0 and sets both
// coordinates to -3717. The 55 written first shows the call wrote them. Collinear overlap, NaN or
// infinite ends and overflowing products are misses.
TEST(MathsTest, SegmentCrossings) {
  const struct {
    float x1, y1, x2, y2, x3, y3, x4, y4;
    int hit;
    float px, py;
  } cases[] = {
      {0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1},         // an X
      {0, 0, 1, 1, 1, 1, 2, 0, 1, 1, 1},         // meeting at an end point
      {0, 0, 4, 0, 2, 0, 2, 3, 1, 2, 0},         // one ends on the other
      {0, 0, 4, 0, 2, 4, 2, 1, 0, -3717, -3717}, // stops short
      {0, 0, 4, 0, 0, 1, 4, 1, 0, -3717, -3717}, // parallel
      {0, 0, 4, 0, 2, 0, 6, 0, 0, -3717, -3717}, // collinear and overlapping
      {Nan, 0, 2, 2, 0, 2, 2, 0, 0, -3717, -3717},
      {0, 0, 2, 2, 0, 2, 2, Nan, 0, -3717, -3717},
      {0, 0, Inf, 0, 2, -1, 2, 1, 0, -3717, -3717},
      {0, 0, 4, 0, 2, -Inf, 2, 1, 0, -3717, -3717},
      {0, 0, 3e38f, 3e38f, 0, 3e38f, 3e38f, 0, 0, -3717, -3717}, // products overflow a float
  };
  for (const auto& c : cases) {
    ThisGame.LastColPointX = ThisGame.LastColPointY = 55;
    EXPECT_EQ(ThisGame.Collide_Line_Line(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.hit);
    EXPECT_EQ(ThisGame.LastColPointX, c.px);
    EXPECT_EQ(ThisGame.LastColPointY, c.py);
  }
}

TEST(MathsTest, CirclesTouchingCollideAndResetTheCollisionPoint) {
  ThisGame.LastColPointX = ThisGame.LastColPointY = 55;
  EXPECT_EQ(ThisGame.Collide_Circle_Circle(0, 0, 2, 3, 4, 3), 1);
  EXPECT_EQ(ThisGame.LastColPointX, -3717.0f);
  EXPECT_EQ(ThisGame.LastColPointY, -3717.0f);
  EXPECT_EQ(ThisGame.Collide_Circle_Circle(0, 0, 2, 3, 4, 2.9f), 0);
  ThisGame.LastColPointX = 55;
  EXPECT_EQ(ThisGame.Collide_Point_Circle(3, 4, 0, 0, 5), 1);
  EXPECT_EQ(ThisGame.LastColPointX, -3717.0f);
  EXPECT_EQ(ThisGame.Collide_Point_Circle(3, 4.01f, 0, 0, 5), 0);
}

// Rectangles by centre and size. The second test misses two rectangles crossed
// like a plus sign: neither has an edge inside the other.
TEST(MathsTest, RectangleOverlaps) {
  // Each rectangle is given by its centre, width and height. In "edges touching" the centres are 2
  // apart and the half-widths sum to 2, so touching counts as overlap.
  const struct {
    const char* name;
    float x1, y1, w1, h1, x2, y2, w2, h2;
    int simple, complex;
  } cases[] = {{"edges touching", 0, 0, 2, 2, 2, 0, 2, 2, 1, 1},
               {"corners touching", 0, 0, 2, 2, 2, 2, 2, 2, 1, 1},
               {"apart", 0, 0, 2, 2, 2.5f, 0, 2, 2, 0, 0},
               {"corner overlap", 0, 0, 4, 4, 3, 3, 4, 4, 1, 1},
               {"inside", 0, 0, 10, 10, 1, 1, 2, 2, 1, 1},
               {"outside", 1, 1, 2, 2, 0, 0, 10, 10, 1, 1},
               {"plus sign", 0, 0, 10, 2, 0, 0, 2, 10, 1, 0}};
  for (const auto& c : cases) {
    ThisGame.LastColPointX = 55;
    EXPECT_EQ(ThisGame.Collide_Rect_Rect(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.simple)
        << c.name;
    EXPECT_EQ(ThisGame.Collide_Rect_Rect_Complex(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2),
              c.complex)
        << c.name;
    // Neither rectangle test writes the collision point.
    EXPECT_EQ(ThisGame.LastColPointX, 55.0f);
  }
}

} // namespace
