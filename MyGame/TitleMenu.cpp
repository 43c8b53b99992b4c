// The title screen: the logo over the star field, the row of four items and,
// once Start is chosen, the difficulty list with its score panel.
#include <algorithm>

#include "MyGame.h"

static const char* const FooterLine = "Brimble v1 by the Brimble team";

void MyGame::DoMenu() {
  Menu_Background();
  // With motion reduction on, each step moves the zoom by 5.1, so the zoom, clamped to 1 to 2 in
  // Menu_Background on the next update, jumps straight to its bound instead of easing there at 0.1
  // an update.
  float jump = Setting[SetMotionReduction] == 1 ? 5.0f : 0.0f;
  if (MenuPhase == 0) {
    TitleZoom -= 0.1f + jump;
    Menu_Start();
    // These are zeroed on every update of the item row, so the score panel always opens from its
    // first page when Start is chosen.
    PanelTimer = 0;
    PanelOffset = 0;
    PanelPage = 0;
  }
  if (MenuPhase == 1) {
    TitleZoom += 0.1f + jump;
    Menu_Default("Easy|Normal|Hard|Random",
                 "For learning the ropes|Just right|When you feel like a challenge");
    DisplayScoreboard();
  }
}

void MyGame::Menu_Background() {
  FadeCLS(0, 120, 180, 8);
  ResetDraw();
  CLSGradient(0, 0, 40, 1, 0, 0, 200, 1);
  StarfieldScroll(-0.4f, 0);
  TitleZoom = std::min(std::max(TitleZoom, 1.0f), 2.0f);
  // Fits the logo, taken as 1024 by 512, to the view width less 32, then shrinks it if its height
  // would leave under 196 for the items; an 800 by 600 view gives 0.75, which a zoom of 2 halves
  // to 0.375.
  float s = (ViewW - 32) / 1024;
  if (s * 512 > ViewH - 196) s = (ViewH - 196) / 512;
  s = s / TitleZoom;
  SetSize(s);
  SetRot(0);
  DrawImg(ImgLogo, ViewW / 2, s * 256 + 16, 0);
  ResetDraw();
}

void MyGame::LoadMenu() {
  HandleDefaultScoreboards();
  Save();
  StopMusic();
  // Passing a pitch of 1 keeps the title sound off the random 0.8 to 1.2 pitch of the one-argument
  // PlaySFX.
  PlaySFX(SfxTitle, 1);
  ResetStars(50);
  // Back at 0, the player's fall and health checks can end the next game again.
  EndFlag = 0;
  // A pause raised under the end banner must not follow the player to the title.
  PauseOn = 0;
  GameMode = ModeTitle;
}

void MyGame::TitleFooter() {
  ResetDraw();
  SetSize(0.5f);
  Text(ViewW - 8, ViewH - 16, std::string(FooterLine), 2);
}

namespace {

enum TitleItem { ItemCredits = -2, ItemQuit = -1, ItemStart = 0, ItemOptions = 1 };

// Centre and radius of a drawn item; the radius places the label below it and, plus 16, sets its
// touch circle.
struct ItemPlace {
  float x, y, r;
};

} // namespace

// The row is a ring: Credits, Quit, Start, Options.
static int LeftOf(int item) { return item == ItemCredits ? ItemOptions : item - 1; }
// From Start, left gives Quit, then Credits, and a third left wraps to Options; only the two ends
// wrap.
static int RightOf(int item) { return item == ItemOptions ? ItemCredits : item + 1; }

static void ItemLabel(MyGame& g, const ItemPlace& p, bool selected, const char* label) {
  g.SetCol(255, 255, 255, 1);
  g.SetRot(0);
  g.Depth(0.75f);
  g.SetSize(selected ? 1.0f : 0.75f);
  g.Text(p.x, p.y + p.r, std::string(label), 1);
}

static ItemPlace DrawItem(MyGame& g, int item, bool selected) {
  float y = g.ViewH - 96;
  if (item == ItemStart) {
    // Selecting Start grows the circle from 64 to 80 and raises its alpha from 0.5 to 0.75.
    ItemPlace p{g.ViewW / 2, y, selected ? 80.0f : 64.0f};
    float a = selected ? 0.75f : 0.5f;
    g.Depth(0.25f);
    g.SetGradient(100, 255, 100, a, 0, 150, 0, a);
    g.Circle(p.x, p.y, p.r);
    g.SetRot(90);
    g.Depth(0.5f);
    g.SetGradient(120, 255, 120, a, 80, 180, 80, a);
    g.Tri_Fix(p.x, p.y, 0.85f * p.r, 0.85f * p.r, 0.25f);
    ItemLabel(g, p, selected, "Start");
    return p;
  }
  if (item == ItemQuit) {
    // Quit sits 160 left of centre but no nearer the left edge than 128; an 800-wide view puts it
    // at 240.
    ItemPlace p{std::max(g.ViewW / 2 - 160, 128.0f), y, selected ? 48.0f : 72.0f};
    g.SetSize(selected ? 1.5f : 1.0f);
    g.Depth(0.25f);
    g.DrawImg(ImgIcons, p.x, p.y, 1);
    return p;
  }
  bool options = item == ItemOptions;
  // Options sits 52 in from the right edge, Credits 52 from the left; a size of r/32 draws the
  // icon at 1, or 1.5 when selected.
  ItemPlace p{options ? g.ViewW - 52 : 52.0f, y, selected ? 48.0f : 32.0f};
  g.SetSize(p.r / 32);
  g.SetCol(255, 255, 255, 1);
  g.Depth(0.25f);
  if (options) {
    // The two gear frames turn opposite ways, one degree per update, only while Options is
    // selected.
    if (selected) g.GearAngle = (g.GearAngle + 1) % 360;
    g.SetRot(static_cast<float>(-g.GearAngle));
    g.DrawImg(ImgIcons, p.x, p.y, 3);
    g.Depth(0.5f);
    g.SetRot(static_cast<float>(g.GearAngle));
    g.DrawImg(ImgIcons, p.x, p.y, 4);
  } else {
    g.DrawImg(ImgIcons, p.x, p.y, 5);
  }
  ItemLabel(g, p, selected, options ? "Options" : "Credits");
  return p;
}

static void ItemAction(MyGame& g, int item) {
  if (item == ItemStart) {
    g.MenuPhase = 1;
    g.LockKeys();
    g.PlaySFX(SfxConfirm, 1);
  }
  if (item == ItemQuit) g.GameBreak = 1;
  if (item == ItemOptions) {
    g.SubScreen = ScreenOptions;
    g.OptionSel = 0;
    g.OptionScroll = 0;
    g.LockKeys();
    // The options screen opens with its debug stats setting matching the current debug mode.
    g.Setting[SetDebugStats] = g.DebugMode;
    g.PlaySFX(SfxConfirm);
  }
  if (item == ItemCredits) {
    g.SubScreen = ScreenCredits;
    g.LockKeys();
    g.PlaySFX(SfxConfirm);
  }
}

static void SelectItem(MyGame& g, int item) {
  g.LockKeys();
  g.MenuSel = item;
  g.PlaySFX(SfxCursor, 1);
}

void MyGame::Menu_Start() {
  // Escape quits only on a fresh press: its lock clears only while Escape is up, so a press held
  // over from elsewhere does nothing until released.
  if (PlayKey(BtnEscape) == 0)
    KeyLock[LockEscape] = 0;
  else if (KeyLock[LockEscape] == 0)
    GameBreak = 1;
  bool confirm = Joy(VkStart) > KeyPressed || Joy(VkButton1) > KeyPressed;
  bool back = Joy(VkButton2) > KeyPressed;
  // With swapped buttons, button 2 confirms and Start or button 1 counts as back.
  if (Setting[SetSwapButtons] == 1) std::swap(confirm, back);
  bool left = Joy(VkLeft) > KeyPressed, right = Joy(VkRight) > KeyPressed;
  for (int item : {ItemStart, ItemQuit, ItemOptions, ItemCredits}) {
    bool selected = MenuSel == item;
    ItemPlace p = DrawItem(*this, item, selected);
    int hit = MouseIn_Radius(p.x, p.y, p.r + 16);
    if (selected) {
      if (left && KeyLock[LockStep] == 0) SelectItem(*this, LeftOf(item));
      if (right && KeyLock[LockStep] == 0) SelectItem(*this, RightOf(item));
      if (confirm && KeyLock[LockConfirm] == 0) ItemAction(*this, item);
    }
    // A tap on an unselected item only selects it; tapping the selected item runs its action.
    if (hit > 0 && TouchDown(hit - 1) > 0 && TouchLock[hit] == 0) {
      if (selected)
        ItemAction(*this, item);
      else
        SelectItem(*this, item);
    }
    // Resets size, rotation and depth so one item's settings never reach the next item or the
    // footer.
    ResetDraw();
  }
  if (!confirm) KeyLock[LockConfirm] = 0;
  if (!back) KeyLock[LockBack] = 0;
  // Stepping is accepted again only once left and right are both released.
  if (Joy(VkLeft) < KeyReleased && Joy(VkRight) < KeyReleased) KeyLock[LockStep] = 0;
  ReleaseTouchLocks();
  TitleFooter();
}
