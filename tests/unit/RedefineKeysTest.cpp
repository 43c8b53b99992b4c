// The key redefinition screen: its cursor, the capture of keys and pad
// buttons, the test mode and the way out.
#include <GLFW/glfw3.h>

#include <vector>

#include "ScreenFixture.h"

namespace {

// Every test starts on the redefinition screen with the default bindings and the cursor on row -1;
// rows 0 to 4 hold the pad places, and the tests reach test mode from row -1 and saving from row
// -2.
class RedefineScreen : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ThisGame.KeyDefaults();
    ThisGame.SubScreen = ScreenRedefine;
    ThisGame.RedefRow = -1;
  }
  // Input is polled before the screen runs, as in a game update, and a fresh update list is
  // started each time.
  static void Frame() {
    ThisGame.PollInput(0);
    ThisGame.NewUpdateList();
    ThisGame.RedefineKeys();
  }
  // One frame held and one frame released, so each tap is a new press rather than a key still down
  // from before.
  static void Tap(int key) {
    Hold({key});
    Frame();
    ReleaseAll();
    Frame();
  }
  // The capture latch: CaptureIdle, CaptureWaitRelease or CaptureOn.
  static int State() { return ThisGame.KeyLock[LockCapture]; }
  // Confirms on a cursor place and lets the capture's lock run out.
  static void StartCapture(int row, int col) {
    ThisGame.RedefRow = row;
    ThisGame.RedefCol = col;
    Tap(GLFW_KEY_Z);
    Frame();
    Frame();
  }
  // Rows are read from BindingRowLast down to 0 with empty ones skipped, so a newly caught code,
  // which lands on BindingRowLast, comes first.
  static std::vector<int> Bindings(int vk) {
    std::vector<int> codes;
    for (int row = BindingRowLast; row >= 0; row--) {
      if (ThisGame.KeyValue(vk, row) != 0) codes.push_back(ThisGame.KeyValue(vk, row));
    }
    return codes;
  }
  static bool Bound(int vk, int code) {
    for (int c : Bindings(vk)) {
      if (c == code) return true;
    }
    return false;
  }
};

TEST_F(RedefineScreen, EachPlaceOfThePadBindsItsVirtualKey) {
  struct Case {
    int row, col, vk;
    const char* caption;
  } cases[] = {{0, 0, VkLeftShoulder, "Left Shoulder"},
               {0, 1, VkRightShoulder, "Right Shoulder"},
               {1, 0, VkUp, "Up"},
               {1, 1, VkButton4, "Button 4"},
               {2, 0, VkLeft, "Left"},
               {2, 1, VkRight, "Right"},
               {2, 2, VkButton3, "Button 3"},
               {2, 3, VkButton2, "Button 2"},
               {3, 0, VkDown, "Down"},
               {3, 1, VkButton1, "Button 1"},
               {4, 0, VkBack, "Back/Select"},
               {4, 1, VkStart, "Start"}};
  // Output is read once after all twelve captures; the line with 294 is what each F5 tap reports.
  testing::internal::CaptureStdout();
  for (const Case& c : cases) {
    StartCapture(c.row, c.col);
    EXPECT_EQ(State(), CaptureOn);
    EXPECT_TRUE(Shows(std::string("Hit button for") + c.caption)) << c.caption;
    Tap(GLFW_KEY_F5);
    EXPECT_EQ(State(), CaptureIdle);
    EXPECT_EQ(ThisGame.KeyValue(c.vk, BindingRowLast), GLFW_KEY_F5) << c.caption;
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Button Caught 294\n"), std::string::npos);
  // F5 is caught twelve times in turn and each catch takes it from the key that held it, so only
  // VkStart, the last case, keeps it.
  for (int vk = 0; vk < VirtualKeyCount; vk++) {
    EXPECT_EQ(Bound(vk, GLFW_KEY_F5), vk == VkStart) << "a code belongs to one key at a time";
  }
}

TEST_F(RedefineScreen, TheCursorWrapsRowsAndStopsColumns) {
  struct Case {
    int row, col, key, wantRow, wantCol;
  } cases[] = {
      {-2, 0, GLFW_KEY_UP, 4, 0}, {4, 1, GLFW_KEY_DOWN, -2, 0}, {2, 3, GLFW_KEY_RIGHT, 2, 3},
      {2, 3, GLFW_KEY_UP, 1, 1},  {0, 0, GLFW_KEY_LEFT, 0, 0},  {-1, 0, GLFW_KEY_RIGHT, -1, 0},
      {-1, 0, GLFW_KEY_W, -2, 0}, {3, 0, GLFW_KEY_KP_5, 4, 0},
  };
  // Row -2 up wraps to 4 and row 4 down wraps to -2 with the column reset; right stops at the
  // row's last place; moving to a shorter row, as from 2,3 to row 1, clamps the column; W and
  // keypad 5 move like Up and Down.
  for (const Case& c : cases) {
    ThisGame.RedefRow = c.row;
    ThisGame.RedefCol = c.col;
    Tap(c.key);
    EXPECT_EQ(ThisGame.RedefRow, c.wantRow) << c.row << "," << c.col << " key " << c.key;
    EXPECT_EQ(ThisGame.RedefCol, c.wantCol) << c.row << "," << c.col << " key " << c.key;
  }
  // The last case left the cursor on row 4, so the one move down under a held key lands on -2.
  Hold({GLFW_KEY_DOWN});
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(ThisGame.RedefRow, -2) << "held, the cursor moves once (and wraps next update)";
}

// Z is the confirm key and a default Button 1 binding; the latch goes through WaitRelease, Idle
// and On, the Z held since the capture began is ignored, and only a fresh Z press is caught as 90
// for Up and taken off Button 1.
TEST_F(RedefineScreen, AHeldConfirmIsCaughtOnlyAfterReleaseAndPressAndLeavesButton1) {
  ThisGame.LockKeys(); // entering with confirm held
  ThisGame.RedefRow = 1;
  Hold({GLFW_KEY_Z});
  Frame();
  Frame();
  EXPECT_EQ(State(), CaptureWaitRelease) << "nothing starts until confirm is let go";
  ReleaseAll();
  Frame();
  EXPECT_EQ(State(), CaptureIdle);
  Hold({GLFW_KEY_Z});
  Frame();
  ASSERT_EQ(State(), CaptureOn);
  for (int i = 0; i < 5; i++) Frame();
  EXPECT_EQ(State(), CaptureOn) << "the key that started the capture is not caught";
  ReleaseAll();
  Frame();
  testing::internal::CaptureStdout();
  Hold({GLFW_KEY_Z});
  Frame();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Button Caught 90\n");
  EXPECT_EQ(Bindings(VkUp).front(), GLFW_KEY_Z);
  EXPECT_FALSE(Bound(VkButton1, GLFW_KEY_Z));
  Frame();
  EXPECT_EQ(State(), CaptureIdle) << "the held key does not start another capture";
}

// Pad button 3 held while the capture starts is ignored; only after pad 0 reports it released and
// pressed again is it caught, as 503.
TEST_F(RedefineScreen, APadButtonIsCaughtAfterReleaseAndTakesThePlaceOfThatPadsOlderInput) {
  PlugReady(0);
  Frame();
  ThisGame.RedefRow = 1; // Up
  Hold({GLFW_KEY_Z});
  PlugReady(0, {}, {3});
  Frame();
  ReleaseAll();
  for (int i = 0; i < 4; i++) Frame();
  EXPECT_EQ(State(), CaptureOn) << "the pad button held from the start is not caught";
  PlugReady(0);
  Frame();
  PlugReady(0, {}, {3});
  testing::internal::CaptureStdout();
  Frame();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Button Caught 503\n");
  EXPECT_EQ(Bindings(VkUp), (std::vector<int>{503, 810, 710, 610, 87, 328, 265}))
      << "pad 0's d-pad input 510 gives way; the other pads and keys stay";
  EXPECT_FALSE(Bound(VkButton4, 503));
}

TEST_F(RedefineScreen, ACaptureLeftAloneGivesUpAndBindsNothing) {
  StartCapture(1, 0);
  std::vector<int> before[VirtualKeyCount];
  for (int vk = 0; vk < VirtualKeyCount; vk++) before[vk] = Bindings(vk);
  // StartCapture already ran three updates, so 356 more make 359: the timer reaches 0 on the last
  // waiting update and the next one gives up.
  for (int i = 0; i < 356; i++) Frame(); // 359 updates since it started
  EXPECT_EQ(State(), CaptureOn) << "still waiting on its last update";
  EXPECT_EQ(ThisGame.RedefTimer, 0);
  Frame();
  EXPECT_EQ(State(), CaptureIdle);
  // An F5 tap after the give-up must not bind, so every key's list is compared with its state
  // before the wait.
  Tap(GLFW_KEY_F5);
  for (int vk = 0; vk < VirtualKeyCount; vk++) EXPECT_EQ(Bindings(vk), before[vk]) << vk;
}

TEST_F(RedefineScreen, TestModeLocksTheCursorForItsSixSeconds) {
  // From row -1 confirm starts test mode; the tap's two updates already took 2 off TestTimer.
  Tap(GLFW_KEY_Z);
  EXPECT_EQ(ThisGame.TestTimer, CaptureTime - 2);
  EXPECT_TRUE(Shows("5")) << "whole seconds left";
  Tap(GLFW_KEY_UP);
  EXPECT_EQ(ThisGame.RedefRow, -1) << "no navigation while testing";
  // CaptureTime more updates run the timer out; the cursor answers Up again only after that.
  for (int i = 0; i < CaptureTime; i++) Frame();
  EXPECT_EQ(ThisGame.TestTimer, 0);
  Tap(GLFW_KEY_UP);
  EXPECT_EQ(ThisGame.RedefRow, -2);
}

TEST_F(RedefineScreen, SaveLeavesForTheOptionsWithEveryLatchSet) {
  // Enter on row -2 leaves at once, and the capture latch is put into CaptureWaitRelease while the
  // Enter is still held.
  ThisGame.RedefRow = -2;
  Hold({GLFW_KEY_ENTER});
  Frame();
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions);
  EXPECT_EQ(ThisGame.KeyLock[LockLeave], 1);
  EXPECT_EQ(State(), CaptureWaitRelease);
}

TEST_F(RedefineScreen, TheListShowsTheSelectedKeysBindingsOfConnectedInputsOnly) {
  PlugReady(0);
  ThisGame.RedefRow = 4; // Back/Select: Backspace and every pad's Back
  Frame();
  EXPECT_TRUE(Shows("Joy 1 Button 6"));
  EXPECT_FALSE(Shows("Joy 2")) << "pads 1 to 3 are not plugged in";
  EXPECT_TRUE(Shows("Backspace"));
}

} // namespace
