// Start-up and the main loop.
#include <algorithm>
#include <cstdio>

#include "MyGame.h"

MyGame ThisGame;

void Heartbeat() { ThisGame.KeepAlive(); }

std::string HomeFromPath(const char* path) {
  std::string p = path ? path : "";
  size_t cut = p.find_last_of("/\\");
  return cut == std::string::npos ? "." : p.substr(0, cut);
}

int MyGame::Launch(const char* path) {
  home = HomeFromPath(path);
  Begin(GameNumber, "Brimble");
  if (!HasWindow()) {
    fprintf(
        stderr,
        "Brimble needs a display and none could be opened; to run without one: xvfb-run -a %s\n",
        path);
    Terminate();
    return 1;
  }
  GameVersion = 1;
  BoardCount = 4;
  SetKeyword("Kvi o9zee1UWx vxr i8ek evT P9Wydl jG9 q8ek 0f the S0CK5 are in paIRs");
  Smooth(0);
  for (int i = 0; i < SettingCount; i++) Setting[i] = 0;
  Setting[SetSfxVolume] = 7;
  Setting[SetMusicVolume] = 7;
  Setting[SetInvertStickY] = 1;
  Setting[SetBoard] = 2;
  KeyDefaults();
  Load();
  AddDefaultCredits();
  DebugMode = Setting[SetDebugStats];
  LoadTo = 1;
  GameMode = ModeTitle;
  Difficulty = 0;
  MenuPhase = 0;
  SubScreen = ScreenNone;
  TitleZoom = 1.0f;
  FlushGame();
  NextUpdate = 0;
  NextRender = 0;
  PanelOffset = 0;
  PanelPage = 0;
  PanelTimer = 0;
  OnlineValid = 0;
  Save();
  GameLoop();
  return WindowLost() ? 1 : 0;
}

void MyGame::GameLoop() {
  GameBreak = 0;
  while (GameBreak == 0) KeepAlive();
  // A save still in progress is finished before the framework closes.
  while (SaveStep > 0) SaveBit();
  Terminate();
}

// A focused step is due at or after its time, or at once when the clock went back.
static bool FocusedIsDue(int now, int next) { return now >= next || now < next - ClockJump; }

bool FocusedDue(int now, int& next) {
  if (FocusedIsDue(now, next)) {
    next = now + UpdateStep;
    return true;
  }
  return false;
}

bool IdleDue(int now, int& next) {
  if (now > next) {
    next += IdleStep;
    return true;
  }
  if (now < next - ClockJump) {
    next = now + IdleStep;
    return true;
  }
  return false;
}

// A volume or overscan step from the settings file, kept to the sliders' range.
static float SliderStep(int v) {
  return static_cast<float>(v < 0 ? 0 : v > SliderMax ? SliderMax : v);
}

int FocusedWait(int now, int nextUpdate, int nextRender) {
  if (FocusedIsDue(now, nextUpdate) || FocusedIsDue(now, nextRender)) return 0;
  return std::min(nextUpdate, nextRender) - now;
}

void MyGame::KeepAlive() {
  SFXVol = SliderStep(Setting[SetSfxVolume]) / 10.0f;
  MusicVol = SliderStep(Setting[SetMusicVolume]) / 10.0f;
  Overscan = SliderStep(Setting[SetOverscan]) / 50.0f;
  if (Active == 1) {
    if (FocusedDue(Mills(), NextUpdate)) Update();
    if (FocusedDue(Mills(), NextRender)) Render();
    if (PauseOn == 0) MusicHandler();
    // With nothing due, sleep until the earlier step rather than spin a core.
    int now = Mills();
    int wait = FocusedWait(now, NextUpdate, NextRender);
    if (Active == 1 && wait > 0) RestUntil(now + wait);
  }
  if (Active <= 0) {
    if (IdleDue(Mills(), NextUpdate)) PollInput(Setting[SetInvertStickY]);
    if (IdleDue(Mills(), NextRender)) Render();
    Rest(IdleStep);
  }
}
