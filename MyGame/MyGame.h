// The game: one static object, ThisGame, holds every piece of game, menu and
// score state in fixed tables.
#pragma once

#include <string>

#include "VARNCore.h"

class MyGame : public VARNCore {
public:
  MyGame() {}
  ~MyGame() {}

  int GameVersion;
  int BoardCount;
  int Setting[SettingCount];
  int GameMode, Difficulty, MenuPhase, SubScreen;
  float TitleZoom;
  int NextUpdate, NextRender;
  int PanelOffset, PanelPage, PanelTimer, OnlineValid;
  int PauseOn;
  int SaveStep;
  float TickFactor;
  int PreviousTime, CurrentTime;
  float ViewW, ViewH;
  std::string CreditLine[CreditLines];

  // --- start-up and main loop ---
  int Launch(const char* path);
  void GameLoop();
  void KeepAlive();
  void Update();
  void Render();

  // --- key bindings and latches ---
  // A screen acts on an input only while its latch is 0 and clears it on release.
  int KeyLock[LatchSlots];
  int TouchLock[LatchSlots];
  void KeyDefaults();
  void LockKeys();
};

extern MyGame ThisGame;

// The directory part of the executable's path: "." when there is none.
std::string HomeFromPath(const char* path);

// Pacing of the main loop. Focused steps are due at or after their time and
// reschedule from now; idle steps are due strictly after and advance by 150 ms.
// Either re-bases when the clock has jumped back by more than ten seconds.
bool FocusedDue(int now, int& next);
bool IdleDue(int now, int& next);

void Heartbeat();
