// The credits: the default roll, lines past the table, the lens, the restart
// of the roll and the ways out.
#include <set>

#include "Backend.h"
#include "ScreenFixture.h"

namespace {

// Each test starts on the credits sub-screen with the default roll loaded.
class CreditsScreen : public ScreenFixture {
protected:
  // The base set-up runs first, so the default credits and the sub-screen choice are applied on
  // top of its state.
  void SetUp() override {
    ScreenFixture::SetUp();
    ThisGame.AddDefaultCredits();
    ThisGame.SubScreen = ScreenCredits;
  }
  // One update: a fresh command list and then one credits step, so the records read afterwards are
  // exactly those of this step.
  static void Frame() {
    ThisGame.NewUpdateList();
    ThisGame.Credits();
  }
  // Walks the draw records in order and counts only image commands that use the font image. The
  // k-th one, counting from 0, is returned: for k = 2, the first glyph takes k from 2 to 1, the
  // second from 1 to 0, and the third matches. With fewer glyphs, a static zeroed record is
  // returned, so callers never read past the list.
  static const double* Glyph(size_t k) {
    for (int i = 0; i < ASys.DrawCount; i++) {
      const double* r = Record(i);
      if (r[RecKind] == CmdImage && r[RecImage] == ImgFont && k-- == 0) return r;
    }
    static const double none[DrawRecordSize] = {};
    return none;
  }
  // The screen y and the alpha of the k-th glyph drawn.
  static double GlyphY(size_t k) { return Glyph(k)[RecY] + rh2; }
  // The first of colour 1's four slots is its alpha, as the draw-state tests show, so a fully
  // opaque glyph reads 255.
  static double GlyphAlpha(size_t k) { return Glyph(k)[RecColour1]; }
};

TEST_F(CreditsScreen, TheDefaultRollHasEightyLinesInItsSections) {
  // CreditCount is the index of the last line, so 79 means eighty lines, numbered 0 to 79.
  EXPECT_EQ(ThisGame.CreditCount, 79);
  // Each index is checked both ways: a separator index must hold "-=-=-" and every other index
  // must not, and likewise for the empty spacers.
  const std::set<int> separators = {4, 10, 23, 29, 38, 44, 79};
  const std::set<int> spacers = {1,  12, 15, 17, 20, 25, 31, 35, 40, 46,
                                 49, 51, 54, 56, 59, 63, 67, 71, 75};
  for (int i = 0; i <= 79; i++) {
    const std::string& line = ThisGame.CreditLine[i];
    EXPECT_EQ(line == "-=-=-", separators.count(i) == 1) << i << ": " << line;
    EXPECT_EQ(line.empty(), spacers.count(i) == 1) << i << ": " << line;
  }
  const struct {
    int line;
    const char* text;
  } fixed[] = {{0, "Another game by"},
               {5, "Coded In"},
               {8, "VARNFrame"},
               {9, "Framework"},
               {11, "Graphics"},
               {13, "Mostly by"},
               {16, "using"},
               {19, "on Windows"},
               {22, "on iOS"},
               {24, "Font"},
               {27, "by"},
               {30, "Audio"},
               {32, "Sound Effects"},
               {33, "created with"},
               {36, "Tweaked with"},
               {39, "Music"},
               {41, "Created with"},
               {43, "on iOS"},
               {45, "Special Thanks"},
               {50, "and"},
               {55, "Thanks for all the Feedback!"},
               {64, "And a great big hello"},
               {65, "to everyone at"},
               {68, "Thanks for sticking around"},
               {69, "and putting up with"},
               {70, "all my ranting!"},
               {72, "Thanks to all my"},
               {74, "subscribers"}};
  for (const auto& f : fixed) EXPECT_EQ(ThisGame.CreditLine[f.line], f.text) << f.line;
  EXPECT_EQ(ThisGame.CreditLine[76], ThisGame.CreditLine[47]) << "the first person again";
  EXPECT_EQ(ThisGame.CreditLine[77], ThisGame.CreditLine[52]) << "the second person again";
}

// At the roll's size every line fits the narrow view a tall window gets.
TEST_F(CreditsScreen, EveryLineFitsTheNarrowView) {
  // The loop runs to CreditCount inclusive, since that count is the last index.
  ThisGame.SetSize(1.4f);
  for (int i = 0; i <= ThisGame.CreditCount; i++)
    EXPECT_LE(ThisGame.StringWidth(ThisGame.CreditLine[i]), 512) << ThisGame.CreditLine[i];
}

TEST_F(CreditsScreen, LinesPastTheTableAreCountedDroppedAndNeverReadPastItsEnd) {
  // The count starts two below CreditFillable. The first add raises it to CreditFillable - 1 and
  // stores the line there. The second add raises it to CreditFillable but stores nothing, so the
  // slot at CreditFillable stays empty. The non-zero scroll and phase make the restart to 0
  // visible.
  ThisGame.CreditCount = CreditFillable - 2;
  ThisGame.CreditScroll = -50;
  ThisGame.CreditPhase = 70;
  ThisGame.AddCredits("last kept");
  ThisGame.AddCredits("dropped");
  EXPECT_EQ(ThisGame.CreditCount, CreditFillable);
  EXPECT_EQ(ThisGame.CreditLine[CreditFillable - 1], "last kept");
  EXPECT_TRUE(ThisGame.CreditLine[CreditFillable].empty());
  EXPECT_EQ(ThisGame.CreditScroll, 0) << "adding a line restarts the roll";
  EXPECT_EQ(ThisGame.CreditPhase, 0);

  // A count far past the table: the last line that exists still shows, nothing beyond is read.
  ThisGame.CreditCount = 5000;
  ThisGame.CreditLine[CreditLines - 1] = "END";
  // Line n reaches the middle when the scroll is -(n + 4) * 36, and one update moves the roll by
  // 0.75. This puts the table's last line at the middle on this frame.
  ThisGame.CreditScroll = -(CreditLines - 1 + 4) * 36.0f + 0.75f;
  Frame();
  EXPECT_TRUE(Shows("END"));
  // ThisGame carries over between tests, so the planted text is cleared again.
  ThisGame.CreditLine[CreditLines - 1].clear();
}

TEST_F(CreditsScreen, TheLensSpreadsAndFadesLinesAwayFromTheMiddle) {
  // 180 = (1 + 4) * 36, and this frame's step of 0.75 completes it.
  ThisGame.CreditScroll = -180 + 0.75f; // line 1 reaches the middle this update
  ThisGame.Setting[SetGamesStarted] = 12;
  ThisGame.RealW = 1024;
  ThisGame.RealH = 768;
  Frame();
  const std::string& l0 = ThisGame.CreditLine[0];
  const std::string& l2 = ThisGame.CreditLine[2];
  const std::string& l3 = ThisGame.CreditLine[3];
  // The glyph run ends with a status text built from the plays setting and the real and virtual
  // sizes set above.
  EXPECT_EQ(Glyphs(), l0 + l2 + l3 + "-=-=-" + "Plays 12Real 1024x768Virtual 800x600")
      << "line 1 is a spacer and line 5, 144 below the middle, is gone";
  EXPECT_NEAR(GlyphY(0), 264, 1e-3) << "near the middle lines keep 36 apart";
  size_t at = l0.size();
  EXPECT_NEAR(GlyphY(at), 336, 1e-3);
  at += l2.size();
  // At 72 from the middle the offset becomes 2 * 72 * 0.72 = 103.68, so the glyph is at 403.68. At
  // 108 it is 2 * 108 * 1.08 = 233.28, so the glyph is at 533.28.
  EXPECT_NEAR(GlyphY(at), 300 + 2 * 72 * 0.72, 1e-2) << "further out they spread";
  at += l3.size();
  EXPECT_NEAR(GlyphY(at), 300 + 2 * 108 * 1.08, 1e-2);
  EXPECT_NEAR(GlyphAlpha(at), (3 - 0.0225 * 108) * 255, 0.5) << "and fade";
  EXPECT_NEAR(GlyphAlpha(0), 255, 1e-3);
}

TEST_F(CreditsScreen, TheRollRunsFasterWithADirectionAndStartsAgainAfterItsLastLine) {
  ThisGame.CreditScroll = -3131.25f;
  Frame();
  // An undirected update moves the roll by 0.75: -3131.25 becomes -3132.
  EXPECT_FLOAT_EQ(ThisGame.CreditScroll, -3132);
  Frame();
  EXPECT_FLOAT_EQ(ThisGame.CreditScroll, 0) << "below -3132 with 80 lines, it starts again";
  SetVirtual(VkLeft, 1);
  Frame();
  // With left held, the step is three times as large, 2.25, from the restart at 0.
  EXPECT_FLOAT_EQ(ThisGame.CreditScroll, -2.25f);
  EXPECT_FLOAT_EQ(ThisGame.CreditPhase, 30);
}

TEST_F(CreditsScreen, InputsHeldOnEntryWaitForAFreshPress) {
  struct Case {
    int vk;
    bool pointer;
  } cases[] = {{VkButton1, false}, {VkStart, false}, {VkBack, false}, {-1, true}};
  for (const Case& c : cases) {
    ThisGame.SubScreen = ScreenCredits;
    // Latches whatever is held now, as happens on entering the screen.
    ThisGame.LockKeys();
    // The input is held for two frames, released for one, then pressed again. Only the last, fresh
    // press may leave, so the screen is checked before each frame.
    for (int down : {1, 1, 0, 1}) {
      if (c.vk >= 0) SetVirtual(c.vk, static_cast<float>(down));
      if (c.pointer) Pointer(500, 100, down);
      EXPECT_EQ(ThisGame.SubScreen, ScreenCredits) << c.vk;
      Frame();
    }
    EXPECT_EQ(ThisGame.SubScreen, ScreenNone) << c.vk;
    // The latch is left set on the way out, so the title screen does not act on the same press.
    EXPECT_EQ(ThisGame.KeyLock[LockConfirm], 1) << "the title sees its latches set";
    // Everything is released, so the next case starts with nothing held.
    if (c.vk >= 0) SetVirtual(c.vk, 0);
    Pointer(0, 0, 0);
  }
}

} // namespace
