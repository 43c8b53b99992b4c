// The framework core: the whole programming interface a game sees. The game
// class derives from it; its calls pass drawing and input on to the back end.
// Positions and sizes are in virtual-screen units: 800 across (512 when the
// window is taller than wide), (0, 0) at the upper left; angles are degrees.
#pragma once

#include <string>

#include "Tables.h"

class VARNCore {
public:
  char GameTitle[TitleChars]; // the title Begin was given; SetTitle replaces it
  int GameNum;                // names the data directory Data/<n>; keys scrambler and checksums
  std::string home;           // directory of the executable; every file name is relative to it
  char Tempstr[ScratchTexts][ScratchChars]; // rotating scratch texts behind fstr and its kin
  int TempstrUse;                           // index of the scratch text handed out last
  int UpdateSec, UpdateCount; // when the update rate was last counted, and that rate a second
  int RenderSec, RenderCount; // the same for renders
  int PolyCountR;             // polygons the last render drew
  int GameBreak;              // 1 once quitting was asked for (F4)
  int Active;                 // 1 while the window has focus, 0 or less once it lost it
  int LoadTo;                 // the loader's next step; the reload key sets it back to 1
  int DebugMode;              // 1 shows the statistics line; F1 flips it
  int ScreenshotMode;         // 1 asks the game to leave out its overlays; F2 flips it
  int MixJoy;                 // 1 lets pads stand in for the fixed buttons in PlayKey
  int RealW, RealH;           // framebuffer size in pixels
  int jscrWide, jscrHigh;     // virtual screen size in units
  float SFXVol, MusicVol;     // master volumes, 0 to 1
  float Overscan;             // margin kept for screens that crop their edges; 0 fills the window

  // --- lifecycle, clock and frame hand-over ---
  void Begin(int n, const std::string& title); // opens window and audio, seeds the random numbers
  void Terminate();                            // closes the back end, prints the run time
  int GetNum();                                // the game number
  int Mills();                                 // milliseconds since Begin or the last SetNum
  int StartTick();                             // the clock reading Mills counts from
  void Rest(int ms);                           // sleeps ms milliseconds
  // Sleeps until Mills() reaches when, waking within a fraction of a millisecond of it.
  void RestUntil(int when);
  void RenderGame(float& width, float& height); // draws the last handed-over list; gives view size
  void UpdateView(float& width, float& height); // fits the virtual screen to the framebuffer
  void BufferGame();     // hands this update's commands to the renderer, starts a new list
  void DrawStatistics(); // update and render rates and polygon count along the bottom
  void FlipFullscreen(); // between a window and full screen
  void Set3DS(int);      // stereo 3D is not supported here: does nothing

  // --- command list ---
  // The slot for the next command with its kind written, or nullptr when the list is full.
  double* NewCommand(int kind);
  // Counts the command written into the slot, first stamping the drawing state on it.
  void CommitCommand(bool stamp = true);
  void NewUpdateList(); // empties the list for the next update

  // --- drawing state ---
  void ResetDraw();                 // size 1, opaque white, no rotation, thin lines, depth 0.5
  void SetSize(float s);            // scale of later shapes, images and text
  void SetSize(float sx, float sy); // the same, across and down apart
  void SetRot(float degrees);       // rotation of later drawing, clockwise
  void SetLineThickness(float t);   // width of later lines, at least 0.05
  void Width(float t);              // = SetLineThickness
  void Thick(float t);              // = SetLineThickness
  void SetLineWidth(float t);       // = SetLineThickness
  void SetLineThick(float t);       // = SetLineThickness
  void SetCol(float r, float g, float b);          // colour, channels 0 to 255; alpha kept
  void SetCol(float r, float g, float b, float a); // colour and alpha, 0 to 1
  // Top colour 1 to bottom colour 2 across later shapes.
  void SetGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2);
  void SetAlpha(float a);                     // opacity of later drawing, 0 to 1
  void Alpha(float a);                        // = SetAlpha
  void Ink(int n);                            // colour n of ten, black, red... white (n mod 10)
  void InkRot(float h);                       // the colour at hue h, full saturation and value
  void InkRot(float h, float s);              // the same with saturation s, 0 to 1
  void InkRot(float h, float s, float v);     // and value v, 0 to 1
  void HSV2RGB(double h, double s, double v); // sets an opaque colour from hue, saturation, value
  float GetCol(int n);                        // drawing state entry n (0 to 30), else 0
  void SetDepth(float d);                     // depth stamped on later commands
  void Depth(float d);                        // = SetDepth
  void SetDepth(float d1, float d2);          // the two depths stamped on later commands
  void Depth(float d1, float d2);             // = SetDepth
  void Smooth(int on);                        // 1 filters images smoothly, else sharp pixels
  void SetSmooth(int on);                     // = Smooth
  void SetCLS(float r, float g, float b);     // background colour, at once
  void CLS(float r, float g, float b);        // = SetCLS
  void FadeCLS(float r, float g, float b, float d); // background fades to it; larger d is slower
  void SetCLSRot(float a, float lo, float hi);      // background hues cycled by angle a
  // A full-screen gradient from colour 1 at the top to colour 2 at the bottom.
  void CLSGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2);
  void SetBlend(int mode); // 1 alpha, 2 additive, 3 inverse-colour add; a command on change only
  // The size state as multipliers (y negative at a positive size).
  float SizeX() const;
  float SizeY() const;

  // --- shapes ---
  void Rect(float x, float y, float w, float h);    // filled rectangle centred at (x, y)
  void Rect(float x, float y, float s);             // filled square centred at (x, y)
  void Plot(float x, float y);                      // a one-unit square at (x, y)
  void Rect_UL(float x, float y, float s);          // square, upper left corner at (x, y)
  void Rect_UL(float x, float y, float w, float h); // rectangle, upper left corner at (x, y)
  void Oval(float x, float y, float w, float h);    // filled ellipse centred at (x, y)
  void Oval(float x, float y, float r);             // filled circle of radius r
  void Circle(float x, float y, float r);           // = Oval(x, y, r)
  void Circle(float x, float y, float w, float h);  // = Oval(x, y, w, h)
  void Oval_UL(float x, float y, float w, float h); // ellipse in the box from (x, y)
  void Oval_UL(float x, float y, float r);          // circle in the square from (x, y)
  void Circle_UL(float x, float y, float r);        // = Oval_UL(x, y, r)
  void Fan(float x, float y, float r);              // circle of radius r drawn as a fan
  // A filled quadrilateral through four corners in order.
  void Quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  void FullTri(float x1, float y1, float x2, float y2, float x3, float y3); // triangle by corners
  void Tri(float x, float y, float w, float h); // triangle in the w by h ellipse, tip to rotation
  // Tri moved back from its tip by e times half h: at e = 1, (x, y) is half way up it.
  void Tri_Fix(float x, float y, float w, float h, float e);
  void Line(float x1, float y1, float x2, float y2); // as thick as SetLineThickness
  void DrawBuffer(); // the screen copy CopyBuffer took, centred, at the current size
  // Appends a shape placed by its centre and size, or by corners already relative to the centre.
  void CentreShape(int kind, float x, float y, float w, float h);
  void CornerShape(int kind, const float* corners, int count);

  // --- images and text ---
  void DrawImg(int img, float x, float y, int f = 0, float u = 0.5f); // frame f centred; u unused
  void DrawBlur(int img, float x, float y, int b = 0); // frame b of the image's blurred copy
  // Frame f of an image stretched over four corners.
  void QuadImg(int img, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
               float y4, int f);
  // Text in the current font from (x, y): align 0 starts there, 1 centres, 2 ends; u unused.
  void Text(float x, float y, const std::string& s, float align = 0, float u = 0);
  void Text(float x, float y, int n, float align = 0, float u = 0);   // a whole number
  void Text(float x, float y, float v, float align = 0, float u = 0); // six decimals
  // A single character is centred by default, unlike the string forms.
  void Text(float x, float y, char ch, float align = 1, float u = 0);
  float StringWidth(const std::string& s); // width of s at the current size
  float StringWidth(char ch);              // advance of one character
  float CharWidth(char ch);                // = StringWidth(ch)

  // --- assets, sound and music ---
  // Names are below Data/<GameNum>/audio/ for sound and Data/<GameNum>/ for images.
  void LoadSFX(int n);                          // <nn>.wav into effect slot n
  void LoadSFX(int n, const std::string& name); // <name>.wav into effect slot n
  void PlaySFX(int n);                          // at a random pitch from 0.8 to 1.2
  // pitch 1 as recorded, vol 0 to 1 of SFXVol, pan -1 left to 1 right; loop 1 repeats.
  void PlaySFX(int n, float pitch, float vol = 1, float pan = 0, int loop = 0);
  void MusicPitch(float p);                              // 0.25 to 4
  void MusicVolume(float v);                             // 0 to 1, times MusicVol
  void MusicPan(float p);                                // -1 left to 1 right
  void PlayMusic(const std::string& name, int loop = 1); // an .ogg or .wav; loop 1 repeats
  void StopMusic();                                      // stops the music stream
  void MusicHandler();                                   // keeps the music fed; every update
  void LoadImg(int n, std::string name, int size);       // <name>.png cut into size-wide frames
  void LoadImgFull(int n, std::string name, int size);   // = LoadImg
  void LoadFont(int n, std::string name);                // a sheet of 32-pixel glyphs; SetFont(n)
  void SetFont(int n);                                   // image slot the text calls draw from

  // --- input ---
  void PollInput(int invert);    // reads every device once an update; invert 1 flips the sticks' y
  int PlayKey(int t);            // fixed button t held (1), with pads too while MixJoy is 1
  int PlayKeyAll(int t);         // = PlayKey
  float Joy(int n);              // virtual key n: the strongest of its bindings, 0 to 1
  std::string KeyName(int code); // "[ A ]", "Joy 1 Button 2", "Joy 1 Axis 0" or "N/A"
  int GetKey();                  // code of a key or pad input newly pressed, else -1
  void LockForGet();             // GetKey ignores every input held until it is let go
  void SetKey(int vk, int code); // binds code to virtual key vk, taking it from other keys
  int KeyValue(int vk, int row); // the code bound to vk in binding row row, else 0
  void FlushKeys();              // clears every binding
  float StickX();                // the left sticks' x, summed over the pads
  float StickY();                // the left sticks' y, summed over the pads
  int JoyDown(int n);            // button n of pad 0 pressed (1)
  int JoyDown(int n, int pad);   // button n of pad pad pressed (1)
  float JoyAxis(int n);          // axis n of pad 0, -1 to 1
  float JoyAxis(int n, int pad); // axis n of pad pad
  // Pointer p (0 is the mouse): position in units, primary button down (Down), secondary
  // button down (Down_Alt), polls the primary has been held (Held). No such pointer reads 0.
  float MouseX();
  float MouseX(int p);
  float TouchX();
  float TouchX(int p);
  float MouseY();
  float MouseY(int p);
  float TouchY();
  float TouchY(int p);
  int MouseDown();
  int MouseDown(int p);
  int TouchDown();
  int TouchDown(int p);
  int MouseDown_Alt();
  int MouseDown_Alt(int p);
  int TouchDown_Alt();
  int TouchDown_Alt(int p);
  int MouseHeld();
  int MouseHeld(int p);
  int TouchHeld();
  int TouchHeld(int p);
  int mdall();                                              // 1 if any pointer is down
  int MouseIn(float x, float y, float w, float h);          // 1 + index of a pointer in box, or 0
  int MouseIn_Centered(float x, float y, float w, float h); // the same, box centred at (x, y)
  int MouseIn_Radius(float x, float y, float r);            // the same, within r of (x, y)
  int Button(int img, float x, float y, int frame); // draws it; 1 + the pointer pressing it, or 0
  void BumpCursor(); // moves the mouse pointer off the window's right edge

  // --- files ---
  // One file open at a time, named relative to home; calls without one do nothing.
  int WriteFile(const std::string& name); // opens to write (a temporary file); 0 on failure
  int ReadFile(const std::string& name);  // opens to read; 0 on failure
  void CloseFile();                       // closes; a written file replaces the old one only here
  void WriteInt(int v);                   // four bytes, least significant first
  void WriteByte(char c);                 // one byte
  void WriteBytes(const void* bytes, int length); // length bytes as they are
  void WriteLine(const std::string& text);        // the text and a newline
  void WriteString(const std::string& text);      // = WriteLine
  void BulkInt(int v);                            // adds an integer to the write buffer
  void BulkWrite();                               // writes the buffer to the file and empties it
  void BulkClear();                               // empties the buffer unwritten
  int ReadInt();                                  // four bytes, least significant first
  int ReadByte();                                 // 0 to 255, -1 at the end
  std::string ReadLine();                         // the next line without its newline
  int ReadString();          // the next line into a scratch text; that text's index
  int FilePos();             // byte offset in the open file
  void FileSeek(int offset); // moves to byte offset from the start

  // --- dates and times ---
  // Local time; each text is taken from one reading of the clock.
  int Date_Day();               // 1 to 31
  int Date_Month();             // 1 to 12
  int Date_Year();              // four digits
  int Time_Hour();              // 0 to 23
  int Time_Minute();            // 0 to 59
  int Time_Second();            // 0 to 60
  std::string Date_str();       // "dd/mm/yyyy"
  std::string Time_str();       // "hh:mm:ss"
  std::string DateTime_str();   // "dd/mm/yyyy hh:mm:ss"
  std::string DateTime_file();  // "dd-mm-yyyy_hh-mm-ss"
  std::string DateTime_fileb(); // "yyyy-mm-dd_hh-mm-ss", which sorts by time
  // Seconds of the calendar clock; tests put a fixed instant here.
  static long long (*DateClock)();

  // --- maths and random numbers ---
  // Where the last Collide_Line_Line hit met; -3717 after a miss or a circle test.
  float LastColPointX, LastColPointY;
  // The seeded generator's state and the time-driven generator's call count.
  static int jRand_Seed, jRand_Count, jRand_Bit, jRand_Plus, jRand_Out, jRand_tSeed;
  // Sine and cosine of an angle in degrees.
  float Sin(float deg);
  float Cos(float deg);
  float Atan2(float y, float x);                       // angle of (x, y) in degrees
  float aTan2(float y, float x);                       // = Atan2
  float Atan2(float x1, float y1, float x2, float y2); // heading from 1 to 2: 0 up, 90 right
  float aTan2(float x1, float y1, float x2, float y2); // = Atan2
  float Mod(float a, float b);                         // remainder of a / b, with a's sign
  float Abs(float x);
  int Abs(int x);               // the lowest int stays itself
  void SeedRnd(int seed);       // restarts the seeded sequence the levels replay from
  void SeedRnd();               // seeds from Mills()
  float Rnd(float a, float b);  // seeded, from a to b
  float Rnd(float x);           // seeded, from 0 to x
  int Rand(float a, float b);   // seeded whole number, a to b inclusive
  int Rand(float x);            // seeded whole number, 0 to x inclusive
  float tRnd(float a, float b); // clock-driven, a to b; leaves the seeded one alone
  float tRnd(float x);          // clock-driven, 0 to x
  int tRand(float a, float b);  // clock-driven whole number, a to b inclusive
  int tRand(float x);           // clock-driven whole number, 0 to x inclusive
  // The short turn from a to b on a dial running lo to hi: positive up the dial.
  float WhichWayDoIGo(float a, float b, float lo, float hi);
  float WhichWayDoIGo(float a, float b); // the same for angles 0 to 359
  // Cell (x, y) of a w by h grid (from 1) numbered along a spiral out from the centre, which
  // is 1; 0 for cells off the grid or past where the spiral first leaves it.
  int SpiralAt(int x, int y, int w, int h);
  float Dist(float x1, float y1, float x2, float y2); // distance between two points
  float Pyth(float a, float b);                       // hypotenuse of sides a and b
  // 1 when the shapes touch. Circles by centre and radius, rectangles by centre and size,
  // lines by their ends.
  int Collide_Point_Circle(float px, float py, float cx, float cy, float r);
  int Collide_Circle_Circle(float x1, float y1, float r1, float x2, float y2, float r2);
  int Collide_Line_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4);
  int Collide_Rect_Rect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                        float h2);
  // Only when an edge of one lies inside the other: a plus-sign crossing does not count.
  int Collide_Rect_Rect_Complex(float x1, float y1, float w1, float h1, float x2, float y2,
                                float w2, float h2);

  // --- strings ---
  // Texts returned as char* live in the rotating scratch buffers until reused.
  char* fstr(const char* format, ...) __attribute__((format(printf, 2, 3))); // printf to a text
  int tstr(const char* format, ...) __attribute__((format(printf, 2, 3)));   // its length only
  std::string Hex(int v);                    // upper-case hexadecimal of the 32 bits
  int HexToInt(const std::string& s);        // reads Hex back
  std::string Bin(int v);                    // binary digits of the 32 bits
  int BinToInt(const std::string& s);        // reads Bin back
  int StrToInt(const std::string& s);        // leading decimal number, held to the int range
  int ToInt(const std::string& s);           // = StrToInt
  char Char64(int v);                        // v mod 64 as a letter of "_", "-", 0-9, A-Z, a-z
  char Char64b(int v);                       // the same with a blank for 0
  int Int64(char c);                         // the value Char64 writes as c
  std::string Char64x4(long v);              // the low 24 bits as four Char64 letters, lowest first
  int Int64x4(const char* s);                // reads Char64x4's letters back
  std::string iniLeft(const std::string& s); // "key=value" gives key; no "=" gives "-=+=-"
  std::string iniRight(const std::string& s); // "key=value" gives value; no "=" gives "-=+=-"
  std::string Trim(const std::string& s);     // without blanks and control bytes at the ends
  std::string Mid(const std::string& s, int start, int len); // len characters from start (0)
  std::string Left(const std::string& s, int len);           // the first len characters
  std::string Right(const std::string& s, int len);          // the last len characters
  // Exactly width characters: s then fill (LeftPad), or fill then s (RightPad), cut to fit.
  std::string LeftPad(const std::string& s, unsigned width, char fill);
  std::string RightPad(const std::string& s, unsigned width, char fill);
  std::string Strip(const std::string& s);            // without any blanks
  int SixDigitString(const std::string& s);           // six letters packed five bits each
  std::string SixDigitString(long a);                 // the six letters back, blank for non-letters
  std::string SixDigitString(long a, long b);         // twelve letters from two
  std::string SixDigitString(long a, long b, long c); // eighteen letters from three
  // Run-length packing: each run as a count letter (A-Z 1-26, a-z 27-52) then the character.
  std::string JNKrunch(const std::string& s);
  std::string JuNKrunch(const std::string& s);              // unpacks what JNKrunch packed
  std::string Split(const std::string& s, char sep, int n); // field n from 1, else "-=+=-"
  int SplitCount(const std::string& s, char sep);           // the number of fields
  char* nth(int n);                                         // n and its suffix: "1st", "12th"

  // --- scrambling and web ---
  char GameKey[KeywordChars];                       // keyword of the score text's scrambling
  signed char GameScramble[ScrambleEntries];        // key table built from keyword and game number
  void SetNum(int n);                               // new game number: Mills restarts, re-keys
  void SetKeyword(const std::string& keyword);      // sets GameKey and re-keys
  void Rescramble();                                // rebuilds GameScramble; needs key and number
  std::string ScrambleTxt(const std::string& text); // a score text as the server expects it
  std::string UnscrambleTxt(const std::string& text); // not done here: a fixed notice
  int Checksum(const std::string& s, int key);        // keyed sum guarding the save file
  int Checksum(const std::string& s);                 // keyed with the game number
  // Asks host for path with data escaped onto it; the reply, or the last one on a failure.
  std::string GetURL(const std::string& host, const std::string& path, const std::string& data);
  void SetHttpPort(int port);                  // port of the score server
  int Print(const char* text);                 // writes text to the log; returns 1
  int Debuglog(const char* text);              // = Print
  int DebugLog(const char* text);              // = Print
  int Debug(const char* text);                 // = Print
  void OpenBrowser(const std::string& target); // opens an address in the desktop's browser
  std::string MyName();                        // the player's account name, or ""

  // --- window, buffers and screenshots ---
  void SetWindow(int w, int h);       // re-opens the window at w by h pixels
  void CreateBuffer(int n, int size); // a size by size pixel buffer in image slot n, cleared
  void BufferCLS(int n);              // fills buffer n with transparent black
  void BufferFill(int n, int r, int g, int b, int a); // fills buffer n with one colour
  // Lines and points in buffer pixels, in the current colour.
  void BufferLine(int n, float x1, float y1, float x2, float y2);
  void BufferPlot(int n, float x, float y);
  void BufferTile(int dst, int src, float x, float y, int f); // frame f of src into dst at x, y
  void TakeScreenshot();               // saves the screen under the name the last poll set
  void CopyBuffer();                   // copies the screen for DrawBuffer
  void SetTitle(const std::string& t); // sets GameTitle; the window keeps its caption
  std::string GetTitle();              // GameTitle
  bool HasWindow();                    // whether a window is open
  bool WindowLost();                   // a window could not be opened again: time to close

private:
  void CountRate(int& second, int& count, int& live);
  std::string HomePath(const std::string& name) const;
  char* NextScratch();
};

// Framework statics shared by the core's areas.
extern int GameStartTime;                 // clock reading at Begin or the last SetNum
extern int RenderCountLive;               // renders counted this second
extern int DebugToggle, ScreenshotToggle; // latches so a held F1 or F2 flips once
extern int rw2, rh2;    // half the virtual screen: commands are relative to its centre
extern int iBump;       // 1 or 2 when 32 units are taken off the height or the width
extern float ViewScale; // 2 / virtual width: units to the renderer's scale
// The clock Mills counts from; tests put a settable clock here.
extern int (*ClockNow)();

// Copies the drawing state into the command whose first value is DrawList[base].
void Getdef(int base);
