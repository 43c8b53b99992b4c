// The game's table sizes and the names of every numbered position it reads:
// settings, game variables, modes, screens, keys, latches, slots and record fields.
#pragma once

#include "Tables.h"

// --- table sizes ---
constexpr int GameVarCount = 1024;
constexpr int RecordFields = 10; // floats in a map cell, bullet, particle or star
constexpr int MapColumns = 1024;
constexpr int MapRows = 12;       // rows the level uses; row 11 is the ground
constexpr int MapStoredRows = 24; // the drawing pass reads rows 0 to 23
constexpr int BulletRecords = 50;
constexpr int ParticleRecords = 260;
constexpr int ParticlesUsed = 256;
constexpr int StarRecords = 260;
constexpr int ScoreEntries = 22000;
constexpr int BoardStride = 20; // score-table entries per board
constexpr int OnlineNameChars = 16;
constexpr int CreditFillable = 1024;

// --- persistent settings: 0-99 in Settings.sav, 100-199 in the save file ---
enum SettingSlot {
  SetSfxVolume = 0,     // 0..10
  SetMusicVolume = 1,   // 0..10
  SetInvertStickY = 10, // 1 inverts the thumbsticks' y
  SetSwapButtons = 13,  // 1 swaps confirm and back on the title row
  SetOverscan = 20,     // 0..10
  SetDebugStats = 22,   // statistics line
  SetMotionReduction = 23,
  SetIdDate = 24, // user identity: date, time, random number, check
  SetIdTime = 25,
  SetIdRandom = 26,
  SetIdCheck = 27,
  SetNameFirst = 50, // twelve name cells, two per setting, to 55
  SetNameLast = 55,
  SetGamesStarted = 100,
  SetBoard = 101,    // highlighted difficulty and score board, 1..4
  SetCopyDate = 124, // the identity's copy in the save file
  SetCopyTime = 125,
  SetCopyRandom = 126,
  SetCopyCheck = 127,
};

// --- game variables (floats) ---
enum GameVarSlot {
  GvColumn = 1, // player's cell
  GvRow = 2,
  GvFracX = 3, // player's fraction of a cell, -0.5..0.5
  GvFracY = 4,
  GvScreenX = 8, // player's screen x and screen y less 20, last tick
  GvScreenY = 9,
  GvSpeedY = 14,  // tenths of a cell per tick, negative is up
  GvCamLeft = 18, // the camera never scrolls left of this
  GvScore = 50,
  GvHealth = 51, // 4 at start, -1 dead
  GvShownScore = 52,
  GvHurt = 56, // ticks the player cannot be hit
  GvLevel = 57,
  GvLength = 67,   // level length in columns
  GvIntro = 68,    // level intro timer
  GvScenery = 100, // sprite k: frame at 100 + 10k, x at 101 + 10k
};

// --- modes and screens ---
enum GameModeId { ModeTitle = 0, ModeBackToTitle = 1, ModeInGame = 10, ModeStartGame = 11 };
enum SubScreenId {
  ScreenNone = 0,
  ScreenOptions = 1,
  ScreenCredits = 2,
  ScreenRedefine = 3,
  ScreenName = 4,
};
enum DifficultyId { DiffEasy = 1, DiffNormal = 2, DiffHard = 3, DiffRandom = 4 };
enum EndKindId { EndQuit = -1, EndNone = 0, EndGameOver = 1 };

// --- virtual keys and the fixed buttons the game reads ---
enum VirtualKey {
  VkUp = 0,
  VkRight = 1,
  VkDown = 2,
  VkLeft = 3,
  VkStart = 8,
  VkBack = 9,
  VkButton1 = 10,
  VkButton2 = 11,
  VkButton3 = 12,
  VkButton4 = 13,
};
constexpr float KeyPressed = 0.5f;  // a virtual key above this is pressed
constexpr float KeyReleased = 0.3f; // ... and below this released

// --- input latches: KeyLock and TouchLock entries ---
enum LatchSlot {
  LockVertical = 0,    // up/down; the name entry's repeat countdown
  LockHorizontal = 1,  // left/right of the name entry and pause
  LockRowPress = 2,    // a row's press or the options drag; the name entry's repeat delay
  LockStep = 5,        // title and list stepping, sliders; 50 under the end banner
  LockRepeatDelay = 6, // the difficulty list's auto-repeat delay
  LockConfirm = 10,
  LockBack = 11,
  LockPanelPage = 13,
  LockLeave = 15,   // leaving the credits or options
  LockCapture = 66, // key redefinition capture state
  LockPause = 98,
  LockEscape = 99,
  TouchList = 0,    // TouchLock: the difficulty list's click
  TouchPointer = 1, // TouchLock: pointer t at TouchPointer + t
};

// --- image slots ---
enum ImageSlot {
  ImgPlayer = 0,
  ImgLevel = 1,
  ImgScenery = 5,
  ImgIcons = 50,
  ImgFont = 51,
  ImgOptionIcons = 52,
  ImgMenuBack = 53,
  ImgLogo = 54,
  ImgParticles = 55,
  ImgMenuBG = 56,
  ImgMenuFront = 57,
  ImgEmblem = 60,
};

// --- sound effects ---
enum SoundId {
  SfxBounce = 1, // 1 to 3
  SfxShot = 4,   // 4 to 6
  SfxPickup = 7,
  SfxFall = 8,
  SfxSquash = 10, // 10 to 14
  SfxHit = 15,    // 15 and 16
  SfxHeart = 17,  // 17 and 18
  SfxHealth = 19,
  SfxTitle = 95,
  SfxConfirm = 98,
  SfxCursor = 99,
};

// --- record fields ---
enum MapCellField { CellCode = 0, CellFire = 5, CellBob = 6, CellAnim = 7 };
enum BulletField { BulKind = 0, BulX = 1, BulY = 2, BulVX = 3, BulVY = 4, BulArm = 7 };
enum ParticleField {
  PartKind = 0, // 0 free, 1 drifting, 2 falling, 3 bouncing, 4 slowing, 99 number
  PartX = 1,
  PartY = 2,
  PartVX = 3,
  PartVY = 4,
  PartRot = 5,
  PartSpin = 6, // kind 3: the floor it bounces on
  PartAlpha = 7,
  PartHue = 8,
  PartFrame = 9, // kind 99: the number shown
};
enum StarField { StarFrame = 0, StarX = 1, StarY = 2, StarSpeed = 3 };

// --- settings file, save file and online exchange ---
constexpr int FileSettings = 100; // Setting[0..99] live in Settings.sav, the rest in the save file
constexpr int BindingSlots = 64;  // binding slots written per virtual key
constexpr int ScoreBlock = 37;    // a block sum follows every score index p with p % 37 == 1
constexpr int ScoreBlockEnd = 1;
constexpr int SaveChunk = 1100; // score values per save step
enum SaveStepId {
  SaveRequested = 1,
  SaveOpenSettings = 2,
  SaveSettingsValues = 3,
  SaveBindingsFirst = 10, // one virtual key a step, to 25
  SaveBindingsLast = 25,
  SaveCloseSettings = 27,
  SaveOpenScores = 29,
  SaveScoreHead = 30,
  SaveScoresFirst = 31, // score chunks, to 59
  SaveScoresLast = 59,
  SaveFinish = 61,
};
enum BoardScoreSlot { BestScoreSlot = 0, LatestScoreSlot = 5 }; // within a board's 20 entries
constexpr int OnlineBlockFields = 22;                           // reply fields per board
constexpr int OnlineEntries = 5;
constexpr int OnlineNameKept = 12;
constexpr int ReplyShortest = 11; // shorter replies carry no tables

// --- options, name entry, credits and key redefinition ---
constexpr int VkStick2Up = 4; // the second thumbstick, 4 to 7
constexpr int VkStick2Right = 5;
constexpr int VkStick2Down = 6;
constexpr int VkStick2Left = 7;
constexpr int VkLeftShoulder = 14;
constexpr int VkRightShoulder = 15;
constexpr int SliderMax = 10;    // volumes and overscan run 0..10
constexpr int NameCells = 12;    // characters of the online name
constexpr int NameCodes = 64;    // codes a name cell can hold
constexpr int CaptureTime = 359; // updates to press a key to bind, and of test mode
enum CaptureState { CaptureIdle = 0, CaptureWaitRelease = 1, CaptureOn = 2 };

// --- level generation and the game tick ---
constexpr int GroundRow = 11;
constexpr int CellSize = 32; // level units per map cell
constexpr int LevelLengthCap = 1020;
constexpr int PlacementCounters = 20; // the generator draws all of them; 1 to 6 place items
enum CellCodeId {
  CodeEmpty = 0,
  CodeBlockFirst = 1, // six block looks, 1 to 6
  CodeBlockLast = 6,
  CodeEnemyFirst = 13, // four enemy looks, 13 to 16
  CodeEnemyLast = 16,
  CodeHeart = 19,
  CodeBonus = 20,
};
// What the tick does with a cell: any code from 13 to 18 acts as an enemy, 19 to 23 as a pick-up.
constexpr bool EnemyClass(int code) { return code > 12 && code < 19; }
constexpr bool PickupClass(int code) { return code > 18 && code < 24; }
enum PlacementStream { StreamBonus = 5, StreamHeart = 6 }; // enemies use 4 - d to 4
enum LevelFrame {
  FrameEnemyGun = 6,  // drawn over each enemy, swaying with its fire phase
  FrameEnemyBody = 7, // 7 to 10, the enemy's animation
  FrameBullet = 11,
  FrameHeart = 18,
};
enum PlayerFrame { FramePlayerBase = 1, FramePlayerBody = 0, FramePlayerFlicker = 2 };
constexpr int ImgHealthIcon = ImgOptionIcons; // frame 9 is the small health icon
constexpr int FrameHealthIcon = 9;
constexpr int BulletKindEnemy = 1;
constexpr int ParticleKindNumber = 99; // a floating score
constexpr int IntroTicks = 240;
constexpr int HurtTicks = 90;
constexpr int BulletArmTicks = 10;
constexpr int SceneryCount = 10;
enum SceneryField { SceneryFrame = 0, SceneryX = 1 }; // GameVar[GvScenery + 10k + field]

// --- score tables ---
constexpr int TopEntries = 5; // slots 0 to 4 of a board, highest first
constexpr int LastFirst = 5;  // slots 5 to 9, newest first
constexpr int PanelWidth = 180;
