// One update and one render of the game: the tick factor, the input poll, and
// either a loading step or the current mode or screen, a save step and the end banner.
#include "MyGame.h"

void MyGame::Update() {
  PointerHeld = mdall();
  int previous = CurrentTime;
  CurrentTime = Mills();
  float d = static_cast<float>(CurrentTime - previous);
  if (d > 128) d = 128;
  if (d < 5) d = 5;
  TickFactor = d / 16.666666666666668f;
  PollInput(Setting[SetInvertStickY]);
  ResetDraw();
  if (LoadTo >= 1) {
    Loader();
    BufferGame();
    return;
  }
  LoopTarget();
  SaveBit();
  DrawEndBanner();
  BufferGame();
}

void MyGame::Render() { RenderGame(ViewW, ViewH); }

void MyGame::LoopTarget() {
  if (SubScreen == ScreenNone) {
    if (GameMode == ModeTitle) DoMenu();
    if (GameMode == ModeBackToTitle) LoadMenu();
    if (GameMode == ModeInGame) {
      if (PauseOn == 0) {
        DoGame();
        Ingame();
      }
      if (PauseOn == 1) PauseMenu();
    }
    if (GameMode == ModeStartGame) LoadGame();
  }
  if (SubScreen == ScreenOptions) Options();
  if (SubScreen == ScreenCredits) Credits();
  if (SubScreen == ScreenRedefine) RedefineKeys();
  if (SubScreen == ScreenName) EnterYourName();
  DoParticles();
}
