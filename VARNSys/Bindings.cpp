// The sixteen redefinable virtual keys: the binding table behind them, their
// values each poll, the capture of a new binding and the names of inputs.
#include <algorithm>
#include <cmath>

#include "Backend.h"

// Inputs locked until seen released, so a capture never takes a held key.
static int ignorePress[IgnorePressSlots];

static int Slot(int row, int vk) { return row * VirtualKeyCount + vk; }

static bool IsKeyCode(int code) { return code >= KeyCodeFirst && code <= KeyCodeLast; }

// The pad (0-3) of a pad input code, or -1.
static int PadOf(int code) {
  if (code < PadCodeBase || code > PadCodeLast || code % 100 > 97) return -1;
  return code / 100 - 5;
}

bool VARNSys::BindableCode(int code) { return code == 0 || IsKeyCode(code) || PadOf(code) >= 0; }

void VARNSys::ClearKeys() {
  for (int i = 0; i < RedefSlots; i++) redef[i] = 0;
}

void VARNSys::DefineKey(int vk, int code) {
  if (vk < 0 || vk >= VirtualKeyCount || !BindableCode(code)) return;
  int pad = code / 100;
  if (code != 0) {
    for (int i = 0; i < RedefSlots; i++) {
      if (redef[i] == code) redef[i] = 0;
    }
  }
  // Slide the key's bindings one row older; a key keeps one input of each pad.
  for (int r = BindingRowFirst; r < BindingRowLast; r++) {
    int moved = redef[Slot(r + 1, vk)];
    if (pad > 4 && moved / 100 == pad) moved = 0;
    redef[Slot(r, vk)] = moved;
  }
  redef[Slot(BindingRowLast, vk)] = code;
}

void VARNSys::LockAll() {
  for (int i = 0; i < IgnorePressSlots; i++) ignorePress[i] = 1;
}

int VARNSys::AnyKey() {
  for (int k = KeyCodeFirst; k <= KeyCodeLast; k++) {
    if (!InputNow.keys[k]) ignorePress[k] = 0;
    if (InputNow.keys[k] && !ignorePress[k]) return k;
  }
  for (int p = 0; p < PadCount; p++) {
    if (!PadReady(p)) continue;
    for (int j = 0; j < 50; j++) {
      float v = JoyState[PadBlock * p + j];
      int code = PadCodeBase + 100 * p + j;
      if (v > -DeadZone && v < DeadZone) ignorePress[code] = 0;
      if ((v < -DeadZone || v > DeadZone) && !ignorePress[code]) return code;
    }
  }
  return -1;
}

// The value one bound input adds to a virtual key's running value a.
static float BoundValue(int code, float a) {
  if (IsKeyCode(code) && InputNow.keys[code]) a = 1;
  int pad = PadOf(code);
  if (pad < 0 || !ASys.PadReady(pad)) return a;
  float v = ASys.JoyState[PadBlock * pad + code % 100];
  if ((v > DeadZone || v < -DeadZone) && std::fabs(v) > std::fabs(a)) a = v;
  return a;
}

static bool OffCentre(float x, float y) {
  return x < -DeadZone || x > DeadZone || y < -DeadZone || y > DeadZone;
}

// Both thumbsticks of every counting pad feed the direction keys 0-3 and 4-7.
static void ApplySticks(float* keys) {
  for (int p = 0; p < PadCount; p++) {
    if (!ASys.PadReady(p)) continue;
    const float* a = ASys.JoyState + PadBlock * p + PadAxisBase;
    if (OffCentre(a[0], a[1])) {
      keys[0] = std::max(keys[0], -a[1]);
      keys[2] = std::max(keys[2], a[1]);
      keys[1] = std::max(keys[1], a[0]);
      keys[3] = std::max(keys[3], -a[0]);
    }
    if (OffCentre(a[2], a[3])) {
      keys[4] = std::max(keys[4], -a[3]);
      keys[6] = std::max(keys[6], a[3]);
      keys[5] = std::max(keys[5], a[2]);
      keys[7] = std::max(keys[7], -a[2]);
    }
  }
}

void VARNSys::PollRedef() {
  for (int vk = 0; vk < VirtualKeyCount; vk++) {
    float a = 0;
    for (int r = BindingRowFirst; r <= BindingRowLast; r++) a = BoundValue(redef[Slot(r, vk)], a);
    Keyv[vk] = a;
  }
  ApplySticks(Keyv);
}

std::string VARNSys::ButtonName(int code) {
  if (code >= 1 && code < KeyNames) return "[ " + KeyName[code] + " ]";
  int pad = PadOf(code);
  if (pad < 0 || !PadReady(pad)) return "N/A";
  int n = code % 100;
  if (n < 50) return fstrSys("Joy %i Button %i", pad + 1, n);
  return fstrSys("Joy %i Axis %i", pad + 1, n - 50);
}
