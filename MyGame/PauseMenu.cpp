// The pause screen: quit, resume and options buttons that slide away when the
// player leaves the pause alone.
#include "MyGame.h"

// Buttons sink out of sight after 360 quiet updates and come back quickly on any input.
static void SlidePauseButtons(MyGame& g) {
  g.PauseIdle -= 1;
  if (g.PauseIdle >= -359) g.PauseSlide -= 64;
  if (g.PauseIdle < -359) g.PauseSlide += 4;
  if (g.PauseSlide < 0) g.PauseSlide = 0;
  if (g.PauseSlide > 480) g.PauseSlide = 480;
  if (g.PointerHeld > 0) g.PauseIdle = 0;
}

static void MovePauseSelection(MyGame& g) {
  if (g.KeyLock[LockHorizontal] == 0 && g.Joy(VkRight) > KeyPressed) {
    g.KeyLock[LockHorizontal] = 1;
    g.PauseSel += 1;
    g.PlaySFX(SfxCursor);
    g.PauseIdle = 0;
  }
  if (g.KeyLock[LockHorizontal] == 0 && g.Joy(VkLeft) > KeyPressed) {
    g.KeyLock[LockHorizontal] = 1;
    g.PauseSel -= 1;
    g.PlaySFX(SfxCursor);
    g.PauseIdle = 0;
  }
  if (g.PauseSel < 0) g.PauseSel = 2;
  if (g.PauseSel > 2) g.PauseSel = 0;
  if (g.Joy(VkLeft) < KeyReleased && g.Joy(VkRight) < KeyReleased) g.KeyLock[LockHorizontal] = 0;
}

// One pause button: drawn larger while selected, pressed by the first pointer or by confirm.
static bool PausePress(MyGame& g, int which, int r, bool confirm) {
  if (confirm && g.PauseSel == which) {
    r = 1;
    g.PauseIdle = 0;
  }
  return r == 1;
}

void MyGame::PauseMenu() {
  ResetDraw();
  SetCLSRot(Mills() / 32.0f, 0, 40);
  Text(100, 100, std::string("Paused!"), 0);
  float y = static_cast<float>(static_cast<int>(ViewH - 128 + PauseSlide));
  SlidePauseButtons(*this);
  ResetDraw();
  const int confirmKeys[] = {VkButton1, VkButton2, VkBack, VkStart};
  bool anyDown = false, allUp = true;
  for (int vk : confirmKeys) {
    if (Joy(vk) > KeyPressed) anyDown = true;
    if (Joy(vk) >= KeyReleased) allUp = false;
  }
  if (allUp) KeyLock[LockConfirm] = 0;
  bool confirm = anyDown && KeyLock[LockConfirm] == 0;

  SetSize(PauseSel == 1 ? 1.5f : 1);
  if (PausePress(*this, 1, Button(ImgIcons, ViewW / 2, y, 0), confirm)) {
    PauseOn = 0;
    PlaySFX(SfxConfirm, 1);
    LockKeys();
  }
  SetSize(PauseSel == 0 ? 1.5f : 1);
  if (PausePress(*this, 0, Button(ImgIcons, ViewW * 0.25f, y, 1), confirm)) {
    PauseOn = 0;
    PlaySFX(SfxConfirm, 1);
    LockKeys();
    EndGame(EndQuit);
  }
  SetSize(PauseSel == 2 ? 1.5f : 1);
  GearAngle = (GearAngle + 1) % 360;
  SetRot(static_cast<float>(-GearAngle));
  int gear = Button(ImgIcons, ViewW * 0.75f, y, 3);
  SetRot(static_cast<float>(GearAngle));
  DrawImg(ImgIcons, ViewW * 0.75f, y, 4);
  if (PausePress(*this, 2, gear, confirm)) {
    SubScreen = ScreenOptions;
    PlaySFX(SfxConfirm, 1);
    LockKeys();
  }
  MovePauseSelection(*this);
}
