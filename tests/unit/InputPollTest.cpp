// The back end's poll: fixed button map, pointer record, focus, window presets
// and pads, all driven from a fake device snapshot.
#include <GLFW/glfw3.h>
#include <csignal>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "Backend.h"
#include "SoundFixtures.h"
#include "XvfbServer.h"

using InputPollTest = InputFixture;

// One key and the set of button-map entries it should raise; an empty set means the key raises
// nothing.
struct FixedCase {
  int key;
  std::set<int> slots;
};

// Each key in the table must raise only its own entries. Enter raises two, and P, keypad Enter and
// F3 raise none.
TEST_F(InputPollTest, EachKeySetsExactlyItsFixedButtons) {
  const std::vector<FixedCase> cases = {
      {GLFW_KEY_UP, {BtnUp}},
      {GLFW_KEY_W, {BtnUp}},
      {GLFW_KEY_KP_8, {BtnUp}},
      {GLFW_KEY_LEFT, {BtnLeft}},
      {GLFW_KEY_A, {BtnLeft}},
      {GLFW_KEY_KP_4, {BtnLeft}},
      {GLFW_KEY_RIGHT, {BtnRight}},
      {GLFW_KEY_D, {BtnRight}},
      {GLFW_KEY_KP_6, {BtnRight}},
      {GLFW_KEY_DOWN, {BtnDown}},
      {GLFW_KEY_S, {BtnDown}},
      {GLFW_KEY_KP_5, {BtnDown}},
      {GLFW_KEY_KP_2, {BtnDown}},
      {GLFW_KEY_Z, {BtnAction}},
      {GLFW_KEY_J, {BtnAction}},
      {GLFW_KEY_SPACE, {BtnAction}},
      {GLFW_KEY_KP_7, {BtnAction}},
      {GLFW_KEY_ENTER, {BtnAction, BtnEnter}},
      {GLFW_KEY_X, {BtnAction + 1}},
      {GLFW_KEY_K, {BtnAction + 1}},
      {GLFW_KEY_LEFT_CONTROL, {BtnAction + 1}},
      {GLFW_KEY_RIGHT_CONTROL, {BtnAction + 1}},
      {GLFW_KEY_KP_9, {BtnAction + 1}},
      {GLFW_KEY_C, {BtnAction + 2}},
      {GLFW_KEY_L, {BtnAction + 2}},
      {GLFW_KEY_LEFT_SHIFT, {BtnAction + 2}},
      {GLFW_KEY_RIGHT_SHIFT, {BtnAction + 2}},
      {GLFW_KEY_V, {BtnAction + 3}},
      {GLFW_KEY_I, {BtnAction + 3}},
      {GLFW_KEY_LEFT_ALT, {BtnAction + 3}},
      {GLFW_KEY_RIGHT_ALT, {BtnAction + 3}},
      {GLFW_KEY_B, {BtnAction + 4}},
      {GLFW_KEY_U, {BtnAction + 4}},
      {GLFW_KEY_N, {BtnActionLast}},
      {GLFW_KEY_O, {BtnActionLast}},
      {GLFW_KEY_F2, {BtnShotMode}},
      {GLFW_KEY_F10, {BtnScreenshot}},
      {GLFW_KEY_F9, {BtnWireframe}},
      {GLFW_KEY_F1, {BtnDebug}},
      {GLFW_KEY_ESCAPE, {BtnEscape}},
      {GLFW_KEY_F4, {BtnQuit}},
      {GLFW_KEY_P, {}},
      {GLFW_KEY_KP_ENTER, {}},
      {GLFW_KEY_F3, {}},
  };
  for (const FixedCase& c : cases) {
    // Release every key before each case so that only this case's key is down when the poll runs.
    ReleaseAll();
    Hold({c.key});
    Poll();
    // Stops one short of the end, because the next test shows that the poll leaves the last entry
    // as it was.
    for (int i = 0; i < ButtonStates - 1; i++) {
      // Entry 63 is the one unpressed entry expected at -1 instead of 0 with the fixture's
      // snapshot.
      int want = c.slots.count(i) ? 1 : (i == 63 ? -1 : 0);
      EXPECT_EQ(ASys.ButtonState[i], want) << "key " << c.key << " slot " << i;
    }
  }
}

TEST_F(InputPollTest, EveryPollStartsFromAnEmptyMapButLeavesTheLastEntry) {
  // The last entry is set to 5 before any poll. It still reads 5 after two polls, which shows that
  // the poll's clearing skips it.
  ASys.ButtonState[ButtonStates - 1] = 5;
  Hold({GLFW_KEY_Z});
  Poll();
  ReleaseAll();
  Poll();
  EXPECT_EQ(ASys.ButtonState[BtnAction], 0);
  EXPECT_EQ(ASys.ButtonState[ButtonStates - 1], 5);
}

// The snapshot's close request alone sets the quit entry, with no key held.
TEST_F(InputPollTest, CloseRequestAsksToQuit) {
  InputNow.closeRequest = 1;
  Poll();
  EXPECT_EQ(ASys.ButtonState[BtnQuit], 1);
}

// Wireframe follows F9 on each poll: 1 while it is held and back to 0 once it is released, so it
// does not toggle.
TEST_F(InputPollTest, WireFrameOnlyWhileF9IsHeld) {
  Hold({GLFW_KEY_F9});
  Poll();
  EXPECT_EQ(Wireframe, 1);
  ReleaseAll();
  Poll();
  EXPECT_EQ(Wireframe, 0);
}

TEST_F(InputPollTest, FocusIsOneWithFocusAndMinusOneWithout) {
  // Repeated and alternating values show that the focus entry is set fresh on every poll rather
  // than only on a change.
  for (int focused : {0, 0, 1, 1, 0}) {
    InputNow.focused = focused;
    Poll();
    EXPECT_EQ(ASys.ButtonState[BtnFocus], focused ? 1 : -1);
  }
}

TEST_F(InputPollTest, F11AsksForOneFullScreenFlipAndNothingElse) {
  // Q with 1 would pick a window shape and F1 would set the debug entry. With F11 also down, only
  // the flip request is expected.
  Hold({GLFW_KEY_F11, GLFW_KEY_F1, GLFW_KEY_Q, GLFW_KEY_1});
  InputNow.monitorW = 1920;
  InputNow.monitorH = 1080;
  // ApplyInput is called directly, after FlushKeys, so that the WindowRequest it returns can be
  // checked.
  ASys.FlushKeys();
  WindowRequest req = ApplyInput(InputNow, 0);
  EXPECT_EQ(req.kind, WindowRequest::Flip);
  EXPECT_EQ(ASys.ButtonState[BtnFullscreen], 1);
  // The new window reports every key up, so nothing after F11 in this poll acts.
  EXPECT_EQ(ASys.ButtonState[BtnDebug], 0);
}

struct PresetCase {
  int digit, w, h;
};

TEST_F(InputPollTest, QWithADigitPicksAWindowShape) {
  // Each digit gives its own width. All but 6 share the height 952, which is the 1080-pixel
  // monitor height less 128, matching the device test's formula.
  const PresetCase cases[] = {{1, 1269, 952}, {2, 1692, 952}, {3, 714, 952}, {4, 1689, 952},
                              {5, 536, 952},  {6, 1918, 888}, {7, 439, 952}};
  for (const PresetCase& c : cases) {
    InputNow.monitorW = 1920;
    InputNow.monitorH = 1080;
    ReleaseAll();
    // GLFW_KEY_0 + digit gives the key for that digit, since GLFW number-key codes run in order.
    Hold({GLFW_KEY_Q, GLFW_KEY_0 + c.digit});
    ASys.FlushKeys();
    WindowRequest req = ApplyInput(InputNow, 0);
    EXPECT_EQ(req.kind, WindowRequest::Resize) << c.digit;
    EXPECT_EQ(req.w, c.w) << c.digit;
    EXPECT_EQ(req.h, c.h) << c.digit;
  }
}

TEST_F(InputPollTest, PresetsNeedQAndADigitAndAMonitor) {
  struct {
    std::initializer_list<int> keys;
    int monitorW;
  } cases[] = {{{GLFW_KEY_Q}, 1920}, {{GLFW_KEY_3}, 1920}, {{GLFW_KEY_Q, GLFW_KEY_3}, 0}};
  for (const auto& c : cases) {
    ReleaseAll();
    Hold(c.keys);
    InputNow.monitorW = c.monitorW;
    // A zero width is paired with a zero height so that the monitor reads as absent on both axes.
    InputNow.monitorH = c.monitorW ? 1080 : 0;
    ASys.FlushKeys();
    EXPECT_EQ(ApplyInput(InputNow, 0).kind, WindowRequest::None);
  }
}

TEST_F(InputPollTest, OnlyOneWindowShapePerPoll) {
  InputNow.monitorW = 1920;
  InputNow.monitorH = 1080;
  // With two digits held, the request carries the shape for 2 (1692 wide), not the one for 7.
  Hold({GLFW_KEY_Q, GLFW_KEY_2, GLFW_KEY_7});
  ASys.FlushKeys();
  WindowRequest req = ApplyInput(InputNow, 0);
  EXPECT_EQ(req.kind, WindowRequest::Resize);
  EXPECT_EQ(req.w, 1692);
}

TEST_F(InputPollTest, MouseRecordWhileUpAndWhileHeld) {
  // These are the first pointer's fields: 1 and 2 hold the position, 3 and 4 read -100 while no
  // button is down, 5 and 6 are the two button flags, 7 is a held count and 8 and 9 are the
  // movement since the last poll.
  const float* t = ASys.Touch;
  InputNow.cursorX = 500;
  InputNow.cursorY = 200;
  Poll();
  EXPECT_FLOAT_EQ(t[1], 500);
  EXPECT_FLOAT_EQ(t[2], 200);
  EXPECT_EQ(t[5], 0);
  EXPECT_EQ(t[7], 0);
  EXPECT_EQ(t[3], -100);
  EXPECT_EQ(t[4], -100);
  EXPECT_EQ(t[8], 0);
  EXPECT_EQ(t[9], 0);
  // Both buttons are held from here on, and each poll moves the cursor by +10 in x and -5 in y.
  InputNow.mouse[0] = 1;
  InputNow.mouse[1] = 1;
  // On poll n the held count reads n, and the movement fields read 10 and -5 every time because
  // each step is the same size.
  for (int n = 1; n <= 3; n++) {
    InputNow.cursorX = 500 + 10 * n;
    InputNow.cursorY = 200 - 5 * n;
    Poll();
    EXPECT_EQ(t[5], 1);
    EXPECT_EQ(t[6], 1);
    EXPECT_EQ(t[7], n);
    EXPECT_FLOAT_EQ(t[8], 10);
    EXPECT_FLOAT_EQ(t[9], -5);
  }
  // Releasing the first button resets the held count to 0 and field 3 back to -100, even though
  // the second button is still down.
  InputNow.mouse[0] = 0;
  Poll();
  EXPECT_EQ(t[7], 0);
  EXPECT_EQ(t[3], -100);
}

// With a 1600 by 1200 canvas, the cursor at the centre lands at the view offsets. At the top right
// corner, x is 800 pixels from the centre, times 1.25 overscan, times 0.5 units per pixel, plus
// 400, which gives 900. y is -600 times 0.5 plus 300, which gives 0.
TEST_F(InputPollTest, CursorMapsIntoVirtualUnits) {
  ASys.CanvasWidth = 1600;
  ASys.CanvasHeight = 1200;
  InputNow.cursorX = 800;
  InputNow.cursorY = 600;
  Poll();
  EXPECT_FLOAT_EQ(ASys.Touch[PtrX], ASys.offx);
  EXPECT_FLOAT_EQ(ASys.Touch[PtrY], ASys.offy);
  // Half a pixel per unit on both axes, stretched by the overscan.
  OverscanScaleX = 1.25f;
  InputNow.cursorX = 1600;
  InputNow.cursorY = 0;
  Poll();
  EXPECT_FLOAT_EQ(ASys.Touch[PtrX], 800 * 1.25f * 0.5f + 400);
  EXPECT_FLOAT_EQ(ASys.Touch[PtrY], -600 * 0.5f + 300);
}

TEST_F(InputPollTest, NoFramebufferKeepsTheLastPosition) {
  InputNow.cursorX = 100;
  InputNow.cursorY = 50;
  Poll();
  // A zero-sized canvas would make the pixel-to-unit scale undefined, so the poll keeps the
  // earlier position (100, 50) and ignores the cursor's move to 700.
  ASys.CanvasWidth = 0;
  ASys.CanvasHeight = 0;
  InputNow.cursorX = 700;
  Poll();
  EXPECT_FLOAT_EQ(ASys.Touch[PtrX], 100);
  EXPECT_FLOAT_EQ(ASys.Touch[PtrY], 50);
}

// A pad that arrives with a stick pushed stays present but unidentified. It prints nothing and
// feeds neither its axis slot nor Keyv. It is identified only once it is seen at rest.
TEST_F(InputPollTest, PadHeldOffCentreCountsOnlyAfterItRests) {
  testing::internal::CaptureStdout();
  Plug(1, {0.8f, 0, 0, 0});
  Poll();
  Poll();
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Pad(1, PadPresent), 1);
  EXPECT_EQ(Pad(1, PadIdentified), 0);
  EXPECT_EQ(Pad(1, PadAxisBase), 0);
  EXPECT_EQ(ASys.Keyv[1], 0);

  testing::internal::CaptureStdout();
  // Plugged in with nothing pushed, so this poll identifies the pad and prints the banner once.
  // The push that follows then counts.
  Plug(1);
  Poll();
  Plug(1, {0.8f, 0, 0, 0});
  Poll();
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n\n--=--\nController ID 'Pad 1'\n--=--\n\n");
  EXPECT_FLOAT_EQ(Pad(1, PadAxisBase), 0.8f);
  EXPECT_FLOAT_EQ(ASys.Keyv[1], 0.8f);
}

TEST_F(InputPollTest, PadWithAButtonDownIsNotIdentified) {
  // Button 3 is down when the pad arrives, so the pad is not identified and its button slot reads
  // 0.
  Plug(0, {}, {3});
  Poll();
  EXPECT_EQ(Pad(0, PadIdentified), 0);
  EXPECT_EQ(Pad(0, 3), 0);
}

TEST_F(InputPollTest, TriggersAtRestDoNotStopIdentification) {
  // Axes past the first four (triggers rest at -1) are not part of the rest test.
  Plug(2, {0, 0, 0, 0, -1, -1});
  Poll();
  EXPECT_EQ(Pad(2, PadIdentified), 1);
  EXPECT_EQ(Pad(2, PadAxisBase + 4), -1);
}

TEST_F(InputPollTest, InvertFlipsBothVerticalAxesAfterTheRestTest) {
  // Values up to 0.2 in size still pass the rest test, so the pad is identified on this poll.
  Plug(0, {0.1f, 0.2f, -0.1f, -0.2f});
  // Poll(1) inverts the vertical axes 1 and 3 and leaves 0 and 2 as they are.
  Poll(1);
  EXPECT_EQ(Pad(0, PadIdentified), 1);
  EXPECT_FLOAT_EQ(Pad(0, PadAxisBase + 0), 0.1f);
  EXPECT_FLOAT_EQ(Pad(0, PadAxisBase + 1), -0.2f);
  EXPECT_FLOAT_EQ(Pad(0, PadAxisBase + 2), -0.1f);
  EXPECT_FLOAT_EQ(Pad(0, PadAxisBase + 3), 0.2f);
}

TEST_F(InputPollTest, UnpluggedPadKeepsItsIdentityButStopsCounting) {
  // Button 0 is held on a pad that is already identified, so the pad counts from the first poll.
  PlugReady(3, {}, {0});
  Poll();
  EXPECT_TRUE(ASys.PadReady(3));
  // Unplugging clears the present flag only. The identified flag stays at 1, but PadReady needs
  // both and turns false.
  InputNow.pads[3].present = 0;
  Poll();
  EXPECT_EQ(Pad(3, PadPresent), 0);
  EXPECT_EQ(Pad(3, PadIdentified), 1);
  EXPECT_FALSE(ASys.PadReady(3));
}

// ReadGamepad places GLFW's fourteen standard buttons in the pad's button slots in the order of
// this table. It always reports 14 buttons and 6 axes, ignores Guide, and copies the axes at their
// GLFW indices.
TEST_F(InputPollTest, GamepadButtonsAndAxesComeInOneLayout) {
  const int glfwButton[14] = {GLFW_GAMEPAD_BUTTON_A,           GLFW_GAMEPAD_BUTTON_B,
                              GLFW_GAMEPAD_BUTTON_X,           GLFW_GAMEPAD_BUTTON_Y,
                              GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER,
                              GLFW_GAMEPAD_BUTTON_BACK,        GLFW_GAMEPAD_BUTTON_START,
                              GLFW_GAMEPAD_BUTTON_LEFT_THUMB,  GLFW_GAMEPAD_BUTTON_RIGHT_THUMB,
                              GLFW_GAMEPAD_BUTTON_DPAD_UP,     GLFW_GAMEPAD_BUTTON_DPAD_RIGHT,
                              GLFW_GAMEPAD_BUTTON_DPAD_DOWN,   GLFW_GAMEPAD_BUTTON_DPAD_LEFT};
  for (int i = 0; i < 14; i++) {
    GLFWgamepadstate state{};
    // One button per pass, so any slot other than i reading 1 would reveal a crossed mapping.
    state.buttons[glfwButton[i]] = GLFW_PRESS;
    PadSnapshot pad{};
    ReadGamepad(state, pad);
    EXPECT_EQ(pad.buttonCount, 14);
    for (int b = 0; b < 14; b++) EXPECT_EQ(pad.buttons[b], b == i ? 1 : 0) << i;
  }
  GLFWgamepadstate state{};
  // Only Guide is pressed here, and all 14 slots must still read 0.
  state.buttons[GLFW_GAMEPAD_BUTTON_GUIDE] = GLFW_PRESS;
  const float axes[6] = {0.1f, 0.2f, 0.3f, 0.4f, -1, 0.5f};
  for (int a = 0; a < 6; a++) state.axes[a] = axes[a];
  PadSnapshot pad{};
  ReadGamepad(state, pad);
  for (int b = 0; b < 14; b++) EXPECT_EQ(pad.buttons[b], 0);
  ASSERT_EQ(pad.axisCount, 6);
  EXPECT_FLOAT_EQ(pad.axes[GLFW_GAMEPAD_AXIS_LEFT_X], 0.1f);
  EXPECT_FLOAT_EQ(pad.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y], 0.4f);
  EXPECT_FLOAT_EQ(pad.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER], -1);
}

// vKey's second argument moves the index by 16 per step, so vKey(3, 1) reads Keyv[19]. Indices
// outside a table, such as IsBut(128), IsBut(-1) and vKey(0, 8), read 0 instead of indexing past
// the end.
TEST_F(InputPollTest, AccessorsReadInsideTheirTablesOnly) {
  ASys.ButtonState[BtnAction] = 1;
  ASys.Keyv[3] = 0.5f;
  ASys.Keyv[19] = 0.25f;
  EXPECT_EQ(ASys.IsBut(10), 1);
  EXPECT_EQ(ASys.IsBut(128), 0);
  EXPECT_EQ(ASys.IsBut(-1), 0);
  EXPECT_FLOAT_EQ(ASys.vKey(3), 0.5f);
  EXPECT_FLOAT_EQ(ASys.vKey(3, 1), 0.25f);
  EXPECT_EQ(ASys.vKey(0, 8), 0);
}

// The device side for real: a window on a private Xvfb, keys and buttons
// pressed with xdotool, read back through ReadDevices and the poll.
class DeviceInputTest : public InputFixture {
protected:
  // Runs once for the suite. If Xvfb does not start, no window is made, and SetUp then skips every
  // test.
  static void SetUpTestSuite() {
    if (!server.Start()) return;
    // OpenAL reads its configuration once a process: the one the sound tests use.
    UseWaveWriter();
    ASys.SysInit("Brimble input test");
  }
  // Close is called only when SysInit produced a window, and the server is stopped in either case.
  static void TearDownTestSuite() {
    if (window) ASys.Close();
    server.Stop();
  }
  void SetUp() override {
    // A server with no process means Xvfb could not be launched. This is a skip, not a failure.
    if (server.pid <= 0) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_NE(window, nullptr);
    InputFixture::SetUp();
    // Assigned after the fixture's SetUp, so that Poll in these tests reads the Xvfb window's
    // devices.
    InputSource = ReadDevices;
    // Each test focuses the window again, because xdotool input goes to the focused window and the
    // focus flag is checked.
    Xdo("search --name 'Brimble input test' windowfocus");
  }
  static void Xdo(const std::string& args) {
    // A failed ASSERT here returns only from Xdo, not from the calling test, which then goes on
    // and fails at its own checks.
    ASSERT_EQ(system(("xdotool " + args + " >/dev/null 2>&1").c_str()), 0) << args;
  }
  // Pumps window events until the snapshot shows what is expected, or 2 s pass.
  template <class Pred> static bool PumpUntil(Pred done) {
    // 200 tries of 10 ms each give the two-second limit. Events are pumped before each read, so
    // the snapshot can change.
    for (int i = 0; i < 200; i++) {
      glfwPollEvents();
      ReadDevices(InputNow);
      if (done()) return true;
      usleep(10000);
    }
    return false;
  }
  static XvfbServer server;
};
// This is the single static server shared by every test in the suite.
XvfbServer DeviceInputTest::server;

TEST_F(DeviceInputTest, KeysAndTheMouseReachTheSnapshot) {
  EXPECT_TRUE(PumpUntil([] { return InputNow.focused == 1; }));
  Xdo("keydown z");
  EXPECT_TRUE(PumpUntil([] { return InputNow.keys[GLFW_KEY_Z] == 1; }));
  Xdo("keyup z");
  EXPECT_TRUE(PumpUntil([] { return InputNow.keys[GLFW_KEY_Z] == 0; }));
  // %1 refers to the window found by the search, so the move is relative to its client area and
  // the cursor reads (120, 80).
  Xdo("search --name 'Brimble input test' mousemove --window %1 120 80");
  Xdo("mousedown 1");
  EXPECT_TRUE(PumpUntil([] { return InputNow.mouse[0] == 1; }));
  EXPECT_EQ(InputNow.cursorX, 120);
  EXPECT_EQ(InputNow.cursorY, 80);
  Xdo("mouseup 1");
  EXPECT_TRUE(PumpUntil([] { return InputNow.mouse[0] == 0; }));
  // The monitor size comes from the Xvfb screen the window sits on.
  EXPECT_EQ(InputNow.monitorW, 1280);
  EXPECT_EQ(InputNow.monitorH, 1024);
}

// Down and up both land before the poll reads the devices.
TEST_F(DeviceInputTest, ATapBetweenTwoPollsStillCounts) {
  EXPECT_TRUE(PumpUntil([] { return InputNow.focused == 1; }));
  Xdo("search --name 'Brimble input test' mousemove --window %1 120 80");
  Xdo("keydown z keyup z click 1");
  // Waits for the X server to deliver the whole tap, then pumps events only once, so both the down
  // and the up arrive before the read.
  usleep(200000);
  glfwPollEvents();
  ReadDevices(InputNow);
  EXPECT_EQ(InputNow.keys[GLFW_KEY_Z], 1);
  EXPECT_EQ(InputNow.mouse[0], 1);
  // Counted once: the next read sees the key up.
  ReadDevices(InputNow);
  EXPECT_EQ(InputNow.keys[GLFW_KEY_Z], 0);
  EXPECT_EQ(InputNow.mouse[0], 0);
}

TEST_F(DeviceInputTest, ABoundKeyAndTheFixedKeysActThroughThePoll) {
  // Binds virtual key 10 to M, so holding M must drive Keyv[10] through the same poll that handles
  // the fixed F4.
  ASys.DefineKey(10, GLFW_KEY_M);
  Xdo("keydown m keydown F4");
  EXPECT_TRUE(PumpUntil([] { return InputNow.keys[GLFW_KEY_F4] && InputNow.keys[GLFW_KEY_M]; }));
  Poll();
  EXPECT_EQ(ASys.Keyv[10], 1);
  EXPECT_EQ(ASys.ButtonState[BtnQuit], 1);
  EXPECT_EQ(ASys.ButtonState[BtnFocus], 1);
  // Keys are released and the release is waited for, so that the next test does not start with
  // keys still held on the X server.
  Xdo("keyup m keyup F4");
  EXPECT_TRUE(PumpUntil([] { return !InputNow.keys[GLFW_KEY_F4] && !InputNow.keys[GLFW_KEY_M]; }));
}

TEST_F(DeviceInputTest, QWithOneReshapesTheWindow) {
  Xdo("keydown q keydown 1");
  EXPECT_TRUE(PumpUntil([] { return InputNow.keys[GLFW_KEY_Q] && InputNow.keys[GLFW_KEY_1]; }));
  Poll();
  int w = 0, h = 0;
  ASSERT_NE(window, nullptr);
  glfwGetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 1194); // (1024 - 128) x 1.3333
  EXPECT_EQ(h, 896);
  // Releases Q and 1 so that later tests do not start with keys still held.
  Xdo("keyup q keyup 1");
}
