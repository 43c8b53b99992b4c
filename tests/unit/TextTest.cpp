/*
 * Checks how Text turns a string, a character or a number into one font-image record per glyph,
 * and how StringWidth and CharWidth measure text. Glyphs reads back every record in ASys's list
 * and checks that each draws the font slot with the frame it asked for. It then adds rw2 and rh2
 * to turn centre-relative positions back into game units. ExpectGlyphs compares those glyphs with
 * the wanted ones, within 1e-3. Loops call NewUpdateList before each case so earlier records are
 * not read again.
 */
#include <string>
#include <vector>

#include "Backend.h"
#include "ImageDrawFixture.h"

class TextTest : public ImageDrawFixture {
protected:
  // Frame and (x, y) in game units of every glyph appended.
  struct Glyph {
    int frame;
    float x, y;
  };
  std::vector<Glyph> Glyphs() {
    std::vector<Glyph> out;
    for (int i = 0; i < ASys.DrawCount; i++) {
      EXPECT_EQ(Rec(i)[RecKind], CmdImage);
      EXPECT_EQ(Rec(i)[RecImage], FontSlot);
      EXPECT_EQ(Rec(i)[RecFrameAsked], Rec(i)[RecFrame]);
      out.push_back({static_cast<int>(Rec(i)[RecFrame]), static_cast<float>(Rec(i)[RecX] + rw2),
                     static_cast<float>(Rec(i)[RecY] + rh2)});
    }
    return out;
  }
  void ExpectGlyphs(const std::vector<Glyph>& want) {
    std::vector<Glyph> got = Glyphs();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].frame, want[i].frame);
      EXPECT_NEAR(got[i].x, want[i].x, 1e-3);
      EXPECT_NEAR(got[i].y, want[i].y, 1e-3);
    }
  }
};

// Widths come from a per-character table scaled by the size. A and B are 14 each, so AB is 28 at
// size 1 and 14 at half size. Code 127 counts -1, control codes and high bytes count 0, and a NUL
// ends the measured text.
TEST_F(TextTest, StringAndCharWidthsFollowTheTableAndTheSize) {
  struct Case {
    std::string text;
    float size, width;
  } cases[] = {
      {"AB", 1, 28},
      {"Hi", 1, 18},
      {"AB", 0.5f, 14},
      {"Hi", 0.5f, 9},
      {"A\177", 1, 13},     // code 127 has width 0, so it takes one unit back
      {"\t\xc1\xff", 1, 0}, // control codes and bytes above 127 add nothing
      {std::string("A\0B", 3), 1, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetSize(c.size);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth(c.text), c.width);
  }
  struct CharCase {
    char ch;
    float size, width;
  } chars[] = {{'A', 1, 14}, {'A', 0.5f, 7}, {'\x7f', 1, -1}, {'\t', 1, 0}, {'\xff', 1, 0}};
  for (const CharCase& c : chars) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    SetSize(c.size);
    EXPECT_FLOAT_EQ(ThisGame.StringWidth(c.ch), c.width);
    EXPECT_FLOAT_EQ(ThisGame.CharWidth(c.ch), c.width);
  }
}

// The frame is the byte minus 32 with the char signed, so a tab gives -23 and byte 0xC1 gives -95.
// Such glyphs still get a record but do not advance. Align 1 starts at x, and align 2 starts half
// the width to the left (100 - 14 = 86).
TEST_F(TextTest, LaysOutStringsFromTheAlignedStart) {
  struct Case {
    std::string text;
    float align, size;
    std::vector<Glyph> glyphs;
  } cases[] = {
      {"AB", 1, 1, {{33, 100, 50}, {34, 114, 50}}},
      {"A", 0, 1, {{33, 114, 50}}},
      {"AB", 2, 1, {{33, 86, 50}, {34, 100, 50}}},
      {"AB", 1, 0.5f, {{33, 100, 50}, {34, 107, 50}}},
      {"\177A", 0, 1, {{95, 114, 50}, {33, 113, 50}}},
      {"\tA", 0, 1, {{-23, 114, 50}, {33, 114, 50}}},
      {"\301A", 0, 1, {{-95, 114, 50}, {33, 114, 50}}},
      {std::string("A\0B", 3), 0, 1, {{33, 114, 50}}},
      {"", 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ThisGame.NewUpdateList();
    SetSize(c.size);
    ThisGame.Text(100, 50, c.text, c.align);
    ExpectGlyphs(c.glyphs);
  }
}

// Each record keeps the rotation from DrawSet, and the advance turns with it. At 90 the second
// glyph is 14 lower, and at 180 it is 14 to the left.
TEST_F(TextTest, RotationTurnsTheLineAndEveryGlyph) {
  struct Case {
    float rot, align;
    std::vector<Glyph> glyphs;
  } cases[] = {
      {90, 1, {{33, 100, 50}, {34, 100, 64}}},
      {90, 0, {{33, 100, 64}, {34, 100, 78}}},
      {180, 0, {{33, 86, 50}, {34, 72, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rot);
    ThisGame.NewUpdateList();
    ASys.DrawSet[DsRot] = c.rot;
    ThisGame.Text(100, 50, "AB", c.align);
    ExpectGlyphs(c.glyphs);
    for (int i = 0; i < ASys.DrawCount; i++) EXPECT_EQ(Rec(i)[RecRot], c.rot);
  }
}

TEST_F(TextTest, CharFormAlignsByItsOwnWidthAndCentresByDefault) {
  // With no alignment given, the single 14-wide glyph lands at 92.5.
  ThisGame.Text(100, 50, 'A');
  ExpectGlyphs({{33, 92.5f, 50}});
  struct Case {
    char ch;
    float align, size;
    Glyph glyph;
  } cases[] = {
      {'A', 0, 1, {33, 107, 50}},
      {'A', 1, 0.5f, {33, 89, 50}}, // the alignment width does not follow the size
      {'\t', 1, 1, {-23, 107, 50}},
      {'\xc1', 1, 1, {-95, 107, 50}},
      {'\x7f', 1, 1, {95, 107.5f, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ch));
    ThisGame.NewUpdateList();
    SetSize(c.size);
    ThisGame.Text(100, 50, c.ch, c.align);
    ExpectGlyphs({c.glyph});
  }
}

// Numbers are written out as text first; a float comes out with six decimals.
TEST_F(TextTest, NumbersAreWrittenOutAndAligned) {
  ThisGame.Text(100, 50, -7);
  ExpectGlyphs({{'-' - 32, 114, 50}, {'7' - 32, 128, 50}});
  ThisGame.NewUpdateList();
  ThisGame.Text(100, 50, 42, 2);
  ExpectGlyphs({{'4' - 32, 84, 50}, {'2' - 32, 99, 50}});
  ThisGame.NewUpdateList();
  ThisGame.Text(0, 0, 1.5f);
  std::string shown;
  for (const Glyph& g : Glyphs()) shown += static_cast<char>(g.frame + 32);
  EXPECT_EQ(shown, "1.500000");
}

TEST_F(TextTest, WithoutAFontNothingIsAppendedOrLogged) {
  // Covers an empty frame count on a valid slot as well as font numbers out of range. In each case
  // nothing may be drawn or printed.
  for (int font : {FontSlot, -1, 105, 5000}) {
    SCOPED_TRACE(font);
    ASys.iFrames[FontSlot] = -1;
    ASys.FontImage = font;
    ::testing::internal::CaptureStdout();
    ThisGame.Text(10, 10, "Hello");
    ThisGame.Text(10, 10, 'x');
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ASys.DrawCount, 0);
  }
}
