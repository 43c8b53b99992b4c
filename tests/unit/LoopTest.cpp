// Start-up paths, the main loop's pacing and the virtual screen.
#include <gtest/gtest.h>

#include <cmath>

#include "Backend.h"
#include "MyGame.h"

namespace {

// The home directory is the text before the last slash or backslash, whichever comes later, so
// "a\\b/c" gives "a\\b". A bare name gives ".", and a path whose only separator leads gives the
// empty string.
TEST(HomeDirectory, IsTheDirectoryPartOfTheExecutablePath) {
  struct Case {
    const char* path;
    const char* home;
  } cases[] = {{".", "."},         {"run.exe", "."},
               {"bin/run", "bin"}, {"Games\\b\\run.exe", "Games\\b"},
               {"/run", ""},       {"a\\b/c", "a\\b"}};
  for (const Case& c : cases) EXPECT_EQ(HomeFromPath(c.path), c.home) << c.path;
  // A 6000-character directory checks that the result is not cut to a fixed buffer length.
  std::string deep(6000, 'd');
  EXPECT_EQ(HomeFromPath((deep + "/brimble").c_str()), deep) << "any length works";
}

// FocusedDue fires once now has reached next, then sets next to now plus 16, not next plus 16. So
// a step due at 116 and run at 180 is next due at 196.
TEST(Pacing, FocusedStepFiresAtItsTimeAndSchedulesFromNow) {
  int next = 100;
  EXPECT_FALSE(FocusedDue(99, next));
  EXPECT_EQ(next, 100);
  EXPECT_TRUE(FocusedDue(100, next));
  EXPECT_EQ(next, 116);
  // A late step fires once and is not made up.
  EXPECT_TRUE(FocusedDue(180, next));
  EXPECT_EQ(next, 196);
  EXPECT_FALSE(FocusedDue(181, next));
}

// A jump is a next time more than 10,000 ms ahead of now. 20000 against 10000 is exactly 10,000
// and still waits, while 20000 against 9999 fires at once and rebases to 10015. IdleDue rebases
// the same way with its 150 ms period.
TEST(Pacing, ClockGoingBackMoreThanTenSecondsRebases) {
  int next = 20000;
  EXPECT_FALSE(FocusedDue(10000, next)) << "exactly 10,000 behind is not a jump";
  EXPECT_TRUE(FocusedDue(9999, next));
  EXPECT_EQ(next, 9999 + 16);
  int idle = 20000;
  EXPECT_TRUE(IdleDue(9999, idle));
  EXPECT_EQ(idle, 9999 + 150);
}

// IdleDue needs now strictly past next. It adds 150 to the old next rather than to now, so from 0
// at time 5000 it only reaches 150.
TEST(Pacing, IdleStepIsStrictAndAdvancesByItsOwnPeriod) {
  int next = 1000;
  EXPECT_FALSE(IdleDue(1000, next));
  EXPECT_TRUE(IdleDue(1001, next));
  EXPECT_EQ(next, 1150);
  // Far behind: every pass catches up by one step only.
  next = 0;
  EXPECT_TRUE(IdleDue(5000, next));
  EXPECT_EQ(next, 150);
}

// FocusedWait is the time until the earlier of the two steps, never below 0. It is also 0 whenever
// either step lies more than 10,000 ms ahead.
TEST(Pacing, FocusedLoopSleepsOnlyUntilTheEarlierStepIsDue) {
  struct Case {
    int now, nextUpdate, nextRender, wait;
  } cases[] = {
      {100, 116, 110, 10},        // render first
      {100, 105, 116, 5},         // update first
      {100, 101, 101, 1},         // one millisecond ahead still sleeps
      {100, 100, 116, 0},         // update due now: no sleep
      {100, 116, 80, 0},          // render late: no sleep
      {100, 10100, 10100, 10000}, // exactly 10,000 ahead is not a clock jump
      {100, 10101, 116, 0},       // the clock went back: due at once
      {100, 116, 10101, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FocusedWait(c.now, c.nextUpdate, c.nextRender), c.wait)
        << c.now << " " << c.nextUpdate << " " << c.nextRender;
}

// A clock that stands at 0 until its third reading, which is at 8 ms.
static int Readings = 0;

// ClockNow and GameStartTime are swapped for a scripted clock and restored at the end, so later
// tests see the real clock. Readings counts calls to the scripted clock.
TEST(Pacing, RestUntilWakesAtTheFirstReadingOfItsTimeAndNeverHangs) {
  int (*saved)() = ClockNow;
  int savedStart = GameStartTime;
  GameStartTime = 0;
  ClockNow = [] { return ++Readings >= 3 ? 8 : 0; };
  Readings = 0;
  ThisGame.RestUntil(8);
  EXPECT_EQ(Readings, 3) << "stops at the reading that reaches its time, not after";
  // The clock now reads 8, already past 3, so one more reading ends the wait.
  ThisGame.RestUntil(3);
  EXPECT_EQ(Readings, 4) << "a time already past returns at once";
  // A clock that stands still cannot keep it asleep beyond the wait it asked for.
  ClockNow = [] { return 0; };
  ThisGame.RestUntil(20);
  ClockNow = saved;
  GameStartTime = savedStart;
}

// startWidth is the virtual width before the call, and W and H are the view it returns. rw2, rh2
// and bump are the globals expected afterwards, and nextWidth is the virtual width left for the
// next call.
struct ViewCase {
  float startWidth;
  int canvasW, canvasH;
  float W, H;
  int rw2, rh2, bump;
  float nextWidth;
};

// In the plain cases H is W divided by the aspect, as 800 / (1000/500) = 400. The portrait switch
// lags one call: 600x800 still gets width 800 and height 800 / 0.75 = 1066.67, but leaves
// VirtualWidth at 512. The next call then gives 512 / 0.75 = 682.67.
TEST(VirtualScreen, FollowsTheFramebufferShape) {
  const ViewCase cases[] = {
      {800, 1000, 500, 800, 400, 400, 200, 0, 800},       // wide
      {800, 1100, 500, 768, 363.6364f, 368, 181, 2, 800}, // very wide
      {800, 600, 800, 800, 1066.6667f, 400, 533, 0, 512}, // turning portrait
      {512, 600, 800, 512, 682.6667f, 256, 341, 0, 512},  // portrait, next render
      {512, 300, 700, 512, 1162.6667f, 256, 565, 1, 512}, // very tall
  };
  for (const ViewCase& c : cases) {
    ASys.VirtualWidth = c.startWidth;
    ASys.CanvasWidth = c.canvasW;
    ASys.CanvasHeight = c.canvasH;
    ASys.CanvasAspect = (1.0f / c.canvasH) * c.canvasW;
    float w = 0, h = 0;
    ThisGame.UpdateView(w, h);
    EXPECT_FLOAT_EQ(w, c.W) << c.canvasW << "x" << c.canvasH;
    EXPECT_NEAR(h, c.H, 0.01) << c.canvasW << "x" << c.canvasH;
    EXPECT_EQ(rw2, c.rw2);
    EXPECT_EQ(rh2, c.rh2);
    EXPECT_EQ(iBump, c.bump);
    EXPECT_EQ(ThisGame.jscrWide, static_cast<int>(c.W));
    EXPECT_EQ(ThisGame.RealW, c.canvasW);
    EXPECT_FLOAT_EQ(ASys.VirtualWidth, c.nextWidth);
    // Both scales follow the width left for the next call, e.g. 800 / 512 and 2 / 512 after
    // turning portrait.
    EXPECT_FLOAT_EQ(ASys.VirtualScale, 800.0f / c.nextWidth);
    EXPECT_FLOAT_EQ(ViewScale, 2 / c.nextWidth);
    EXPECT_FLOAT_EQ(ASys.offx, static_cast<float>(c.rw2));
  }
}

// With width 800 and a 4:3 aspect the view is 800 by 600, and ViewScale must be non-zero.
TEST(VirtualScreen, BeforeTheFirstRenderTheViewIsTheWindow) {
  ASys.VirtualWidth = 800;
  ASys.CanvasAspect = 800.0f / 600.0f;
  float w, h;
  ThisGame.UpdateView(w, h);
  EXPECT_FLOAT_EQ(w, 800);
  EXPECT_FLOAT_EQ(h, 600);
  EXPECT_TRUE(std::isfinite(1 / ViewScale));
}

TEST(Log, LinesAreNumberedInAnEightWideField) {
  DebugMessages = 0;
  testing::internal::CaptureStdout();
  ASys.Debuglog("Opened Window");
  ASys.Debuglog("second");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "       1> Opened Window\n       2> second\n");
  DebugMessages = 12345677;
  testing::internal::CaptureStdout();
  ASys.Debuglog("x");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " 12345678> x\n");
}

TEST(Log, FormattingLeavesOnlyTheLatestTextAndIsBounded) {
  ASys.fstrSys("%s", std::string(900, 'a').c_str());
  EXPECT_STREQ(ASys.fstrSys("b%d", 2), "b2");
  // Byte 3 lies past the terminator of "b2" but inside the earlier 900 a's, so a 0 there shows the
  // old text is gone.
  EXPECT_EQ(TempstrSys[3], 0) << "no trace of the longer text";
  EXPECT_STREQ(ASys.fstrSys("%s", ""), "");
  // A 5000-character result is cut to 1023 characters.
  EXPECT_EQ(strlen(ASys.fstrSys("%s", std::string(5000, 'c').c_str())), 1023u);
}

// The start time is put 125,400 ms back, which is 2 minutes 5.4 seconds. The runtime line shows
// seconds padded to two digits, "2:05", and drops the tenths.
TEST(Clock, RuntimeLinePrintsMinutesAndPaddedSeconds) {
  GameStartTime = ThisGame.StartTick() + ThisGame.Mills() - 125400; // 2:05.4 ago
  testing::internal::CaptureStdout();
  ThisGame.Terminate();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Runtime : 2:05\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Farewell happy gamer\n-=-=-=-=-=-=-=-=-\n\n"), std::string::npos);
}

} // namespace
