// Sizes of every fixed table in the framework and the game, and the few
// numbers that files and the score server rely on.
#pragma once

// Draw commands
constexpr int DrawRecordSize = 30;                                // doubles per draw command
constexpr int DrawListDoubles = 500000;                           // 4,000,000 bytes
constexpr int DrawListRecords = DrawListDoubles / DrawRecordSize; // 16,666 whole records
constexpr int DrawRRecords = 50000;                               // renderer's copy
constexpr int DrawSetSize = 50;                                   // floats of drawing state

// Draw command kinds, the value at RecKind.
constexpr int CmdRect = 1;
constexpr int CmdQuad = 2;
constexpr int CmdOval = 3;
constexpr int CmdLine = 4;
constexpr int CmdFan = 5;
constexpr int CmdTri = 6;
constexpr int CmdImage = 11;
constexpr int CmdQuadImage = 12;
constexpr int CmdBlurImage = 13;
constexpr int CmdBlend = 50;

// Draw command fields: where each value sits in a command's DrawRecordSize doubles.
constexpr int RecKind = 0;
constexpr int RecX = 1; // centre, relative to the middle of the virtual screen
constexpr int RecY = 2;
constexpr int RecW = 3; // size, already scaled by the size state
constexpr int RecH = 4;
constexpr int RecCorners = 1;  // quads and triangles: corner k at RecCorners + 2k (x, then y)
constexpr int RecBlend = 1;    // blend commands: the new blend mode
constexpr int RecColour1 = 10; // alpha, red, green, blue
constexpr int RecColour2 = 14; // alpha, red, green, blue
constexpr int RecRot = 18;     // degrees
constexpr int RecThick = 19;   // half the line thickness
constexpr int RecSpare = 20;   // DrawSet's spare entry, carried along
constexpr int RecDepth1 = 21;
constexpr int RecDepth2 = 22;
constexpr int RecSpare3 = 23;     // DrawSet's three spare entries, carried along
constexpr int RecFrameAsked = 27; // the frame an image call asked for
constexpr int RecImage = 28;      // image slot
constexpr int RecFrame = 29;      // frame drawn; the renderer writes 0 over one out of range

// DrawSet entries: the drawing state each command is stamped with.
constexpr int DsColour1 = 0; // alpha, red, green, blue
constexpr int DsColour2 = 4; // alpha, red, green, blue
constexpr int DsRot = 8;
constexpr int DsThick = 9;      // half the line thickness
constexpr int DsSpare = 10;     // set by nothing, carried into every command
constexpr int DsSizeX = 11;     // size in virtual-screen units
constexpr int DsSizeY = 12;     // negative at a positive size
constexpr int DsSpare3 = 13;    // three entries, set by nothing, carried into every command
constexpr int DsClsNow = 21;    // clear colour shown: red, green, blue
constexpr int DsClsTarget = 24; // clear colour it fades towards: red, green, blue
constexpr int FadeDivisor = 27; // clear-colour fade divisor
constexpr int DsDepth1 = 31;
constexpr int DsDepth2 = 32;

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
// Pointer record fields; record p starts at Touch[PointerFields * p].
constexpr int PtrX = 1; // virtual-screen position
constexpr int PtrY = 2;
constexpr int PtrLastX = 3; // position one poll before; -100 while up
constexpr int PtrLastY = 4;
constexpr int PtrDown = 5;    // primary button
constexpr int PtrDownAlt = 6; // secondary button
constexpr int PtrHeld = 7;    // polls the primary button has been down
constexpr int PtrMoveX = 8;   // movement since the last poll, 0 while up
constexpr int PtrMoveY = 9;
// The fixed ButtonState slots the hard-wired keys set.
constexpr int BtnUp = 0;
constexpr int BtnLeft = 3;
constexpr int BtnRight = 5;
constexpr int BtnDown = 8;
constexpr int BtnAction = 10; // six action buttons, 10 to 15
constexpr int BtnActionLast = 15;
constexpr int BtnFocus = 63;      // 1 while focused, counting down without focus
constexpr int BtnShotMode = 64;   // F2: toggles screenshot mode
constexpr int BtnFullscreen = 65; // F11
constexpr int BtnScreenshot = 66; // F10: the next render saves a screenshot
constexpr int BtnWireframe = 67;  // F9
constexpr int BtnDebug = 68;      // F1: toggles the debug statistics
constexpr int BtnReload = 69;     // asks the game to load again
constexpr int BtnEnter = 98;
constexpr int BtnEscape = 99;
constexpr int BtnQuit = 100; // F4 or the window's close button
// Gamepad buttons in a pad's block, in the layout GLFW gives gamepads.
constexpr int PadBack = 6;
constexpr int PadStart = 7;
constexpr int PadDpadUp = 10;
constexpr int PadDpadRight = 11;
constexpr int PadDpadDown = 12;
constexpr int PadDpadLeft = 13;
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
constexpr int SmoothEntry = 49;     // DrawSet entry: 1 smooths textures
constexpr int BatchLimit = 50000;   // triangles before a batch is closed and reopened
constexpr int OvalSegments = 36;    // segments of an oval or fan
constexpr int LoadableSlots = 100;  // PNG files load into slots 0 to 99
constexpr int MaxSpriteSide = 2048; // largest sprite side a sheet or image may ask for
constexpr int BlurKey = 200;        // renderer texture key of slot n's blur block: BlurKey + n
constexpr int MaxImageSide = 8192;  // largest picture or packed texture side a load accepts
