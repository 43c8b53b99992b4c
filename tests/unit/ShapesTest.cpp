/*
 * Checks that each shape call appends exactly one record to the draw list, carrying its kind, its
 * rotation and its geometry measured from the screen centre (400, 300). Sized shapes scale width
 * and height by SetSize and store the height negated, while quads and triangles given as corners
 * ignore the size. Lines are recorded as quads, and DrawBuffer draws the screen copy only when
 * that slot has a frame.
 */
#include <functional>
#include "Backend.h"
#include "DrawFixture.h"

namespace {

using Shapes = DrawFixture;

struct ShapeCase {
  const char* name;
  std::function<void()> draw;
  int kind;
  std::vector<double> fields; // [1] onwards, in list units
};

// Sizes 2 x 3 throughout, so the size state shows in every centred form.
TEST_F(Shapes, EachCallWritesItsKindAndGeometry) {
  VARNCore& g = ThisGame;
  // Worked case: Rect(400, 300, 10, 20) under size 2 x 3 is centred at 0, 0 and is 20 wide by 60
  // tall, stored as -60; Rect_UL(0, 0, 10, 20) shifts the centre by half the unscaled size, giving
  // -400 + 5 and -300 + 10.
  const ShapeCase cases[] = {
      {"Rect", [&] { g.Rect(400, 300, 10, 20); }, 1, {0, 0, 20, -60}},
      {"Rect square", [&] { g.Rect(410, 290, 5); }, 1, {10, -10, 10, -15}},
      {"Plot", [&] { g.Plot(401, 302); }, 1, {1, 2, 2, -3}},
      {"Rect_UL square", [&] { g.Rect_UL(0, 0, 10); }, 1, {-395, -295, 20, -30}},
      {"Rect_UL", [&] { g.Rect_UL(0, 0, 10, 20); }, 1, {-395, -290, 20, -60}},
      {"Oval", [&] { g.Oval(400, 300, 10, 20); }, 3, {0, 0, 20, -60}},
      {"Oval radius", [&] { g.Oval(400, 300, 5); }, 3, {0, 0, 20, -30}},
      {"Circle", [&] { g.Circle(400, 300, 5); }, 3, {0, 0, 20, -30}},
      {"Circle w h", [&] { g.Circle(400, 300, 10, 20); }, 3, {0, 0, 20, -60}},
      {"Oval_UL", [&] { g.Oval_UL(0, 0, 10, 20); }, 3, {-395, -290, 20, -60}},
      {"Oval_UL radius", [&] { g.Oval_UL(0, 0, 5); }, 3, {-395, -295, 20, -30}},
      {"Circle_UL", [&] { g.Circle_UL(0, 0, 5); }, 3, {-395, -295, 20, -30}},
      {"Fan", [&] { g.Fan(400, 300, 5); }, 5, {0, 0, 20, -30}},
      {"Quad ignores size",
       [&] { g.Quad(1, 2, 3, 4, 5, 6, 7, 8); },
       2,
       {-399, -298, -397, -296, -395, -294, -393, -292}},
      {"FullTri ignores size",
       [&] { g.FullTri(1, 2, 3, 4, 5, 6); },
       6,
       {-399, -298, -397, -296, -395, -294}},
  };
  for (const ShapeCase& c : cases) {
    // Size and rotation are set again before each case so that no case depends on the one before
    // it.
    ThisGame.SetSize(2, 3);
    ThisGame.SetRot(45);
    int before = ASys.DrawCount;
    c.draw();
    ASSERT_EQ(ASys.DrawCount, before + 1) << c.name;
    EXPECT_EQ(Last()[RecKind], c.kind) << c.name;
    for (size_t i = 0; i < c.fields.size(); i++)
      EXPECT_NEAR(Last()[RecX + i], c.fields[i], 1e-4) << c.name << " field " << i + 1;
    EXPECT_EQ(Last()[RecRot], 45) << c.name; // rotation travels in the record
  }
}

TEST_F(Shapes, TriangleIsInscribedAndPointsUp) {
  ThisGame.Tri(400, 300, 10, 20);
  // The corners sit 120 degrees apart on an ellipse with half-axes 10 and 20: the apex is (0, -20)
  // and the others are (±10 sin 120°, -20 cos 120°) = (±8.660254, 10).
  const double want[6] = {0, -20, 8.660254, 10, -8.660254, 10};
  for (int i = 0; i < 6; i++) EXPECT_NEAR(Last()[RecX + i], want[i], 1e-4) << i;
  ThisGame.SetRot(90);
  ThisGame.Tri(400, 300, 10, 20);
  EXPECT_NEAR(Last()[RecCorners], 10, 1e-4); // apex now to the right
  EXPECT_NEAR(Last()[RecCorners + 1], 0, 1e-3);
}

TEST_F(Shapes, FixedTriangleHangsFromItsApex) {
  ThisGame.Tri_Fix(400, 300, 10, 20, 1);
  EXPECT_NEAR(Last()[RecCorners], 0, 1e-4);
  EXPECT_NEAR(Last()[RecCorners + 1], -10, 1e-4); // apex h/2 above (x, y)
  EXPECT_NEAR(Last()[RecCorners + 3], 20, 1e-4);  // base h below it
  EXPECT_NEAR(Last()[RecCorners + 5], 20, 1e-4);
}

TEST_F(Shapes, LineIsAQuadAsWideAsTheThickness) {
  // Size 5 does not widen the line: with no thickness set, the sides lie 0.5 either side of the
  // path.
  ThisGame.SetSize(5);
  ThisGame.Line(400, 300, 410, 300);
  EXPECT_EQ(Last()[RecKind], CmdQuad);
  const double want[8] = {0, 0.5, 10, 0.5, 10, -0.5, 0, -0.5};
  for (int i = 0; i < 8; i++) EXPECT_NEAR(Last()[RecX + i], want[i], 1e-4) << i;
  ThisGame.SetLineThickness(4);
  ThisGame.Line(400, 300, 400, 310); // downwards: the first side lies right of travel, screen left
  const double down[8] = {-2, 0, -2, 10, 2, 10, 2, 0};
  for (int i = 0; i < 8; i++) EXPECT_NEAR(Last()[RecX + i], down[i], 1e-3) << i;
}

TEST_F(Shapes, DrawBufferNeedsAScreenCopy) {
  ASys.iFrames[ScreenCopySlot] = -1;
  testing::internal::CaptureStdout();
  // With the copy's frame count at -1, DrawBuffer prints a message and adds no record.
  ThisGame.DrawBuffer();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Previous Buffer Missing"),
            std::string::npos);
  EXPECT_EQ(ASys.DrawCount, 0);

  ASys.iFrames[ScreenCopySlot] = 1;
  ThisGame.SetSize(2);
  ThisGame.DrawBuffer();
  ASSERT_EQ(ASys.DrawCount, 1);
  // The first five fields are kind 11, centre 0, 0, and 800 by -800, with SetSize(2) in force.
  const double want[] = {11, 0, 0, 800, -800};
  for (int i = 0; i < 5; i++) EXPECT_FLOAT_EQ(Last()[i], want[i]) << i;
  EXPECT_EQ(Last()[RecImage], ScreenCopySlot);
  EXPECT_EQ(Last()[RecFrame], 0);
  // Reset to -1 so later tests start with no screen copy.
  ASys.iFrames[ScreenCopySlot] = -1;
}

} // namespace
