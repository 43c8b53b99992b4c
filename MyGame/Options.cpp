// The options screen: a scrolling list of sliders, toggles and buttons over the
// settings, rebuilt every update, steered by keys, pad or pointer.
#include "MyGame.h"

constexpr int ListTop = 64;
constexpr int RowStep = 86;
constexpr int HeadingHalf = 28; // a heading takes twice this
constexpr int RowW = 400, RowH = 32;
constexpr int ScrollStep = 16;
constexpr int ScrollMargin = 80;
constexpr int DrawMargin = 128; // rows this far outside the view are skipped

static bool Pressed(MyGame& g, int vk) { return g.Joy(vk) > KeyPressed; }
static bool Released(MyGame& g, int vk) { return g.Joy(vk) < KeyReleased; }

static bool OnScreen(const MyGame& g, int y) {
  return y >= 1 - DrawMargin && y < g.ViewH + DrawMargin;
}

// Where a row was drawn and how the pointer meets it.
struct RowFrame {
  int cx, y;
  bool selected, visible, hover;
};

// The shared part of every row: keeping the selection in view, and the framed
// box with its icon and caption. The hue runs down the list with the row's place.
static RowFrame DrawRowFrame(MyGame& g, int frame, const std::string& caption) {
  RowFrame r{static_cast<int>(g.ViewW / 2), g.OptionY + g.OptionScroll, g.OptionSel == g.OptionRow,
             false, false};
  if (r.selected && r.y < ScrollMargin) g.OptionScroll += ScrollStep;
  if (r.selected && r.y > g.ViewH - ScrollMargin) g.OptionScroll -= ScrollStep;
  r.visible = OnScreen(g, r.y);
  if (!r.visible) return r;
  g.SetCol(0, 0, 0);
  g.Alpha(0.5f);
  g.Rect(r.cx + 1, r.y + 1, RowW + 4, RowH + 4);
  int grow = 0;
  float inner = 0.15f;
  if (r.selected) {
    r.cx -= 8;
    r.y -= 8;
    grow = 6;
    inner = 0.35f;
  }
  r.hover = g.MouseIn_Centered(r.cx, r.y, RowW, RowH) > 0 && g.TouchDown() > 0;
  g.InkRot(g.OptionY);
  g.Alpha(0.5f);
  g.Rect(r.cx, r.y, RowW + 4 + grow, RowH + 4 + grow);
  g.InkRot(g.OptionY, 1, inner);
  g.Alpha(0.5f);
  g.Rect(r.cx, r.y, RowW, RowH);
  g.SetCol(255, 255, 255, 1);
  g.DrawImg(ImgOptionIcons, r.cx - 182, r.y, frame);
  g.SetSize(0.7f);
  g.Text(r.cx - 196, r.y - 28, caption, 0);
  g.SetSize(1);
  return r;
}

static void NextRow(MyGame& g) {
  g.OptionY += RowStep;
  g.OptionRow += 1;
}

// A pointer landing on an unselected row only selects it.
static void SelectByPointer(MyGame& g, const RowFrame& r) {
  if (r.selected || !r.hover || g.KeyLock[LockRowPress] != 0) return;
  g.KeyLock[LockRowPress] = 1;
  g.OptionSel = g.OptionRow;
  g.PlaySFX(SfxCursor, 1.5f);
}

static bool ConfirmHeld(MyGame& g) {
  return Pressed(g, VkButton1) || g.PlayKeyAll(BtnEnter) || Pressed(g, VkButton2);
}

static void ReleaseRowPress(MyGame& g) {
  if (!Pressed(g, VkButton1) && !g.PlayKeyAll(BtnEnter) && Released(g, VkButton2) &&
      g.MouseDown() == 0)
    g.KeyLock[LockRowPress] = 0;
}

static void SetSlider(MyGame& g, int setting, int value) {
  if (g.Setting[setting] != value) g.PlaySFX(SfxCursor, 1);
  g.Setting[setting] = value;
}

// The dots of a slider; a press on one of the selected slider's dots sets it.
static void SliderDots(MyGame& g, const RowFrame& r, int setting, int max) {
  float w = 320.0f / (max + 1);
  for (int k = 0; k <= max; k++) {
    float x = r.cx - 160 + (k + 1) * w;
    g.Text(x, r.y, std::string("."), 1);
    if (g.MouseIn_Centered(x, r.y, w, RowH) > 0 && r.hover && r.selected &&
        g.KeyLock[LockRowPress] == 0)
      SetSlider(g, setting, k);
    if (g.Setting[setting] == k) g.Text(x, r.y, std::string("|"), 1);
  }
}

// Left or right moves a selected slider one step while there is room.
static void StepSlider(MyGame& g, int& value, int vk, bool room, int step) {
  if (!Pressed(g, vk) || g.KeyLock[LockStep] != 0 || !room) return;
  value += step;
  g.KeyLock[LockStep] = 1;
  g.PlaySFX(SfxCursor, 1);
}

int MyGame::AddLinearOption(int setting, int frame, const std::string& caption, int max) {
  RowFrame r = DrawRowFrame(*this, frame, caption);
  if (r.visible) SliderDots(*this, r, setting, max);
  int& value = Setting[setting];
  if (ConfirmHeld(*this) && KeyLock[LockRowPress] == 0 && r.selected) {
    value = value > 0 ? 0 : max;
    KeyLock[LockRowPress] = 1;
    PlaySFX(SfxCursor, 1);
  }
  if (r.selected) {
    StepSlider(*this, value, VkLeft, value > 0, -1);
    StepSlider(*this, value, VkRight, value < max, 1);
  }
  SelectByPointer(*this, r);
  ReleaseRowPress(*this);
  NextRow(*this);
  return -1;
}

// A setting of -1 makes the row a button with no value of its own.
int MyGame::AddToggleOption(int setting, int frame, const std::string& caption,
                            const std::string& text0, const std::string& text1) {
  RowFrame r = DrawRowFrame(*this, frame, caption);
  bool button = setting < 0;
  if (r.visible) {
    if (button || Setting[setting] == 0) Text(r.cx, r.y, text0, 1);
    if (!button && Setting[setting] == 1) Text(r.cx, r.y, text1, 1);
  }
  SelectByPointer(*this, r);
  ReleaseRowPress(*this);
  int result = -1;
  if (r.selected && KeyLock[LockRowPress] == 0 && (ConfirmHeld(*this) || r.hover)) {
    KeyLock[LockRowPress] = 1;
    KeyLock[LockStep] = 1;
    result = 1;
    if (!button) Setting[setting] = 1 - Setting[setting];
    PlaySFX(SfxConfirm);
  }
  NextRow(*this);
  return result;
}

void MyGame::AddOptionLabel(const std::string& caption) {
  int y = OptionY + OptionScroll;
  OptionY += HeadingHalf;
  if (OnScreen(*this, y)) {
    SetSize(0.7f);
    Text(static_cast<int>(ViewW / 2) - 224, y, caption, 0);
    SetSize(1);
  }
  OptionY += HeadingHalf;
}

// Every way out saves; only the Back key also exchanges scores.
static void LeaveOptions(MyGame& g) {
  g.SubScreen = ScreenNone;
  g.LockKeys();
  g.Save();
}

void MyGame::OptionsList() {
  if (PlayKey(BtnEscape)) LeaveOptions(*this);
  if (AddToggleOption(-1, 0, "Back", "Return", "Return") == 1) LeaveOptions(*this);
  AddOptionLabel("Sound");
  AddLinearOption(SetSfxVolume, 1, "SFX Volume", SliderMax);
  AddLinearOption(SetMusicVolume, 2, "Music Volume", SliderMax);
  AddOptionLabel("Player");
  std::string name = ShowName();
  if (AddToggleOption(-1, 10, "Online Name", name, name) == 1) {
    SubScreen = ScreenName;
    LockKeys();
    OptionSel = 0;
  }
  AddOptionLabel("Screen");
  if (AddToggleOption(-1, 3, "Fullscreen [F11]", "Switch", "Switch") == 1) {
    FlipFullscreen();
    LockKeys();
  }
  AddToggleOption(SetMotionReduction, 11, "Motion Reduction", "Normal", "Less Motion");
  AddLinearOption(SetOverscan, 3, "Overscan", SliderMax);
  AddOptionLabel("Input");
  if (AddToggleOption(-1, 7, "Controller", "Define", "Define") == 1) {
    SubScreen = ScreenRedefine;
    RedefRow = -1;
    RedefCol = 0;
    LockKeys();
  }
  AddToggleOption(SetInvertStickY, 8, "Invert Thumbstick Y", "Normal", "Inverted");
  AddOptionLabel("System");
  if (AddToggleOption(SetDebugStats, 6, "Debug Stats [F1]", "Off", "On") == 1)
    DebugMode = Setting[SetDebugStats];
  ResetDraw();
  const float corners[4][2] = {{0, 0}, {0, ViewH}, {ViewW, 0}, {ViewW, ViewH}};
  for (const auto& c : corners) Rect(c[0], c[1], 8, 8);
}

static void MoveCursor(MyGame& g, int step) {
  g.KeyLock[LockVertical] = 1;
  g.OptionSel += step;
  g.PlaySFX(SfxCursor, 1.5f);
}

// A press that lands on no row drags the list.
static void DragList(MyGame& g) {
  if (g.PointerHeld <= 0 || g.KeyLock[LockRowPress] > 0) return;
  if (g.KeyLock[LockRowPress] == 0) g.DragY = static_cast<int>(g.MouseY());
  g.KeyLock[LockRowPress] = -1;
  g.OptionScroll = static_cast<int>(g.MouseY() - g.DragY + g.OptionScroll);
  g.DragY = static_cast<int>(g.MouseY());
}

void MyGame::Options() {
  AddPlatBG();
  ResetDraw();
  OptionY = ListTop;
  OptionRow = 0;
  OptionsList();
  ResetDraw();
  if (Released(*this, VkUp) && Released(*this, VkDown)) KeyLock[LockVertical] = 0;
  if (Released(*this, VkLeft) && Released(*this, VkRight)) KeyLock[LockStep] = 0;
  if (Pressed(*this, VkUp) && KeyLock[LockVertical] == 0) MoveCursor(*this, -1);
  if (Pressed(*this, VkDown) && KeyLock[LockVertical] == 0) MoveCursor(*this, 1);
  if (OptionSel > OptionRow - 1) OptionSel = OptionRow - 1;
  if (OptionSel < 0) OptionSel = 0;
  if (Released(*this, VkBack)) KeyLock[LockLeave] = 0;
  if (Pressed(*this, VkBack) && KeyLock[LockLeave] == 0) {
    LeaveOptions(*this);
    PlaySFX(SfxConfirm);
    SendScores(0);
  }
  ReleaseTouchLocks();
  DragList(*this);
}
