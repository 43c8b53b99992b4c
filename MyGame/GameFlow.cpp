// Starting and clearing a game, and the in-game pause triggers.
#include <cstring>

#include "MyGame.h"

// Flushing comes first because it zeroes GameVar and the map. Health and the level built by GetLev
// must be set after the flush, or they would be wiped.
void MyGame::LoadGame() {
  FlushGame();
  Setting[SetGamesStarted] += 1;
  GameVar[GvHealth] = 4;
  PlayMusic("usage.ogg");
  GetLev();
  GameMode = ModeInGame;
}

void MyGame::FlushGame() {
  PauseOn = 0;
  EndFlag = 0;
  EndTimer = 0;
  memset(Bullets, 0, sizeof Bullets);
  memset(Map, 0, sizeof Map);
  memset(GameVar, 0, sizeof GameVar);
  // Stars are zeroed before ResetStars refills them.
  memset(Stars, 0, sizeof Stars);
  ResetStars(100);
  memset(Particles, 0, sizeof Particles);
  CamX = CamY = CamTargetX = CamTargetY = 0;
}

// The pause icon is invisible (alpha 0) unless a pointer started the game. Escape or Start pauses
// only after Enter and Start were released since the last pause.
void MyGame::Ingame() {
  ResetDraw();
  SetSize(1);
  SetCol(255, 255, 255, PointerStarted == 0 ? 0.0f : 0.4f);
  if (Button(ImgIcons, 32, 32, 0) > 0) {
    PauseOn = 1;
    LockKeys();
    PauseSel = 1;
  }
  if (PlayKey(BtnEnter) == 0 && Joy(VkStart) < KeyReleased) KeyLock[LockPause] = 0;
  if ((PlayKey(BtnEscape) != 0 || Joy(VkStart) > KeyPressed) && KeyLock[LockPause] == 0) {
    PauseOn = 1;
    PauseSel = 1;
    LockKeys();
  }
}
