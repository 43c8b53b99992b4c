// The end-of-game banner: it grows over the running game for two seconds, then
// shrinks over the title, and may open the name entry once when it has gone.
#include "MyGame.h"

void MyGame::EndGame(int kind) {
  if (EndFlag != 0) return;
  EndFlag = kind;
  EndKind = kind;
  EndTimer = 0;
}

// With no name set, the first ending opens the name entry once the banner has gone.
static void BannerGone(MyGame& g) {
  g.EndTimer = 0;
  if (g.HasName()) {
    g.NamePrompt = 0;
    g.NamePromptDone = 1;
  }
  if (g.NamePromptDone == 0 && g.NamePrompt == 1) {
    g.NamePromptDone = 1;
    g.SubScreen = ScreenName;
  }
}

void MyGame::DrawEndBanner() {
  if (EndFlag != 0) {
    EndTimer += TickFactor;
    if (EndTimer > 120) GameMode = ModeBackToTitle;
  }
  if (EndFlag == 0 && EndTimer > 0) {
    EndTimer -= 3 * TickFactor;
    if (EndTimer < 6) BannerGone(*this);
  }
  if (EndTimer <= 0) return;
  float T = EndTimer;
  ResetDraw();
  float s = T * 2 > 120 ? 120 : T * 2;
  float r = T * 3;
  float a = T / 80 + 0.1f > 0.4f ? 0.4f : T / 80 + 0.1f;
  bool still = Setting[SetMotionReduction] == 1;
  if (still) {
    s = 240;
    r = 360;
    a = 0.4f;
  }
  LockKeys();
  KeyLock[LockStep] = 50;
  const char* first = EndKind == EndQuit ? "Quit" : "Game";
  const char* second = EndKind == EndQuit ? "Game" : "Over";
  float cx = ViewW / 2, cy = ViewH / 2;
  bool on = EndFlag != 0;
  SetCol(128, 128, 0, a);
  SetRot(on ? r : 360 - r);
  Rect(cx, cy, 12 * s);
  SetCol(128, 64, 0, a);
  SetRot(on ? -r : r - 360);
  Rect(cx, cy, 10 * s);
  SetCol(0, 0, 0, a);
  SetRot(0);
  Rect(cx, cy, 8 * s);
  ResetDraw();
  SetSize(1.5f);
  float sl = (T - 20) * 32 > 0 ? 0 : (T - 20) * 32;
  if (still) sl = 0;
  Text(0.4f * ViewW - sl, cy - 24, std::string(first), 1);
  Text(0.6f * ViewW + sl, cy + 24, std::string(second), 1);
}
