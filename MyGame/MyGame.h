// The game: one static object, ThisGame, holds every piece of game, menu and
// score state in fixed tables.
#pragma once

#include <string>

#include "GameDefs.h"
#include "VARNCore.h"

using GameRecord = float[RecordFields];

class MyGame : public VARNCore {
public:
  MyGame() {}
  ~MyGame() {}

  // --- start-up and main loop ---
  int GameVersion;
  int BoardCount; // score boards sent and parsed
  int Setting[SettingCount];
  int NextUpdate, NextRender;
  int Launch(const char* path);
  void GameLoop();
  void KeepAlive();

  // --- update, dispatch and the end of a game ---
  int GameMode, Difficulty, MenuPhase, SubScreen;
  float TickFactor; // time since the last update in 60 Hz ticks
  int CurrentTime;  // the clock at the last update
  int PointerHeld, PointerStarted;
  int PauseOn, PauseSel;
  int EndFlag, EndKind;
  float EndTimer;
  float GameVar[GameVarCount];
  float ViewW, ViewH;
  void Update();
  void Render();
  void LoopTarget();
  void LoadGame();
  void FlushGame();
  void EndGame(int kind);
  void Ingame();
  void DrawEndBanner();

  // --- asset loader and loading screen ---
  void Loader();
  void LoadingScreen();

  // --- particles, star field and menu background ---
  GameRecord Particles[ParticleRecords];
  GameRecord Stars[StarRecords];
  int StarCount;
  void ThrowParticle(float x, float y, float hue, int row, int kind, float direction, float speed);
  float* FreeParticle(); // the first free record of the 256 in use, or nullptr
  void DoParticles();
  void ResetStars(int count);
  void StarfieldScroll(float dx, float dy);
  void MakePlatBG();
  void AddPlatBG();

  // --- title menu and difficulty list ---
  int MenuSel;
  float TitleZoom;
  float DiffListY;
  int GearAngle;
  void DoMenu();
  void Menu_Background();
  void Menu_Start();
  void Menu_Default(const std::string& items, const std::string& notes);
  void LoadMenu();
  void TitleFooter(); // the short line under both title phases

  // --- pause screen ---
  int PauseSlide, PauseIdle;
  void PauseMenu();

  // --- level map and generation ---
  GameRecord Map[MapStoredRows * MapColumns];
  void Put(int column, int row, int code);
  int isAt(int column, int row);
  int isSolid(int column, int row);
  void GetLev();
  std::string LevelName();
  // 1 to 3: Random and any value out of range play as Normal.
  int PlayingDifficulty();

  // --- game tick ---
  GameRecord Bullets[BulletRecords];
  float CamX, CamY, CamTargetX, CamTargetY, CamDX, CamDY, CamPrevX, CamPrevY;
  void DoGame();
  void Gimme(int points);
  void Gimme(int points, float x, float y);
  void Gimme(int points, float x, float y, float hue);
  void Shoot(float x, float y, float vx, float vy);
  void Scroll(float divisor);
  // Steps of one tick, by area.
  void AimCamera();
  void TickBullets();
  void TickCells(int difficulty);
  void TickPlayer(float volume);

  // --- score tables and score display ---
  int ScoreTable[ScoreEntries];
  int OnlineScore[ScoreEntries];
  char OnlineName[ScoreEntries][OnlineNameChars];
  int OnlineValid;
  int PanelOffset, PanelPage, PanelTimer;
  void HandleDefaultScoreboards();
  void DisplayScoreboard();
  void DefaultScoreDisplay(int hearts);

  // --- settings file, save file and online exchange ---
  int SaveStep, SaveSum;
  int SaveAgain; // a save was asked for while one was being written
  int NamePrompt, NamePromptDone;
  void Load();
  void Save();
  void SaveBit();
  void SendScores(int quiet);

  // --- options screen ---
  int OptionY, OptionRow, OptionSel, OptionScroll, DragY;
  void Options();
  void OptionsList();
  void AddOptionLabel(const std::string& caption);
  int AddLinearOption(int setting, int frame, const std::string& caption, int max);
  int AddToggleOption(int setting, int frame, const std::string& caption, const std::string& text0,
                      const std::string& text1);

  // --- name entry ---
  bool HasName(); // any of the twelve cells holds a code
  std::string ShowName();
  void EnterYourName();

  // --- credits ---
  std::string CreditLine[CreditLines];
  int CreditCount;
  float CreditScroll, CreditPhase;
  void AddCredits(const std::string& line);
  void AddDefaultCredits();
  void Credits();

  // --- key redefinition ---
  int RedefRow, RedefCol;
  int CaptureDelay; // updates a starting capture still locks every held input
  int RedefTimer;   // updates left to press the key to bind
  int TestTimer;    // updates left in test mode
  void RedefineKeys();

  // --- key bindings and latches ---
  // A screen acts on an input only while its latch is 0 and clears it on release.
  int KeyLock[LatchSlots];
  int TouchLock[LatchSlots];
  void KeyDefaults();
  void LockKeys();
  void ReleaseTouchLocks(); // clears the latch of every pointer not pressed
};

extern MyGame ThisGame;

// One pass of the main loop on ThisGame, for code that drives the loop itself.
void Heartbeat();

// The directory part of the executable's path: "." when there is none.
std::string HomeFromPath(const char* path);

// Pacing of the main loop. Focused steps are due at or after their time and
// reschedule from now; idle steps are due strictly after and advance by 150 ms.
// Either re-bases when the clock has jumped back by more than ten seconds.
bool FocusedDue(int now, int& next);
bool IdleDue(int now, int& next);
// Milliseconds until the earlier focused step is due; 0 while either is due.
int FocusedWait(int now, int nextUpdate, int nextRender);
