// Samples every input device once per update into the fixed tables of ASys.
// All device reads happen in ReadDevices; the rest works on the snapshot.
#include <GLFW/glfw3.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Backend.h"

int Wireframe = 0;
InputSnapshot InputNow;
void (*InputSource)(InputSnapshot& snap) = ReadDevices;

// The hard-wired keyboard map: a ButtonState slot and the keys that set it, in
// the order the poll asks for them. F11 re-creates the window, so every key
// after it in a poll that flips reads as up.
struct FixedKey {
  int slot;
  int keys[5]; // 0 ends the list
};
static const FixedKey FixedKeys[] = {
    {BtnEscape, {GLFW_KEY_ESCAPE}},
    {BtnEnter, {GLFW_KEY_ENTER}},
    {BtnQuit, {GLFW_KEY_F4}},
    {BtnLeft, {GLFW_KEY_LEFT, GLFW_KEY_A, GLFW_KEY_KP_4}},
    {BtnRight, {GLFW_KEY_RIGHT, GLFW_KEY_D, GLFW_KEY_KP_6}},
    {BtnUp, {GLFW_KEY_UP, GLFW_KEY_W, GLFW_KEY_KP_8}},
    {BtnDown, {GLFW_KEY_DOWN, GLFW_KEY_S, GLFW_KEY_KP_5, GLFW_KEY_KP_2}},
    {BtnAction, {GLFW_KEY_Z, GLFW_KEY_J, GLFW_KEY_SPACE, GLFW_KEY_ENTER, GLFW_KEY_KP_7}},
    {BtnAction + 1,
     {GLFW_KEY_X, GLFW_KEY_K, GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_CONTROL, GLFW_KEY_KP_9}},
    {BtnAction + 2, {GLFW_KEY_C, GLFW_KEY_L, GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT}},
    {BtnAction + 3, {GLFW_KEY_V, GLFW_KEY_I, GLFW_KEY_LEFT_ALT, GLFW_KEY_RIGHT_ALT}},
    {BtnAction + 4, {GLFW_KEY_B, GLFW_KEY_U}},
    {BtnActionLast, {GLFW_KEY_N, GLFW_KEY_O}},
    {BtnScreenshot, {GLFW_KEY_F10}},
    {BtnFullscreen, {GLFW_KEY_F11}},
    {BtnWireframe, {GLFW_KEY_F9}},
    {BtnDebug, {GLFW_KEY_F1}},
    {BtnShotMode, {GLFW_KEY_F2}},
};

// Window-shape presets for Q with the digits 1 to 7: width over height.
static const double PresetShapes[7] = {1.3333, 1.77777, 0.75, 1.775, 0.5633, 2.16, 0.4618};

void VARNSys::FlushKeys() {
  for (int i = 0; i < ButtonStates - 1; i++) ButtonState[i] = 0;
}

void VARNSys::BumpCursorSys() {
  if (window) glfwSetCursorPos(window, CanvasWidth + 16, CanvasHeight / 2);
}

int VARNSys::IsBut(int i) { return i >= 0 && i < ButtonStates ? ButtonState[i] : 0; }

float VARNSys::vKey(int i, int set) { return vKey(i + VirtualKeyCount * set); }

float VARNSys::vKey(int i) { return i >= 0 && i < KeyvValues ? Keyv[i] : 0; }

bool VARNSys::PadReady(int pad) const {
  if (pad < 0 || pad >= PadCount) return false;
  const float* block = JoyState + PadBlock * pad;
  return block[PadIdentified] == 1 && block[PadPresent] == 1;
}

// Pads GLFW knows as gamepads come in one layout whatever the device: buttons
// A, B, X, Y, LB, RB, Back, Start, thumbs, then the d-pad up, right, down, left;
// axes left stick, right stick, then the triggers.
static const int GamepadButtons[] = {
    GLFW_GAMEPAD_BUTTON_A,           GLFW_GAMEPAD_BUTTON_B,
    GLFW_GAMEPAD_BUTTON_X,           GLFW_GAMEPAD_BUTTON_Y,
    GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER,
    GLFW_GAMEPAD_BUTTON_BACK,        GLFW_GAMEPAD_BUTTON_START,
    GLFW_GAMEPAD_BUTTON_LEFT_THUMB,  GLFW_GAMEPAD_BUTTON_RIGHT_THUMB,
    GLFW_GAMEPAD_BUTTON_DPAD_UP,     GLFW_GAMEPAD_BUTTON_DPAD_RIGHT,
    GLFW_GAMEPAD_BUTTON_DPAD_DOWN,   GLFW_GAMEPAD_BUTTON_DPAD_LEFT,
};

void ReadGamepad(const GLFWgamepadstate& state, PadSnapshot& pad) {
  pad.buttonCount = sizeof GamepadButtons / sizeof GamepadButtons[0];
  for (int i = 0; i < pad.buttonCount; i++) pad.buttons[i] = state.buttons[GamepadButtons[i]];
  pad.axisCount = GLFW_GAMEPAD_AXIS_LAST + 1;
  for (int i = 0; i < pad.axisCount; i++) pad.axes[i] = state.axes[i];
}

static void ReadRawPad(int jid, PadSnapshot& pad) {
  int n = 0;
  const float* axes = glfwGetJoystickAxes(jid, &n);
  pad.axisCount = axes ? std::min(n, PadInputs) : 0;
  for (int i = 0; i < pad.axisCount; i++) pad.axes[i] = axes[i];
  const unsigned char* buttons = glfwGetJoystickButtons(jid, &n);
  pad.buttonCount = buttons ? std::min(n, PadInputs) : 0;
  for (int i = 0; i < pad.buttonCount; i++) pad.buttons[i] = buttons[i];
}

static void ReadPad(int jid, PadSnapshot& pad) {
  pad.present = glfwJoystickPresent(jid) ? 1 : 0;
  if (!pad.present) return;
  const char* name = glfwGetJoystickName(jid);
  snprintf(pad.name, sizeof pad.name, "%s", name ? name : "");
  GLFWgamepadstate state;
  if (glfwJoystickIsGamepad(jid) && glfwGetGamepadState(jid, &state)) {
    ReadGamepad(state, pad);
  } else {
    ReadRawPad(jid, pad);
  }
}

static void ReadWindow(InputSnapshot& snap) {
  for (int k = KeyCodeFirst; k <= KeyCodeLast; k++)
    snap.keys[k] = glfwGetKey(window, k) == GLFW_PRESS;
  for (int b = 0; b < 2; b++) snap.mouse[b] = glfwGetMouseButton(window, b) == GLFW_PRESS;
  glfwGetCursorPos(window, &snap.cursorX, &snap.cursorY);
  snap.closeRequest = glfwWindowShouldClose(window) ? 1 : 0;
  snap.focused = glfwGetWindowAttrib(window, GLFW_FOCUSED) ? 1 : 0;
}

void ReadDevices(InputSnapshot& snap) {
  memset(snap.keys, 0, sizeof snap.keys);
  snap.mouse[0] = snap.mouse[1] = 0;
  snap.closeRequest = 0;
  snap.focused = 0;
  if (window) ReadWindow(snap);
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  snap.monitorW = mode ? mode->width : 0;
  snap.monitorH = mode ? mode->height : 0;
  for (int p = 0; p < PadCount; p++) ReadPad(p, snap.pads[p]);
}

static bool KeyDown(const InputSnapshot& snap, int key) {
  return key >= KeyCodeFirst && key <= KeyCodeLast && snap.keys[key];
}

// A window made anew reports every key up until the next event pump.
static void ForgetKeys(InputSnapshot& snap) { memset(snap.keys, 0, sizeof snap.keys); }

// Pointer record 0 follows the mouse, in virtual-screen units.
static void ApplyMouse(const InputSnapshot& snap) {
  float* t = ASys.Touch;
  t[PtrDown] = static_cast<float>(snap.mouse[0]);
  t[PtrDownAlt] = static_cast<float>(snap.mouse[1]);
  t[PtrLastX] = t[PtrX];
  t[PtrLastY] = t[PtrY];
  t[PtrHeld] += 1;
  if (t[PtrDown] == 0) {
    t[PtrHeld] = 0;
    t[PtrLastX] = -100;
    t[PtrLastY] = -100;
  }
  // No framebuffer (minimised): keep the last position.
  if (ASys.CanvasWidth > 0) {
    float s = ASys.VirtualWidth / ASys.CanvasWidth;
    t[PtrX] =
        static_cast<float>(snap.cursorX - ASys.CanvasWidth / 2) * OverscanScaleX * s + ASys.offx;
    t[PtrY] =
        static_cast<float>(snap.cursorY - ASys.CanvasHeight / 2) * OverscanScaleY * s + ASys.offy;
  }
  t[PtrMoveX] = t[PtrX] - t[PtrLastX];
  t[PtrMoveY] = t[PtrY] - t[PtrLastY];
  if (t[PtrLastX] < 0) t[PtrMoveX] = t[PtrMoveY] = 0;
}

static WindowRequest ApplyFixedKeys(InputSnapshot& snap) {
  WindowRequest req{WindowRequest::None, 0, 0};
  if (snap.closeRequest) ASys.ButtonState[BtnQuit] = 1;
  for (const FixedKey& f : FixedKeys) {
    for (int i = 0; i < 5 && f.keys[i]; i++) {
      if (KeyDown(snap, f.keys[i])) ASys.ButtonState[f.slot] = 1;
    }
    if (f.slot == BtnFullscreen && ASys.ButtonState[BtnFullscreen]) {
      req.kind = WindowRequest::Flip;
      ForgetKeys(snap);
    }
  }
  Wireframe = ASys.ButtonState[BtnWireframe];
  return req;
}

// Q with a digit picks a window shape that fits the monitor's height.
static WindowRequest ApplyPresets(InputSnapshot& snap) {
  WindowRequest req{WindowRequest::None, 0, 0};
  if (snap.monitorW <= 0 || !KeyDown(snap, GLFW_KEY_Q)) return req;
  int h = snap.monitorH - 128;
  for (int d = 1; d <= 7; d++) {
    if (!KeyDown(snap, GLFW_KEY_0 + d)) continue;
    double f = PresetShapes[d - 1];
    if (d == 6 && h * f > snap.monitorW) h -= 64;
    int w = static_cast<int>(h * f);
    if (w < 1 || h < 1) continue;
    req = {WindowRequest::Resize, w, h};
    ForgetKeys(snap);
  }
  return req;
}

// A pad counts once it has been seen at rest; until then it shows nothing.
static void ApplyPad(const PadSnapshot& pad, float* block, int invert) {
  block[PadPresent] = 0;
  if (!pad.present) return;
  block[PadPresent] = 1;
  bool rest = true;
  int axes = std::min(pad.axisCount, PadInputs);
  for (int i = 0; i < axes; i++) {
    block[PadAxisBase + i] = pad.axes[i];
    if (i <= 3 && (pad.axes[i] > 0.3f || pad.axes[i] < -0.3f)) rest = false;
  }
  if (invert == 1) {
    block[PadAxisBase + 1] = -block[PadAxisBase + 1];
    block[PadAxisBase + 3] = -block[PadAxisBase + 3];
  }
  int buttons = std::min(pad.buttonCount, PadInputs);
  for (int i = 0; i < buttons; i++) {
    block[i] = pad.buttons[i];
    if (pad.buttons[i] > 0.3f) rest = false;
  }
  if (rest && block[PadIdentified] == 0) {
    printf("\n\n--=--\nController ID '%s'\n--=--\n\n", pad.name);
  }
  if (rest) block[PadIdentified] = 1;
  if (block[PadIdentified] != 0) return;
  for (int i = 0; i < axes; i++) block[PadAxisBase + i] = 0;
  for (int i = 0; i < buttons; i++) block[i] = 0;
}

WindowRequest ApplyInput(InputSnapshot& snap, int invert) {
  ApplyMouse(snap);
  WindowRequest req = ApplyFixedKeys(snap);
  ASys.ButtonState[BtnFocus] -= 1;
  if (snap.focused) ASys.ButtonState[BtnFocus] = 1;
  if (req.kind == WindowRequest::None) req = ApplyPresets(snap);
  for (int p = 0; p < PadCount; p++) {
    ApplyPad(snap.pads[p], ASys.JoyState + PadBlock * p, invert);
  }
  ASys.PollRedef();
  return req;
}

void VARNSys::PollInputB(int invert) {
  FlushKeys();
  InputSource(InputNow);
  WindowRequest req = ApplyInput(InputNow, invert);
  if (req.kind == WindowRequest::Flip) FlipFull();
  if (req.kind == WindowRequest::Resize) {
    isFullscreen = 0;
    SetScreen(req.w, req.h);
  }
  // Without a window no key or close request can come: the game is asked to close.
  if (WindowLost()) ButtonState[BtnQuit] = 1;
}
