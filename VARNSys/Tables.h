// Sizes of every fixed table in the framework and the game, and the few
// numbers that files and the score server rely on.
#pragma once

// Draw commands
constexpr int DrawRecordSize = 30;      // doubles per draw command
constexpr int DrawListDoubles = 500000; // 4,000,000 bytes
constexpr int DrawListRecords = 16666;  // whole records that fit in DrawList
constexpr int DrawRRecords = 50000;     // renderer's copy
constexpr int DrawSetSize = 50;         // floats of drawing state
constexpr int FadeDivisor = 27;         // DrawSet entry: clear-colour fade divisor

// Asset slots
constexpr int ImageSlots = 105;
constexpr int SoundSlots = 105;
constexpr int SoundSources = 32; // 0-30 effects, 31 music
constexpr int MusicSource = 31;
constexpr int MusicBuffers = 4;

// Input tables
constexpr int ButtonStates = 128;
constexpr int TouchValues = 100;
constexpr int JoyValues = 400;
constexpr int RedefSlots = 1024;
constexpr int KeyvValues = 128;
constexpr int KeyNames = 350;

// Text buffers
constexpr int TitleChars = 1024;
constexpr int TempstrSysChars = 1024;
constexpr int ScratchTexts = 30;
constexpr int ScratchChars = 16384;
constexpr int ScreenshotNameChars = 128;

// Files
constexpr int OutBufBytes = 20000;
constexpr int OutBufLimit = 19990;  // BulkInt refuses above this fill
constexpr int NothingRead = -37171; // an integer read past the end of a file

// Window
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;

// Main loop pacing, in milliseconds
constexpr int UpdateStep = 16;
constexpr int IdleStep = 150;
constexpr int ClockJump = 10000;

// Game
constexpr int GameNumber = 570;
constexpr int SettingCount = 200;
constexpr int GameVarCount = 1024;
constexpr int ScoreTableSize = 22000;
constexpr int CreditLines = 2048;

// Drawing and images
constexpr int SmoothEntry = 49;       // DrawSet entry: texture smoothing
constexpr int BatchLimit = 50000;     // triangles before a batch is closed and reopened
constexpr int OvalSegments = 36;      // segments of an oval or fan
constexpr int ScreenCopySlot = 102;   // image slot of the copy of the screen
constexpr int LoadableSlots = 100;    // PNG files load into slots 0 to 99
constexpr int MaxSpriteSide = 2048;   // largest sprite side a sheet or image may ask for
constexpr int MaxTextureSide = 16384; // largest texture side a sheet may pack into
