// One update and one render of the game.
#include "MyGame.h"

void MyGame::Update() {
  PreviousTime = CurrentTime;
  CurrentTime = Mills();
  float d = static_cast<float>(CurrentTime - PreviousTime);
  if (d > 128) d = 128;
  if (d < 5) d = 5;
  TickFactor = d / 16.666666666666668f;
  PollInput(Setting[10]);
  BufferGame();
}

void MyGame::Render() { RenderGame(ViewW, ViewH); }
