// The core's input step with the fixed keys, and the queries the game reads
// input through.
#include <GLFW/glfw3.h>

#include "InputFixture.h"
#include "Backend.h"
#include "MyGame.h"

// SetUp gives the game a known state before each test: the window focused, the toggles and latches
// cleared, and the pads mixed into the play keys.
class InputQueriesTest : public InputFixture {
protected:
  void SetUp() override {
    InputFixture::SetUp();
    InputNow.focused = 1;
    g.DebugMode = 0;
    g.ScreenshotMode = 0;
    g.GameBreak = 0;
    g.LoadTo = 0;
    g.Active = 1;
    g.MixJoy = 1;
    DebugToggle = 0;
    ScreenshotToggle = 0;
  }
  // Pointer p's record starts PointerFields floats into Touch, so SetPointer(9, ...) writes the
  // tenth pointer.
  static void SetPointer(int p, float x, float y, int down = 0) {
    ASys.Touch[PointerFields * p + PtrX] = x;
    ASys.Touch[PointerFields * p + PtrY] = y;
    ASys.Touch[PointerFields * p + PtrDown] = static_cast<float>(down);
  }
  MyGame& g = ThisGame;
};

// Held across ten steps, F1 and F2 each toggle only once. Both must be released for a step before
// F1 toggles debug mode back.
TEST_F(InputQueriesTest, F1AndF2ToggleOncePerPress) {
  Hold({GLFW_KEY_F1, GLFW_KEY_F2});
  for (int i = 0; i < 10; i++) g.PollInput(0);
  EXPECT_EQ(g.DebugMode, 1);
  EXPECT_EQ(g.ScreenshotMode, 1);
  ReleaseAll();
  g.PollInput(0);
  Hold({GLFW_KEY_F1});
  g.PollInput(0);
  g.PollInput(0);
  EXPECT_EQ(g.DebugMode, 0);
  EXPECT_EQ(g.ScreenshotMode, 1);
}

// GameBreak is cleared by hand between the two cases, so the second 1 can only come from the close
// request.
TEST_F(InputQueriesTest, F4AndTheCloseButtonQuit) {
  g.PollInput(0);
  EXPECT_EQ(g.GameBreak, 0);
  Hold({GLFW_KEY_F4});
  g.PollInput(0);
  EXPECT_EQ(g.GameBreak, 1);
  g.GameBreak = 0;
  ReleaseAll();
  InputNow.closeRequest = 1;
  g.PollInput(0);
  EXPECT_EQ(g.GameBreak, 1);
}

// A second unfocused step keeps Active at -1. Regaining focus sets it back to 1.
TEST_F(InputQueriesTest, FocusFollowsTheWindow) {
  InputNow.focused = 0;
  g.PollInput(0);
  EXPECT_EQ(g.Active, -1);
  g.PollInput(0);
  EXPECT_EQ(g.Active, -1);
  InputNow.focused = 1;
  g.PollInput(0);
  EXPECT_EQ(g.Active, 1);
}

// The raised reload entry sets LoadTo and ends the step. F1 is still handled, but F2, F4 and the
// focus change are not, so Active stays 1 while unfocused.
TEST_F(InputQueriesTest, AReloadRequestEndsTheStepEarly) {
  // A back end that can reload assets raises entry 69 during its poll.
  InputSource = [](InputSnapshot&) { ASys.ButtonState[BtnReload] = 1; };
  InputNow.focused = 0;
  Hold({GLFW_KEY_F1, GLFW_KEY_F2, GLFW_KEY_F4});
  g.PollInput(0);
  EXPECT_EQ(g.LoadTo, 1);
  EXPECT_EQ(g.DebugMode, 1); // F1 comes before the request
  EXPECT_EQ(g.ScreenshotMode, 0);
  EXPECT_EQ(g.GameBreak, 0);
  EXPECT_EQ(g.Active, 1);
}

struct PlayKeyCase {
  int t;
  std::initializer_list<float> axes;
  std::initializer_list<int> buttons;
  int want;
};

// Each case runs on pad 0 and on pad 3. Sticks count at 0.6 but not at 0.4, and only in the case's
// own direction. With MixJoy at 0, PlayKey ignores the pads entirely.
TEST_F(InputQueriesTest, PlayKeyReadsPadsWhenMixed) {
  const PlayKeyCase cases[] = {
      {0, {}, {10}, 1},
      {0, {0, -0.6f}, {}, 1},
      {0, {0, -0.4f}, {}, 0},
      {0, {0, 0.6f}, {}, 0},
      {3, {}, {13}, 1},
      {3, {-0.6f}, {}, 1},
      {5, {}, {11}, 1},
      {5, {0.6f}, {}, 1},
      {5, {-0.6f}, {}, 0},
      {8, {}, {12}, 1},
      {8, {0, 0.6f}, {}, 1},
      {10, {}, {0}, 1},
      {12, {}, {2}, 1},
      {15, {}, {5}, 1},
      {15, {}, {4}, 0},
      {98, {}, {7}, 1},
      {99, {}, {6}, 1},
      {99, {}, {7}, 0},
      {64, {}, {0, 1, 2, 3, 4, 5, 6, 7}, 0},
      {16, {}, {6}, 0},
  };
  for (const PlayKeyCase& c : cases) {
    for (int pad : {0, 3}) {
      // JoyState and every pad are cleared so that nothing from the previous case leaks into this
      // one.
      for (int i = 0; i < JoyValues; i++) ASys.JoyState[i] = 0;
      memset(InputNow.pads, 0, sizeof InputNow.pads);
      PlugReady(pad, c.axes, c.buttons);
      g.PollInput(0);
      g.MixJoy = 1;
      EXPECT_EQ(g.PlayKey(c.t), c.want) << "t " << c.t << " pad " << pad;
      EXPECT_EQ(g.PlayKeyAll(c.t), c.want);
      g.MixJoy = 0;
      EXPECT_EQ(g.PlayKey(c.t), 0);
    }
  }
}

TEST_F(InputQueriesTest, PlayKeyReadsTheKeyboardMapAndIgnoresUncountedPads) {
  Hold({GLFW_KEY_ENTER});
  // The held Enter key alone must make play keys 10 and 98 read 1, and the unidentified pad adds
  // nothing.
  Plug(1, {}, {0, 7}); // not identified: pressed on arrival
  g.PollInput(0);
  EXPECT_EQ(g.PlayKey(10), 1);
  EXPECT_EQ(g.PlayKey(98), 1);
  EXPECT_EQ(g.PlayKey(11), 0);
  EXPECT_EQ(g.PlayKey(128), 0);
  EXPECT_EQ(g.PlayKey(-1), 0);
}

// StickX sums the counting pads: 0.5 + -0.25 = 0.25. StickY gives -0.25 + 0.5 = 0.25. Pad 1 is
// only plugged in, so its 0.9 values are left out, as is everything it reports to JoyDown and
// JoyAxis.
TEST_F(InputQueriesTest, PadQueriesOnlyReadCountingPads) {
  PlugReady(0, {0.5f, -0.25f, 0.75f}, {2});
  PlugReady(2, {-0.25f, 0.5f});
  Plug(1, {0.9f, 0.9f});
  g.PollInput(0);
  EXPECT_FLOAT_EQ(g.StickX(), 0.25f);
  EXPECT_FLOAT_EQ(g.StickY(), 0.25f);
  EXPECT_EQ(g.JoyDown(2), 1);
  EXPECT_EQ(g.JoyDown(1), 0);
  EXPECT_EQ(g.JoyDown(2, 2), 0);
  EXPECT_FLOAT_EQ(g.JoyAxis(2), 0.75f);
  EXPECT_FLOAT_EQ(g.JoyAxis(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(g.JoyAxis(0, 1), 0);
  // Out-of-range pad numbers read 0, and so do button or axis number 45.
  for (int bad : {-1, 4, 100}) {
    EXPECT_EQ(g.JoyDown(2, bad), 0);
    EXPECT_EQ(g.JoyAxis(0, bad), 0);
  }
  EXPECT_EQ(g.JoyDown(-1), 0);
  EXPECT_EQ(g.JoyDown(45), 0);
  EXPECT_EQ(g.JoyAxis(45), 0);
}

TEST_F(InputQueriesTest, BindingForwards) {
  // SetKey stores the binding in row 63, the newest, so row 62 stays 0. Out-of-range key or row
  // arguments read 0.
  g.SetKey(4, 87);
  EXPECT_EQ(g.KeyValue(4, 63), 87);
  EXPECT_EQ(g.KeyValue(4, 62), 0);
  for (auto bad : {std::pair<int, int>{-1, 63}, {16, 63}, {4, 64}, {4, -1}}) {
    EXPECT_EQ(g.KeyValue(bad.first, bad.second), 0);
  }
  Hold({87});
  g.PollInput(0);
  EXPECT_FLOAT_EQ(g.Joy(4), 1);
  EXPECT_FLOAT_EQ(g.Joy(200), 0);
  EXPECT_EQ(g.GetKey(), 87);
  // After LockForGet, GetKey returns -1 even though key 87 is still held.
  g.LockForGet();
  EXPECT_EQ(g.GetKey(), -1);
  EXPECT_EQ(g.KeyName(87), "[ W ]");
  g.FlushKeys();
  EXPECT_EQ(g.KeyValue(4, 63), 0);
}

TEST_F(InputQueriesTest, PointerQueriesReadTheirRecord) {
  ASys.Touch[PtrX] = 120;
  ASys.Touch[PtrY] = 80;
  ASys.Touch[PtrDown] = 1;
  ASys.Touch[PtrDownAlt] = 1;
  ASys.Touch[PtrHeld] = 4;
  EXPECT_FLOAT_EQ(g.MouseX(), 120);
  EXPECT_FLOAT_EQ(g.TouchY(0), 80);
  EXPECT_EQ(g.MouseDown(), 1);
  EXPECT_EQ(g.TouchDown_Alt(), 1);
  EXPECT_EQ(g.MouseHeld(0), 4);
  EXPECT_EQ(g.TouchHeld(1), 0);
  // Pointer 10 and pointer -1 are outside the record, so they read 0.
  EXPECT_EQ(g.MouseDown(10), 0);
  EXPECT_EQ(g.MouseX(-1), 0);
  EXPECT_EQ(g.mdall(), 1);
  ASys.Touch[PtrDown] = 0;
  EXPECT_EQ(g.mdall(), 0);
  // mdall looks at every pointer, so the tenth pointer being down is enough.
  SetPointer(9, 5, 5, 1);
  EXPECT_EQ(g.mdall(), 1);
}

struct BoxCase {
  float px, py;
  int want;
};

TEST_F(InputQueriesTest, MouseInBoxEdges) {
  const BoxCase cases[] = {
      {100, 100, 1}, {150, 150, 1},    {150.01f, 120, 0}, {99.99f, 120, 0},
      {120, 150, 1}, {120, 150.5f, 0}, {0, 0, 0},         {-10, -10, 0},
  };
  // Box edges count on both sides: 100 and 150 are inside, while 99.99, 150.01 and 150.5 are
  // outside.
  for (const BoxCase& c : cases) {
    SetPointer(0, c.px, c.py);
    EXPECT_EQ(g.MouseIn(100, 100, 50, 50), c.want) << c.px << "," << c.py;
  }
  // A pointer at the view's corner is no pointer, even in a box around it.
  SetPointer(0, 0, 0);
  EXPECT_EQ(g.MouseIn(-10, -10, 20, 20), 0);
  EXPECT_EQ(g.MouseIn_Radius(0, 0, 5), 0);
  // Off the left edge but below the top still counts.
  SetPointer(0, -5, 10);
  // The box spans -10 to 10 in x and 0 to 20 in y. The centred box around (0, 10) covers the same
  // area.
  EXPECT_EQ(g.MouseIn(-10, 0, 20, 20), 1);
  EXPECT_EQ(g.MouseIn_Centered(0, 10, 20, 20), 1);
}

TEST_F(InputQueriesTest, FirstPointerInsideGivesItsIndexPlusOne) {
  SetPointer(0, 10, 10);
  SetPointer(1, 200, 200);
  SetPointer(2, 205, 205);
  EXPECT_EQ(g.MouseIn(190, 190, 20, 20), 2);
  EXPECT_EQ(g.MouseIn_Centered(205, 205, 2, 2), 3);
  EXPECT_EQ(g.MouseIn_Radius(203, 203, 3), 3);
  EXPECT_EQ(g.MouseIn_Radius(203, 203, 4.3f), 2);
  EXPECT_EQ(g.MouseIn_Radius(208, 208, 5), 3);
  EXPECT_EQ(g.MouseIn_Radius(208, 208, 4.2f), 0);
}

TEST_F(InputQueriesTest, ButtonDrawsItsImageAndCountsOnlyAPressInsideIt) {
  const int slot = 52;
  ASys.iFrames[slot] = 12;
  ASys.iFramesSquare[slot] = 32;
  ViewScale = 2.0f / 800;
  g.ResetDraw();
  g.SetSize(2); // a 64-unit square around (300, 200)
  g.NewUpdateList();
  struct Case {
    float px, py;
    int down, want;
  } cases[] = {{300, 200, 0, 0}, {300, 200, 1, 1}, {331, 231, 1, 1}, {333, 200, 1, 0}};
  for (const Case& c : cases) {
    SetPointer(0, c.px, c.py, c.down);
    EXPECT_EQ(g.Button(slot, 300, 200, 3), c.want) << c.px << "," << c.py << " down " << c.down;
  }
  EXPECT_EQ(ASys.DrawCount, 4) << "drawn every time";
  EXPECT_EQ(ASys.DrawList[RecFrame], 3);
  // Out-of-range slots return before drawing, which is why the draw count stays at 4.
  EXPECT_EQ(g.Button(100, 300, 200, 0), 0) << "slots past 99 are no buttons";
  EXPECT_EQ(g.Button(-1, 300, 200, 0), 0);
  EXPECT_EQ(ASys.DrawCount, 4);
  // Puts the slot's frame and the update list back, so later tests do not see this test's button.
  ASys.iFrames[slot] = -1;
  g.NewUpdateList();
}
