// The key redefinition screen: a game pad picture whose parts stand for the
// virtual keys. Pick a part, confirm, then press the key or button to bind.
// It steers with the fixed buttons so it works whatever the bindings are.
#include <cstdio>

#include "MyGame.h"

constexpr int RowSave = -2;
constexpr int RowTest = -1;
constexpr int PadRows = 5;
constexpr int CaptureLockUpdates = 2; // a starting capture ignores what is already held

// The virtual key under each cursor place of the pad rows; -1 for none.
static const int RowActions[PadRows][4] = {
    {VkLeftShoulder, VkRightShoulder, -1, -1},
    {VkUp, VkButton4, -1, -1},
    {VkLeft, VkRight, VkButton3, VkButton2},
    {VkDown, VkButton1, -1, -1},
    {VkBack, VkStart, -1, -1},
};
static const int LastColumn[PadRows] = {1, 1, 3, 1, 1};

static const char* const ActionCaption[VirtualKeyCount] = {
    "Up",       "Right",    "Down",          "Left",          "",         "",
    "",         "",         "Start",         "Back/Select",   "Button 1", "Button 2",
    "Button 3", "Button 4", "Left Shoulder", "Right Shoulder"};

// Keeps the cursor on the screen (rows wrap, columns stop) and names its action.
static int CursorAction(MyGame& g) {
  if (g.RedefRow < RowSave) g.RedefRow = PadRows - 1;
  if (g.RedefRow > PadRows - 1) g.RedefRow = RowSave;
  int last = g.RedefRow < 0 ? 0 : LastColumn[g.RedefRow];
  if (g.RedefCol < 0) g.RedefCol = 0;
  if (g.RedefCol > last) g.RedefCol = last;
  return g.RedefRow < 0 ? -1 : RowActions[g.RedefRow][g.RedefCol];
}

static bool Held(MyGame& g, int vk) { return g.Joy(vk) > KeyPressed; }
static void Grey(MyGame& g, float v) { g.SetCol(v, v, v, 1); }
static void Highlight(MyGame& g) { g.SetCol(40, 140, 200, 1); }

struct FacePart {
  int vk;
  float dx, dy;
  const char* label;
  float r, g, b; // which channels the button's colour lights
};

static const FacePart FaceButtons[] = {
    {VkButton1, 150, 40, "1", 0, 1, 0},
    {VkButton2, 190, 0, "2", 1, 0, 0},
    {VkButton3, 110, 0, "3", 1, 1, 0},
    {VkButton4, 150, -40, "4", 0, 1, 1},
};

static void DrawFaceButton(MyGame& g, const FacePart& p, bool selected, float cx, float cy) {
  float lit = selected ? 140 : 40;
  g.SetCol(p.r * lit, p.g * lit, p.b * lit, 1);
  g.Circle(cx + p.dx, cy + p.dy, Held(g, p.vk) ? 32 : 24);
  g.SetCol(p.r * 60, p.g * 60, p.b * 60, 1);
  if (selected) Highlight(g);
  g.Text(cx + p.dx - 2, cy + p.dy + 2, std::string(p.label), 1);
}

struct PlainPart {
  int vk;
  float dx, dy;
};

static const PlainPart DpadArms[] = {
    {VkUp, -150, -40}, {VkRight, -110, 0}, {VkDown, -150, 40}, {VkLeft, -190, 0}};

static void DrawShoulders(MyGame& g, int action, float cx, float cy) {
  const PlainPart shoulders[] = {{VkLeftShoulder, -153, -16}, {VkRightShoulder, 153, -16}};
  for (const PlainPart& p : shoulders) {
    float r = Held(g, p.vk) ? 100 : 96;
    Grey(g, 140);
    if (action == p.vk) {
      r = 102;
      g.SetCol(40, 120, 200, 1);
    }
    g.Circle(cx + p.dx, cy + p.dy, r);
  }
}

// Start points right and Back/Select left, either side of the middle.
static void DrawMiddleButtons(MyGame& g, int action, float cx, float cy) {
  const PlainPart middle[] = {{VkStart, 26, 90}, {VkBack, -26, -90}};
  for (const PlainPart& p : middle) {
    float w = Held(g, p.vk) ? 32 : 24;
    Grey(g, 40);
    if (action == p.vk) Highlight(g);
    g.SetRot(p.dy);
    g.Tri(cx + p.dx, cy + 52, w, 0.667f * w);
  }
  g.SetRot(0);
}

static void DrawPad(MyGame& g, int action, float cx, float cy) {
  g.ResetDraw();
  DrawShoulders(g, action, cx, cy);
  Grey(g, 170);
  g.Rect(cx, cy - 5, 290, 190);
  g.Circle(cx - 150, cy, 100);
  g.Circle(cx + 150, cy, 100);
  Grey(g, 40);
  g.Rect(cx - 150, cy, 40);
  for (const PlainPart& p : DpadArms) {
    Grey(g, 40);
    if (action == p.vk) Highlight(g);
    g.Rect(cx + p.dx, cy + p.dy, Held(g, p.vk) ? 50 : 40);
  }
  for (const FacePart& p : FaceButtons) DrawFaceButton(g, p, action == p.vk, cx, cy);
  DrawMiddleButtons(g, action, cx, cy);
}

// The first updates lock whatever is held (the confirm key among it), so only
// an input released and pressed again is caught.
static void Capture(MyGame& g, int action) {
  int code = g.GetKey();
  g.CaptureDelay -= 1;
  if (g.CaptureDelay >= 0) g.LockForGet();
  if (code > 0 && g.CaptureDelay < 0) {
    g.KeyLock[LockCapture] = CaptureIdle;
    printf("Button Caught %i\n", code);
    fflush(stdout);
    g.SetKey(action, code);
  }
  g.RedefTimer -= 1;
  if (g.RedefTimer < 0) g.KeyLock[LockCapture] = CaptureIdle;
  g.ResetDraw();
  g.SetSize(2);
  g.Text(g.ViewW / 2, g.ViewH / 2 - 48, std::string("Hit button for"), 1);
  g.Text(g.ViewW / 2, g.ViewH / 2 + 48, std::string(ActionCaption[action]), 1);
}

static void DrawItem(MyGame& g, const char* word, float cx, float y, bool current, float fadeG) {
  g.SetGradient(0, 120, 120, 1, 0, 60, 120, 1);
  if (current) g.SetCol(0, 100, 200, 1);
  g.Rect(cx, y, 200, 32);
  g.SetGradient(255, 255, 0, 1, 255, fadeG, 0, 1);
  g.Text(cx, y, std::string(word), 1);
}

// One step of the cursor, or confirm on the current place, per update.
static void Navigate(MyGame& g, int action, float cx, float cy) {
  int& latch = g.KeyLock[LockVertical];
  bool up = g.PlayKeyAll(BtnUp), down = g.PlayKeyAll(BtnDown);
  bool left = g.PlayKeyAll(BtnLeft), right = g.PlayKeyAll(BtnRight);
  bool confirm = g.PlayKeyAll(BtnAction);
  if (!up && !down && !left && !right && !confirm) latch = 0;
  if (latch == 0) {
    if (up || down) g.RedefRow += up ? -1 : 1;
    if (!up && !down && (left || right)) g.RedefCol += left ? -1 : 1;
    if (up || down || left || right) latch = 1;
  }
  if (latch == 0 && confirm) {
    latch = 1;
    if (action >= 0) {
      g.CaptureDelay = CaptureLockUpdates;
      g.KeyLock[LockCapture] = CaptureOn;
      g.RedefTimer = CaptureTime;
    }
    if (g.RedefRow == RowTest) g.TestTimer = CaptureTime;
    if (g.RedefRow == RowSave) {
      g.SubScreen = ScreenOptions;
      g.Save();
      g.LockKeys();
    }
  }
  g.ResetDraw();
  DrawItem(g, "Test", cx, cy - 160, g.RedefRow == RowTest, 0);
  DrawItem(g, "Save", cx, cy - 200, g.RedefRow == RowSave, 128);
}

// The action's inputs, newest lowest; inputs of pads not connected are left out.
static void ListBindings(MyGame& g, int action, float cy) {
  if (action < 0) return;
  g.ResetDraw();
  g.SetSize(0.8f);
  float y = cy - 128;
  for (int row = BindingRowLast; row >= 0; row--) {
    int code = g.KeyValue(action, row);
    if (code <= 0) continue;
    std::string name = g.KeyName(code);
    if (name == "N/A") continue;
    g.Text(8, y, name, 0);
    y -= 24;
  }
}

// A dot going round once a second and the whole seconds left.
static void Countdown(MyGame& g, int timer) {
  g.ResetDraw();
  g.SetSize(2);
  float a = (timer % 60) * 6.0f;
  g.SetCol(100, 255, 100, 1);
  g.Circle(g.ViewW / 2 + 48 * g.Sin(a), g.ViewH / 2 - 48 * g.Cos(a), 6);
  g.SetCol(255, 100, 100, 1);
  g.Text(g.ViewW / 2, g.ViewH / 2, timer / 60, 1);
}

static void Countdowns(MyGame& g) {
  g.TestTimer -= 1;
  if (g.TestTimer > 0) Countdown(g, g.TestTimer);
  if (g.RedefTimer > 0) Countdown(g, g.RedefTimer);
  if (g.TestTimer < 0) g.TestTimer = 0;
  if (g.RedefTimer < 0) g.RedefTimer = 0;
}

// Where each thumbstick's virtual keys point, live.
static void StickIndicators(MyGame& g, float cx, float cy) {
  struct Stick {
    float dx;
    int right, left, down, up;
  };
  const Stick sticks[] = {{-160, VkRight, VkLeft, VkDown, VkUp},
                          {160, VkStick2Right, VkStick2Left, VkStick2Down, VkStick2Up}};
  g.ResetDraw();
  float y = cy - 160;
  for (const Stick& s : sticks) {
    float x = cx + s.dx;
    g.SetCol(255, 255, 255, 0.15f);
    g.Circle(x, y, 32);
    g.Rect(x, y, 64, 64);
    g.SetCol(255, 100, 100, 1);
    g.Rect(x + 32 * (g.Joy(s.right) - g.Joy(s.left)), y + 32 * (g.Joy(s.down) - g.Joy(s.up)), 6);
  }
}

void MyGame::RedefineKeys() {
  AddPlatBG();
  ResetDraw();
  int action = CursorAction(*this);
  float cx = ViewW / 2, cy = ViewH - 112;
  DrawPad(*this, action, cx, cy);
  int& state = KeyLock[LockCapture];
  if (state == CaptureWaitRelease && !PlayKeyAll(BtnAction)) state = CaptureIdle;
  if (state == CaptureOn) Capture(*this, action);
  if (state == CaptureIdle) RedefTimer = 0;
  if (state == CaptureIdle && TestTimer == 0 && RedefTimer == 0) Navigate(*this, action, cx, cy);
  ListBindings(*this, action, cy);
  Countdowns(*this);
  StickIndicators(*this, cx, cy);
}
