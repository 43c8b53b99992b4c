// Sizes of every fixed table in the framework and the game, and the few
// numbers that files and the score server rely on.
#pragma once

// Draw commands
constexpr int DrawRecordSize = 30;                                // doubles per draw command
constexpr int DrawListDoubles = 500000;                           // 4,000,000 bytes
constexpr int DrawListRecords = DrawListDoubles / DrawRecordSize; // 16,666 whole records
constexpr int DrawRRecords = 50000;                               // renderer's copy
constexpr int DrawSetSize = 50;                                   // floats of drawing state
constexpr int FadeDivisor = 27; // DrawSet entry: clear-colour fade divisor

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
constexpr int CreditLines = 2048;

// Sound effects and music
constexpr int SFXDataInts = 10; // per effect: bytes, frames, channels, bytes per sample, rate
constexpr int MusicWav = 1;     // music stream types; 0 is no music
constexpr int MusicOgg = 2;
constexpr int MusicWavBlock = 16384;   // bytes of file data per WAV block
constexpr int MusicOggSamples = 16384; // 16-bit samples, all channels, per Ogg block

// Input
constexpr int KeyCodeFirst = 32; // GLFW knows no key below Space
constexpr int KeyCodeLast = 348; // ... and none above Menu
constexpr int PadCount = 4;
constexpr int PadBlock = 100;     // JoyState floats per pad
constexpr int PadInputs = 45;     // buttons, and axes, read per pad
constexpr int PadAxisBase = 50;   // block entry of axis 0
constexpr int PadIdentified = 98; // block entry: seen at rest once
constexpr int PadPresent = 99;    // block entry: plugged in now
constexpr int PadCodeBase = 500;  // input code of pad 0 button 0
constexpr int PadCodeLast = 897;  // pad 3 axis 47
constexpr int PadNameChars = 128;
constexpr int PointerRecords = 10;
constexpr int PointerFields = 10;
constexpr int VirtualKeyCount = 16;
constexpr int BindingRowFirst = 48; // oldest binding slot of a virtual key
constexpr int BindingRowLast = 63;  // newest
constexpr int IgnorePressSlots = 1024;
constexpr float DeadZone = 0.25f;
constexpr int LatchSlots = 100; // KeyLock and TouchLock

// Screen grabs and pixel buffers
constexpr int ScreenshotSlot = 100; // the last screenshot's pixels
constexpr int ScratchSlot = 101;    // framebuffer read-back, bottom row first
constexpr int ScreenCopySlot = 102; // the drawable copy of the screen
constexpr int LastBufferSlot = 100; // pixel buffers may take slots 0 to this
constexpr int MaxSlotSide = 4096;   // largest texture side a grab or buffer gets

// Scrambling and checksums: the score server and the save file depend on these numbers
constexpr int KeywordChars = 1024;
constexpr int ScrambleEntries = 64;
constexpr int ScrambleRange = 92; // scrambled characters run from 32 to 32 + 91
constexpr int ChecksumModulus = 3717;

// HTTP client
constexpr int HttpDefaultPort = 80;
constexpr int ConnectWaitSec = 3;
constexpr int ConnectWaitUsec = 3;
constexpr int ReceiveTimeoutMs = 5000;
constexpr int ReceiveChunk = 10000;
constexpr int ExchangeDeadlineMs = 10000;
constexpr int ReplyLimit = 65536; // bytes of a reply kept

// Drawing and images
constexpr int SmoothEntry = 49;     // DrawSet entry: texture smoothing
constexpr int BatchLimit = 50000;   // triangles before a batch is closed and reopened
constexpr int OvalSegments = 36;    // segments of an oval or fan
constexpr int LoadableSlots = 100;  // PNG files load into slots 0 to 99
constexpr int MaxSpriteSide = 2048; // largest sprite side a sheet or image may ask for
constexpr int BlurKey = 200;        // renderer texture key of slot n's blur block: BlurKey + n
constexpr int MaxImageSide = 8192;  // largest picture or packed texture side a load accepts
