// The player's online name: twelve six-bit cells, two to a setting, and the
// screen that turns each cell like a combination-lock wheel.
#include "MyGame.h"

constexpr int CodeBits = 63;
constexpr int OddShift = 8; // odd cells sit in bits 8 to 13
constexpr int RepeatFirst = 30;
constexpr int RepeatShrink = 8;
constexpr int RepeatFastest = 2;
constexpr float WheelHeld = 0.3f; // the wheel and its repeat react to light presses
constexpr float ButtonHeld = 0.4f;

static int NameCode(const MyGame& g, int cell) {
  int packed = g.Setting[SetNameFirst + cell / 2];
  return (cell % 2 == 1 ? packed >> OddShift : packed) & CodeBits;
}

// Rewrites the cell's setting whole, so stray high bits from an old file go.
static void SetCellCode(MyGame& g, int cell, int code) {
  int even = cell - cell % 2;
  int codes[2] = {NameCode(g, even), NameCode(g, even + 1)};
  codes[cell % 2] = code & CodeBits;
  g.Setting[SetNameFirst + cell / 2] = (codes[1] << OddShift) + codes[0];
}

bool MyGame::HasName() {
  for (int i = 0; i < NameCells; i++)
    if (NameCode(*this, i) > 0) return true;
  return false;
}

std::string MyGame::ShowName() {
  if (!HasName()) return "Enter Your Name";
  std::string name;
  for (int i = 0; i < NameCells; i++) name += Char64b(NameCode(*this, i));
  return name;
}

static std::string CodeText(MyGame& g, int code) {
  return g.fstr("%c", g.Char64b((code % NameCodes + NameCodes) % NameCodes));
}

// Turns the wheel one code and starts the next, shorter, repeat delay.
static void TurnWheel(MyGame& g, int& code, int step, float pitch) {
  code = (code + step + NameCodes) % NameCodes;
  g.KeyLock[LockVertical] = g.KeyLock[LockRowPress];
  g.KeyLock[LockRowPress] -= RepeatShrink;
  g.PlaySFX(SfxCursor, pitch);
}

// The selected cell: its wheel of neighbouring codes, turned by up and down.
static void SelectedCell(MyGame& g, int cell, float x, float y) {
  int code = NameCode(g, cell);
  for (int j = -4; j <= 4; j++) g.Text(x, y + 64 * j, CodeText(g, code + j), 1);
  if (g.Joy(VkUp) > WheelHeld && g.KeyLock[LockVertical] <= 0) TurnWheel(g, code, -1, 0.5f);
  if (g.Joy(VkDown) > WheelHeld && g.KeyLock[LockVertical] <= 0) TurnWheel(g, code, 1, 0.6f);
  SetCellCode(g, cell, code);
}

static void DrawCells(MyGame& g) {
  int c = g.OptionSel;
  for (int i = 0; i < NameCells; i++) {
    float x = g.ViewW / 2 - 220 + 40 * i, y = g.ViewH / 2;
    g.SetCol(0, i == c ? 128 : 0, 0, 0.5f);
    g.Rect(x, y, 36, 64);
    g.SetCol(255, 255, 255, 1);
    g.Text(x, y, CodeText(g, NameCode(g, i)), 1);
    g.Alpha(0.7f);
    if (i == c) SelectedCell(g, i, x, y);
  }
}

// A held up or down steps at once, then after 30, 22, 14 and 6 updates, then every 2.
static void RepeatTiming(MyGame& g) {
  int& countdown = g.KeyLock[LockVertical];
  int& delay = g.KeyLock[LockRowPress];
  if (countdown > 0) countdown -= 1;
  if (delay <= 1) delay = RepeatFastest;
  if (g.Joy(VkUp) < WheelHeld && g.Joy(VkDown) < WheelHeld) {
    countdown = 0;
    delay = RepeatFirst;
  }
}

static void MoveAlong(MyGame& g) {
  if (g.Joy(VkRight) < WheelHeld && g.Joy(VkLeft) < WheelHeld) g.KeyLock[LockHorizontal] = 0;
  if (g.Joy(VkRight) > ButtonHeld && g.KeyLock[LockHorizontal] == 0) {
    g.KeyLock[LockHorizontal] = 1;
    g.OptionSel = (g.OptionSel + 1) % NameCells;
    g.PlaySFX(SfxConfirm, 1.2f);
  }
  if (g.Joy(VkLeft) > ButtonHeld && g.KeyLock[LockHorizontal] == 0) {
    g.KeyLock[LockHorizontal] = 1;
    g.OptionSel = (g.OptionSel + NameCells - 1) % NameCells;
    g.PlaySFX(SfxConfirm, 0.8f);
  }
}

// Every button that acts here must be let go first, buttons 3 and 4 too, so
// one held from the screen before does not leave at once.
static void ReleaseButtons(MyGame& g) {
  const int buttons[] = {VkButton1, VkButton2, VkButton3, VkButton4};
  for (int vk : buttons) {
    if (g.Joy(vk) >= WheelHeld) return;
  }
  if (!g.PlayKey(BtnEscape) && !g.PlayKey(BtnEnter)) g.KeyLock[LockBack] = 0;
}

// Button 1 copies the cell into the next one and moves on; Enter never copies.
static void CopyForward(MyGame& g) {
  int c = g.OptionSel;
  if (g.Joy(VkButton1) <= ButtonHeld || g.PlayKey(BtnEnter) || g.KeyLock[LockBack] != 0 ||
      c > NameCells - 2)
    return;
  g.KeyLock[LockBack] = 1;
  g.OptionSel = c + 1;
  SetCellCode(g, c + 1, NameCode(g, c));
  g.PlaySFX(SfxConfirm, 1.5f);
}

// Button 2 blanks the cell and steps back.
static void EraseBack(MyGame& g) {
  if (g.Joy(VkButton2) <= ButtonHeld || g.KeyLock[LockBack] != 0) return;
  SetCellCode(g, g.OptionSel, 0);
  if (g.OptionSel > 0) g.OptionSel -= 1;
  g.KeyLock[LockBack] = 1;
  g.PlaySFX(SfxConfirm, 0.5f);
}

// Buttons 3 and 4, Escape or Enter go back where the screen was opened from.
// The name is saved at once: from the prompt nothing else would save it before a quit.
static void Leave(MyGame& g) {
  bool asked = g.Joy(VkButton3) > ButtonHeld || g.Joy(VkButton4) > ButtonHeld ||
               g.PlayKey(BtnEscape) || g.PlayKey(BtnEnter);
  if (!asked || g.KeyLock[LockBack] != 0) return;
  g.OptionSel = 0;
  g.LockKeys();
  g.Save();
  if (g.NamePrompt == 1) {
    g.SubScreen = ScreenNone;
    g.NamePrompt = 0;
  } else {
    g.SubScreen = ScreenOptions;
  }
}

void MyGame::EnterYourName() {
  AddPlatBG();
  ResetDraw();
  SetGradient(255, 255, 64, 1, 255, 128, 64, 1);
  SetSize(1.5f);
  Text(ViewW / 2, 32, std::string("Enter Your Name"), 1);
  ResetDraw();
  DrawCells(*this);
  RepeatTiming(*this);
  MoveAlong(*this);
  ReleaseButtons(*this);
  CopyForward(*this);
  EraseBack(*this);
  Leave(*this);
}
