// The per-update input step: polls the devices and turns the framework's
// fixed keys into the core's flags.
#include "VARNCore.h"

static int UpdateCountLive = 0;

// Flips a flag once per press, however long the key is held.
static void ToggleOnPress(int down, int& latch, int& flag) {
  if (down == 0) latch = 0;
  if (down == 1 && latch == 0) {
    latch = 1;
    flag = 1 - flag;
  }
}

void VARNCore::PollInput(int invert) {
  UpdateCountLive++;
  if (Mills() >= UpdateSec + 1000 || Mills() <= UpdateSec - 1000) {
    UpdateSec = Mills();
    UpdateCount = UpdateCountLive;
    UpdateCountLive = 0;
  }
  ASys.PollInputB(invert);
  ToggleOnPress(ASys.ButtonState[68], DebugToggle, DebugMode);
  if (ASys.ButtonState[69] == 1) {
    LoadTo = 1;
    return;
  }
  ToggleOnPress(ASys.ButtonState[64], ScreenshotToggle, ScreenshotMode);
  if (ASys.ButtonState[100] == 1) GameBreak = 1;
  if (ASys.ButtonState[63] >= -1) Active = ASys.ButtonState[63];
}
