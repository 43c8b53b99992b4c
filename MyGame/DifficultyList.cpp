// The difficulty list: a vertical chooser that eases to the highlighted row,
// repeats a held direction faster and faster, and starts a game.
#include "MyGame.h"

namespace {

// spacing is the gap between rows, centre is the screen y of the highlighted slot, size is the
// text scale, and target is the list top that DiffListY eases to.
struct ListLayout {
  float spacing, centre, size, target;
};

} // namespace

// The target puts the highlighted row on centre. For example, ViewH 600 with board 3 gives centre
// 472 and target 380. The target is worked out with the landscape gap of 46 before the portrait
// branch changes the spacing, centre and size and lowers the target by 64.
static ListLayout LayoutFor(const MyGame& g) {
  ListLayout l{46, g.ViewH - 128, 1, 0};
  l.target = l.centre - (g.Setting[SetBoard] - 1) * 46.0f;
  if (g.ViewH > g.ViewW) {
    l.centre = g.ViewH - 180;
    l.spacing = 58;
    l.size = 1.2f;
    l.target -= 64;
  }
  return l;
}

// The first three rows have fixed hues. Later rows use (i+4)*50, so row 3 gets 350.
static float RowHue(int i) {
  const float hues[] = {220, 120, 0};
  return i < 3 ? hues[i] : (i + 4) * 50.0f;
}

// Moves the highlight, zeroing the score panel so it starts on its first page.
static void StepHighlight(MyGame& g, int by, float pitch) {
  // Each step arms the next wait at the current delay and then shortens the delay by 6.
  g.KeyLock[LockStep] = g.KeyLock[LockRepeatDelay];
  g.KeyLock[LockRepeatDelay] -= 6;
  g.Setting[SetBoard] += by;
  g.PlaySFX(SfxCursor, pitch);
  g.PanelPage = 0;
  g.PanelTimer = 0;
}

// A held direction steps at once, then after 24, 18, 12 and 6 updates, then every 3.
static void RepeatCursor(MyGame& g) {
  // LockStep counts down every update, and a step fires when it reaches 0. Once every direction is
  // under 0.25, the lock clears and the delay returns to 24. The delay is held at 3 or more.
  // Out-of-range boards are wrapped by the caller.
  int* lock = g.KeyLock;
  lock[LockStep] -= 1;
  if (lock[LockRepeatDelay] <= 2) lock[LockRepeatDelay] = 3;
  if (lock[LockStep] < 0) lock[LockStep] = 0;
  bool rest = true;
  for (int vk : {VkUp, VkRight, VkDown, VkLeft}) {
    if (g.Joy(vk) >= 0.25f) rest = false;
  }
  if (rest) {
    lock[LockStep] = 0;
    lock[LockRepeatDelay] = 24;
  }
  if ((g.Joy(VkUp) > KeyPressed || g.Joy(VkLeft) > KeyPressed) && lock[LockStep] == 0)
    StepHighlight(g, -1, 1.2f);
  if ((g.Joy(VkDown) > KeyPressed || g.Joy(VkRight) > KeyPressed) && lock[LockStep] == 0)
    StepHighlight(g, 1, 0.8f);
}

// Draws row i and answers a click on it; returns true when the click starts the game.
static bool ListRow(MyGame& g, const std::string& items, int i, const ListLayout& l) {
  // Rows are fully drawn within 1.2 spacings of centre. They fade linearly out to 2.4 spacings and
  // are skipped beyond that. With spacing 46, a row 80 away gets f = 1 - 24.8/55.2, about 0.55.
  float y = g.DiffListY + static_cast<int>(i * l.spacing);
  float hue = RowHue(i);
  float d = g.Abs(l.centre - y);
  float band = 1.2f * l.spacing;
  if (d >= 2 * band) return false;
  float f = d > band ? 1 - (d - band) / band : 1;
  bool lit = i + 1 == g.Setting[SetBoard];
  g.SetSize(l.size);
  g.InkRot(hue, 0.5f, 0.5f);
  g.Alpha((lit ? 0.7f : 0.3f) * f);
  g.Rect(228, y, 256, 32);
  bool start = false;
  // A click on the lit row starts the game, and a click on any other row selects it. The TouchList
  // latch stops a held press from acting again until the pointer lifts.
  if (g.MouseIn_Centered(228, y, 256, 32) && g.PointerHeld > 0 && g.TouchLock[TouchList] == 0) {
    g.TouchLock[TouchList] = 1;
    if (lit) {
      start = true;
    } else {
      g.PlaySFX(SfxConfirm);
      g.Setting[SetBoard] = i + 1;
      g.PanelPage = 0;
      g.PanelTimer = 0;
    }
  }
  g.SetRot(90);
  g.InkRot(hue, 0.5f, 1);
  g.Alpha(0.3f * f);
  g.Tri(116, y, 32, 16);
  // This is rechecked so that a row picked by this click is drawn lit in the same frame.
  lit = i + 1 == g.Setting[SetBoard];
  g.SetSize(lit ? l.size * 1.3f : l.size);
  g.SetRot(0);
  g.InkRot(hue, 0.8f, 1.5f);
  g.Alpha(f);
  g.Text(lit ? 132.0f : 100.0f, y, g.Trim(g.Split(items, '|', i + 1)), 0);
  return start;
}

// PointerStarted stays 1 unless Button1 or Start began the game. In that case it is cleared and
// the cursor is bumped.
static void StartChosenGame(MyGame& g) {
  g.PlaySFX(SfxConfirm);
  g.GameMode = ModeStartGame;
  g.Difficulty = g.Setting[SetBoard];
  g.PointerStarted = 1;
  if (g.Joy(VkButton1) > KeyPressed || g.Joy(VkStart) > KeyPressed) {
    g.PointerStarted = 0;
    g.BumpCursor();
  }
}

static void BackToRow(MyGame& g) {
  g.MenuPhase = 0;
  g.LockKeys();
  g.PlaySFX(SfxConfirm);
}

// Order matters here. Rows and confirm are read, the cursor repeats, and the board wraps before
// StartChosenGame copies it. This keeps Difficulty within 1 to n; with n=4, 0 becomes 4 and 5
// becomes 1.
void MyGame::Menu_Default(const std::string& items, const std::string& /*notes*/) {
  int n = SplitCount(items, '|');
  ListLayout l = LayoutFor(*this);
  if (PointerHeld == 0) TouchLock[TouchList] = 0;
  // The list closes a quarter of the remaining gap each update.
  DiffListY -= (DiffListY - l.target) / 4;
  ResetDraw();
  bool start = false;
  for (int i = 0; i < n; i++) start = ListRow(*this, items, i, l) || start;
  if (Joy(VkButton1) < KeyReleased && Joy(VkStart) < KeyReleased) KeyLock[LockConfirm] = 0;
  bool confirm = Joy(VkButton1) > KeyPressed || Joy(VkStart) > KeyPressed;
  // Escape held with confirm cancels the confirm. LockKeys also sets LockBack, so the same Start
  // press cannot go back below.
  if (confirm && PlayKey(BtnEscape) == 0 && KeyLock[LockConfirm] == 0) {
    LockKeys();
    start = true;
  }
  RepeatCursor(*this);
  if (Setting[SetBoard] <= 0) Setting[SetBoard] = n;
  if (Setting[SetBoard] > n) Setting[SetBoard] = 1;
  if (start) StartChosenGame(*this);
  ResetDraw();
  SetSize(2);
  SetCol(255, 200, 200, 0.75f);
  DrawImg(ImgOptionIcons, 32, 32, 0);
  if (MouseIn_Centered(32, 32, 64, 64) && PointerHeld > 0 && TouchLock[TouchList] == 0)
    BackToRow(*this);
  // Back opens only after Button2 and Start have both been released.
  if (Joy(VkButton2) < KeyReleased && Joy(VkStart) < KeyReleased) KeyLock[LockBack] = 0;
  if ((Joy(VkButton2) > KeyPressed || Joy(VkStart) > KeyPressed) && KeyLock[LockBack] == 0)
    BackToRow(*this);
  TitleFooter();
}
