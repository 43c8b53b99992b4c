// Filing a finished game's score, the score panel and the in-game score display.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Backend.h"
#include "PlayFixture.h"

namespace {

using Scores = PlayFixture;

// Copies count consecutive entries of one board from the shared ScoreTable, starting at slot
// first; each board spans BoardStride ints, so board 2, first 0 begins at ScoreTable[2 *
// BoardStride].
std::vector<int> Slots(int board, int first, int count) {
  const int* base = &ThisGame.ScoreTable[board * BoardStride + first];
  return std::vector<int>(base, base + count);
}

// Writes top from the board's start and last from slot LastFirst; slots neither vector reaches
// keep what they held, so an empty vector leaves that list as it was.
void FillBoard(int board, std::vector<int> top, std::vector<int> last) {
  std::copy(top.begin(), top.end(), &ThisGame.ScoreTable[board * BoardStride]);
  std::copy(last.begin(), last.end(), &ThisGame.ScoreTable[board * BoardStride + LastFirst]);
}

// A score equal to an entry files below it. In the 300 case it lands fourth and pushes 100 out,
// while a 100 ties the fifth and stays out.
TEST_F(Scores, OnlyAStrictlyHigherScoreEntersTheTopFive) {
  struct Case {
    float score;
    std::vector<int> top, last;
  } cases[] = {
      {0, {500, 400, 300, 200, 100}, {0, 1, 2, 3, 4}},
      {300, {500, 400, 300, 300, 200}, {300, 1, 2, 3, 4}},
      {300.9f, {500, 400, 300, 300, 200}, {300, 1, 2, 3, 4}},
      {301, {500, 400, 301, 300, 200}, {301, 1, 2, 3, 4}},
      {100, {500, 400, 300, 200, 100}, {100, 1, 2, 3, 4}},
      {750, {750, 500, 400, 300, 200}, {750, 1, 2, 3, 4}},
  };
  // Board 2 is refilled for each case, so no case sees the scores filed by an earlier one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // The last list starts as 1 to 5, and each expectation is {score, 1, 2, 3, 4}. Every filed
    // score, even 0, goes in front, and the oldest falls off.
    FillBoard(2, {500, 400, 300, 200, 100}, {1, 2, 3, 4, 5});
    ThisGame.Setting[SetBoard] = 2;
    // GvScore is a float, but 300.9f files exactly as 300 does, so only the whole part is stored.
    ThisGame.GameVar[GvScore] = c.score;
    ThisGame.HandleDefaultScoreboards();
    EXPECT_EQ(Slots(2, 0, 5), c.top);
    EXPECT_EQ(Slots(2, LastFirst, 5), c.last);
  }
  // On an empty board a score of 0 must leave all of the first ten slots at zero.
  ThisGame.Setting[SetBoard] = 3;
  ThisGame.GameVar[GvScore] = 0;
  ThisGame.HandleDefaultScoreboards();
  EXPECT_EQ(Slots(3, 0, 10), std::vector<int>(10, 0)) << "an empty board and a 0 score";
}

// The board setting is clamped: 0, -7 or anything below 1 files into board 1, and 5 or more files
// into board 4.
TEST_F(Scores, ABoardOutOfRangeFilesIntoTheNearestBoard) {
  struct Case {
    int setting, board;
  } cases[] = {{0, 1}, {-7, 1}, {5, 4}, {1000000, 4}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // The whole table is cleared, so the count of non-zero entries below shows the 900 went into
    // exactly two slots.
    memset(ThisGame.ScoreTable, 0, sizeof ThisGame.ScoreTable);
    ThisGame.Setting[SetBoard] = c.setting;
    ThisGame.GameVar[GvScore] = 900;
    ThisGame.HandleDefaultScoreboards();
    EXPECT_EQ(ThisGame.ScoreTable[c.board * BoardStride], 900);
    EXPECT_EQ(ThisGame.ScoreTable[c.board * BoardStride + LastFirst], 900);
    int filled = 0;
    for (int v : ThisGame.ScoreTable) filled += v != 0;
    EXPECT_EQ(filled, 2);
    ThisGame.DefaultScoreDisplay(0); // reads the same board
    ThisGame.DisplayScoreboard();
  }
}

// The target is the lowest top-five entry at or above the score, or first place once every entry
// is beaten. For example, 350 aims at 400 (2nd), and 100 still aims at 100 (5th).
TEST_F(Scores, TheDisplayAimsAtTheNextEntryToBeat) {
  struct Case {
    float score;
    const char* target;
  } cases[] = {{350, "2nd 00000400"}, {600, "1st 00000500"}, {50, "5th 00000100"},
               {100, "5th 00000100"}, {101, "4th 00000200"}, {500, "1st 00000500"}};
  // The empty last vector copies nothing, so only the top five of board 1 is set.
  FillBoard(1, {500, 400, 300, 200, 100}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    ThisGame.NewUpdateList();
    ThisGame.GameVar[GvScore] = c.score;
    ThisGame.DefaultScoreDisplay(0);
    EXPECT_TRUE(Drew(c.target)) << Texts().size();
  }
}

TEST_F(Scores, TheOnlineTargetNamesItsPlayer) {
  const char* names[5] = {"ALICE", "BOB", "CAROL", "DAVE", "EVE"};
  for (int i = 0; i < 5; i++) {
    ThisGame.OnlineScore[BoardStride + i] = 1000 - 100 * i;
    strcpy(ThisGame.OnlineName[BoardStride + i], names[i]);
  }
  // Fills EVE's name slot with Z's and no terminating zero; the expected text still shows exactly
  // sixteen Z's before her score.
  memset(ThisGame.OnlineName[BoardStride + 4], 'Z', OnlineNameChars); // no terminating zero
  struct Case {
    float score;
    const char* target;
  } cases[] = {{5000, "ALICE 00001000"}, {850, "BOB 00000900"}, {10, "ZZZZZZZZZZZZZZZZ 00000600"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    ThisGame.NewUpdateList();
    ThisGame.GameVar[GvScore] = c.score;
    // With OnlineValid at 0 the online target is held back, and it must appear only once the flag
    // is 1.
    ThisGame.OnlineValid = 0;
    ThisGame.DefaultScoreDisplay(0);
    EXPECT_FALSE(Drew(c.target)) << "only once a reply has come";
    ThisGame.OnlineValid = 1;
    ThisGame.DefaultScoreDisplay(0);
    EXPECT_TRUE(Drew(c.target));
  }
}

TEST_F(Scores, TheShownScoreEasesTowardTheScore) {
  ThisGame.GameVar[GvScore] = 600;
  ThisGame.GameVar[GvShownScore] = 0;
  ThisGame.DefaultScoreDisplay(0);
  // One call moves the shown score from 0 to 100 when the gap to the score is 600.
  EXPECT_FLOAT_EQ(ThisGame.GameVar[GvShownScore], 100);
  EXPECT_TRUE(Drew("00000100"));
  ThisGame.GameVar[GvShownScore] = 598.5f;
  ThisGame.DefaultScoreDisplay(0);
  EXPECT_EQ(ThisGame.GameVar[GvShownScore], 600) << "the last two points snap";
  ThisGame.NewUpdateList();
  ThisGame.ScreenshotMode = 1;
  // In screenshot mode, DefaultScoreDisplay(1) draws no text at all.
  ThisGame.DefaultScoreDisplay(1);
  EXPECT_TRUE(Texts().empty()) << "screenshots hide the texts";
}

TEST_F(Scores, HealthIconsOnRequest) {
  ASys.iFrames[ImgHealthIcon] = 12;
  ThisGame.GameVar[GvHealth] = 3;
  ThisGame.DefaultScoreDisplay(1);
  std::vector<double> xs;
  for (int i = 0; i < ASys.DrawCount; i++)
    if (Record(i)[RecImage] == ImgHealthIcon) xs.push_back(Record(i)[RecX] + rw2);
  // Three health icons, 18 apart and centred on 400 - 96, are expected from GvHealth 3.
  EXPECT_EQ(xs, (std::vector<double>{400 - 18 - 96, 400 - 96, 400 + 18 - 96}));
}

TEST_F(Scores, ThePanelSlidesInPagesAndSkipsOnlineWithoutAReply) {
  FillBoard(1, {500, 400, 300, 200, 100}, {300, 7, 0, 0, 0});
  std::vector<int> pages;
  int offsetAt30 = 0, offsetAt300 = 0;
  for (int u = 1; u <= 1300; u++) {
    ThisGame.NewUpdateList();
    ThisGame.DisplayScoreboard();
    if (u == 30) offsetAt30 = ThisGame.PanelOffset;
    if (u == 300) offsetAt300 = ThisGame.PanelOffset;
    // PanelTimer is 1 only on a page's first update, so pages records each page as it begins.
    if (ThisGame.PanelTimer == 1) pages.push_back(ThisGame.PanelPage);
    if (u == 20) {
      EXPECT_TRUE(Drew("Top 5"));
    }
  }
  EXPECT_EQ(offsetAt30, -PanelWidth);
  EXPECT_EQ(offsetAt300, 64) << "out again at the end of a page";
  // Without an online reply the panel alternates between pages 0 and 1 and never shows the online
  // page.
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 0, 1, 0}));
  ThisGame.OnlineValid = 1;
  bool online = false;
  for (int u = 0; u < 700 && !online; u++) {
    ThisGame.NewUpdateList();
    ThisGame.DisplayScoreboard();
    online = Drew("Top Online");
  }
  EXPECT_TRUE(online);
}

TEST_F(Scores, ButtonFourOrAPointerTurnsThePage) {
  ThisGame.PanelTimer = 100;
  SetVirtual(VkButton4, 1);
  ThisGame.DisplayScoreboard();
  // A fresh press of button four jumps the timer to 270, turning the page.
  EXPECT_EQ(ThisGame.PanelTimer, 270);
  ThisGame.PanelTimer = 100;
  ThisGame.DisplayScoreboard();
  // While the button is held, KeyLock keeps the timer counting by one per call.
  EXPECT_EQ(ThisGame.PanelTimer, 101) << "held, not pressed again";
  SetVirtual(VkButton4, 0);
  ThisGame.DisplayScoreboard();
  EXPECT_EQ(ThisGame.KeyLock[LockPanelPage], 0);
  ThisGame.PointerHeld = 1;
  ThisGame.DisplayScoreboard();
  // A held pointer turns the page like the button and sets the lock again.
  EXPECT_EQ(ThisGame.PanelTimer, 270);
  EXPECT_EQ(ThisGame.KeyLock[LockPanelPage], 1);
}

TEST_F(Scores, MotionReductionHoldsThePanelStill) {
  ThisGame.Setting[SetMotionReduction] = 1;
  ThisGame.PanelOffset = 64;
  ThisGame.DisplayScoreboard();
  const double* panel = Record(0);
  // With motion reduction on, the panel is drawn at one fixed X, and PanelOffset 64 does not move
  // it.
  EXPECT_EQ(panel[RecX] + rw2, 800 + 90 - 8 - 180);
}

} // namespace
