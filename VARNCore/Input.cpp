// The per-update input step and every input query the game makes. The queries
// read the back end's tables as the last poll left them; an index outside a
// table reads as nothing.
#include "VARNCore.h"
#include "VARNSys.h"

static int UpdateCountLive = 0;

// Flips a flag once per press, however long the key is held.
static void ToggleOnPress(int down, int& latch, int& flag) {
  if (down == 0) latch = 0;
  if (down == 1 && latch == 0) {
    latch = 1;
    flag = 1 - flag;
  }
}

void VARNCore::PollInput(int invert) {
  CountRate(UpdateSec, UpdateCount, UpdateCountLive);
  ASys.PollInputB(invert);
  ToggleOnPress(ASys.ButtonState[BtnDebug], DebugToggle, DebugMode);
  if (ASys.ButtonState[BtnReload] == 1) {
    LoadTo = 1;
    return;
  }
  ToggleOnPress(ASys.ButtonState[BtnShotMode], ScreenshotToggle, ScreenshotMode);
  if (ASys.ButtonState[BtnQuit] == 1) GameBreak = 1;
  if (ASys.ButtonState[BtnFocus] >= -1) Active = ASys.ButtonState[BtnFocus];
  // A screenshot taken in the next render is named with the time of this update.
  // Built whole, so an install path of any length works.
  ASys.SetScreenshotName(home + "/Screenshot_" + std::to_string(GameNum) + "_" + DateTime_fileb() +
                         ".png");
}

// A value of a counting pad's block (buttons from 0, axes from 50), else 0.
static float PadValue(int pad, int entry) {
  if (!ASys.PadReady(pad) || entry < 0 || entry >= PadBlock) return 0;
  return ASys.JoyState[PadBlock * pad + entry];
}

// Pads stand in for the fixed buttons: a pad button, or a stick pushed past
// half way along an axis (sign gives the direction; 0 for no axis).
struct PadStandIn {
  int button, axis, sign;
};

static PadStandIn StandInFor(int t) {
  switch (t) {
  case BtnUp:
    return {PadDpadUp, 1, -1};
  case BtnLeft:
    return {PadDpadLeft, 0, -1};
  case BtnRight:
    return {PadDpadRight, 0, 1};
  case BtnDown:
    return {PadDpadDown, 1, 1};
  case BtnEnter:
    return {PadStart, 0, 0};
  case BtnEscape:
    return {PadBack, 0, 0};
  }
  if (t >= BtnAction && t <= BtnActionLast) return {t - BtnAction, 0, 0};
  return {-1, 0, 0};
}

static bool PadHolds(int pad, PadStandIn s) {
  if (PadValue(pad, s.button) > 0.5f) return true;
  return s.sign != 0 && PadValue(pad, PadAxisBase + s.axis) * s.sign > 0.5f;
}

int VARNCore::PlayKey(int t) {
  if (t < 0 || t >= ButtonStates) return 0;
  int r = ASys.ButtonState[t];
  if (MixJoy != 1) return r;
  PadStandIn s = StandInFor(t);
  if (s.button < 0) return r;
  for (int p = 0; p < PadCount; p++) {
    if (PadHolds(p, s)) r = 1;
  }
  return r;
}

int VARNCore::PlayKeyAll(int t) { return PlayKey(t); }

float VARNCore::Joy(int n) { return ASys.vKey(n); }

std::string VARNCore::KeyName(int code) { return ASys.ButtonName(code); }

int VARNCore::GetKey() { return ASys.AnyKey(); }

void VARNCore::LockForGet() { ASys.LockAll(); }

void VARNCore::SetKey(int vk, int code) { ASys.DefineKey(vk, code); }

int VARNCore::KeyValue(int vk, int row) {
  if (vk < 0 || vk >= VirtualKeyCount || row < 0 || row > BindingRowLast) return 0;
  return ASys.redef[row * VirtualKeyCount + vk];
}

void VARNCore::FlushKeys() { ASys.ClearKeys(); }

static float AxisSum(int axis) {
  float sum = 0;
  for (int p = 0; p < PadCount; p++) sum += PadValue(p, PadAxisBase + axis);
  return sum;
}

float VARNCore::StickX() { return AxisSum(0); }

float VARNCore::StickY() { return AxisSum(1); }

int VARNCore::JoyDown(int n) { return JoyDown(n, 0); }

int VARNCore::JoyDown(int n, int pad) {
  return n >= 0 && n < PadInputs && PadValue(pad, n) > 0.5f ? 1 : 0;
}

float VARNCore::JoyAxis(int n) { return JoyAxis(n, 0); }

float VARNCore::JoyAxis(int n, int pad) {
  return n >= 0 && n < PadInputs ? PadValue(pad, PadAxisBase + n) : 0;
}

// Field f of pointer record p, or 0 for a pointer that does not exist.
static float PointerField(int p, int f) {
  if (p < 0 || p >= PointerRecords) return 0;
  return ASys.Touch[PointerFields * p + f];
}

float VARNCore::MouseX() { return MouseX(0); }
float VARNCore::MouseX(int p) { return PointerField(p, PtrX); }
float VARNCore::TouchX() { return MouseX(0); }
float VARNCore::TouchX(int p) { return MouseX(p); }
float VARNCore::MouseY() { return MouseY(0); }
float VARNCore::MouseY(int p) { return PointerField(p, PtrY); }
float VARNCore::TouchY() { return MouseY(0); }
float VARNCore::TouchY(int p) { return MouseY(p); }
int VARNCore::MouseDown() { return MouseDown(0); }
int VARNCore::MouseDown(int p) { return static_cast<int>(PointerField(p, PtrDown)); }
int VARNCore::TouchDown() { return MouseDown(0); }
int VARNCore::TouchDown(int p) { return MouseDown(p); }
int VARNCore::MouseDown_Alt() { return MouseDown_Alt(0); }
int VARNCore::MouseDown_Alt(int p) { return static_cast<int>(PointerField(p, PtrDownAlt)); }
int VARNCore::TouchDown_Alt() { return MouseDown_Alt(0); }
int VARNCore::TouchDown_Alt(int p) { return MouseDown_Alt(p); }
int VARNCore::MouseHeld() { return MouseHeld(0); }
int VARNCore::MouseHeld(int p) { return static_cast<int>(PointerField(p, PtrHeld)); }
int VARNCore::TouchHeld() { return MouseHeld(0); }
int VARNCore::TouchHeld(int p) { return MouseHeld(p); }

int VARNCore::mdall() {
  for (int p = 0; p < PointerRecords; p++) {
    if (PointerField(p, PtrDown) != 0) return 1;
  }
  return 0;
}

// A pointer at or beyond the view's upper-left corner on both axes is no pointer.
static bool PointerThere(int p) { return PointerField(p, PtrX) > 0 || PointerField(p, PtrY) > 0; }

int VARNCore::MouseIn(float x, float y, float w, float h) {
  for (int p = 0; p < PointerRecords; p++) {
    float px = PointerField(p, PtrX), py = PointerField(p, PtrY);
    if (PointerThere(p) && px >= x && px <= x + w && py >= y && py <= y + h) return p + 1;
  }
  return 0;
}

// Draws an image and tells which pointer, if any, presses it: 1 + its index, else 0.
int VARNCore::Button(int img, float x, float y, int frame) {
  if (img < 0 || img >= LoadableSlots) return 0;
  float s = ASys.iFramesSquare[img] * ASys.DrawSet[DsSizeX] * ViewScale;
  DrawImg(img, x, y, frame);
  int hit = MouseIn(x - s / 2, y - s / 2, s, s);
  if (hit > 0 && MouseDown(hit - 1) == 0) hit = 0;
  return hit;
}

int VARNCore::MouseIn_Centered(float x, float y, float w, float h) {
  return MouseIn(x - w / 2, y - h / 2, w, h);
}

int VARNCore::MouseIn_Radius(float x, float y, float r) {
  for (int p = 0; p < PointerRecords; p++) {
    float dx = PointerField(p, PtrX) - x, dy = PointerField(p, PtrY) - y;
    if (PointerThere(p) && dx * dx + dy * dy <= r * r) return p + 1;
  }
  return 0;
}

void VARNCore::BumpCursor() { ASys.BumpCursorSys(); }
