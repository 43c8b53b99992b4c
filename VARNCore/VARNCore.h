// The framework core: the whole programming interface a game sees. The game
// class derives from it; its calls pass drawing and input on to the back end.
#pragma once

#include <string>

#include "Tables.h"

class VARNCore {
public:
  char GameTitle[TitleChars];
  int GameNum;
  std::string home; // directory of the executable; every file name is relative to it
  char Tempstr[ScratchTexts][ScratchChars];
  int TempstrUse;
  int UpdateSec, UpdateCount;
  int RenderSec, RenderCount;
  int PolyCountR;
  int GameBreak;
  int Active;
  int LoadTo;
  int DebugMode;
  int ScreenshotMode;
  int MixJoy;
  int RealW, RealH;
  int jscrWide, jscrHigh;
  float SFXVol, MusicVol;
  float Overscan;

  // --- lifecycle, clock and frame hand-over ---
  void Begin(int n, const std::string& title);
  void Terminate();
  int GetNum();
  int Mills();
  int StartTick();
  void Rest(int ms);
  // Sleeps until Mills() reaches when, waking within a fraction of a millisecond of it.
  void RestUntil(int when);
  void RenderGame(float& width, float& height);
  void UpdateView(float& width, float& height);
  void BufferGame();
  void DrawStatistics();
  void FlipFullscreen();
  void Set3DS(int);

  // --- command list ---
  // The slot for the next command with its kind written, or nullptr when the list is full.
  double* NewCommand(int kind);
  // Counts the command written into the slot, first stamping the drawing state on it.
  void CommitCommand(bool stamp = true);
  void NewUpdateList();

  // --- drawing state ---
  void ResetDraw();
  void SetSize(float s);
  void SetSize(float sx, float sy);
  void SetRot(float degrees);
  void SetLineThickness(float t);
  void Width(float t);
  void Thick(float t);
  void SetLineWidth(float t);
  void SetLineThick(float t);
  void SetCol(float r, float g, float b);
  void SetCol(float r, float g, float b, float a);
  void SetGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2);
  void SetAlpha(float a);
  void Alpha(float a);
  void Ink(int n);
  void InkRot(float h);
  void InkRot(float h, float s);
  void InkRot(float h, float s, float v);
  void HSV2RGB(double h, double s, double v);
  float GetCol(int n);
  void SetDepth(float d);
  void Depth(float d);
  void SetDepth(float d1, float d2);
  void Depth(float d1, float d2);
  void Smooth(int on);
  void SetSmooth(int on);
  void SetCLS(float r, float g, float b);
  void CLS(float r, float g, float b);
  void FadeCLS(float r, float g, float b, float d);
  void SetCLSRot(float a, float lo, float hi);
  void CLSGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2, float a2);
  void SetBlend(int mode);
  // The size state as multipliers (y negative at a positive size).
  float SizeX() const;
  float SizeY() const;

  // --- shapes ---
  void Rect(float x, float y, float w, float h);
  void Rect(float x, float y, float s);
  void Plot(float x, float y);
  void Rect_UL(float x, float y, float s);
  void Rect_UL(float x, float y, float w, float h);
  void Oval(float x, float y, float w, float h);
  void Oval(float x, float y, float r);
  void Circle(float x, float y, float r);
  void Circle(float x, float y, float w, float h);
  void Oval_UL(float x, float y, float w, float h);
  void Oval_UL(float x, float y, float r);
  void Circle_UL(float x, float y, float r);
  void Fan(float x, float y, float r);
  void Quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  void FullTri(float x1, float y1, float x2, float y2, float x3, float y3);
  void Tri(float x, float y, float w, float h);
  void Tri_Fix(float x, float y, float w, float h, float e);
  void Line(float x1, float y1, float x2, float y2);
  void DrawBuffer();
  // Appends a shape placed by its centre and size, or by corners already relative to the centre.
  void CentreShape(int kind, float x, float y, float w, float h);
  void CornerShape(int kind, const float* corners, int count);

  // --- images and text ---
  void DrawImg(int img, float x, float y, int f = 0, float u = 0.5f);
  void DrawBlur(int img, float x, float y, int b = 0);
  void QuadImg(int img, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
               float y4, int f);
  void Text(float x, float y, const std::string& s, float align = 0, float u = 0);
  void Text(float x, float y, int n, float align = 0, float u = 0);
  void Text(float x, float y, float v, float align = 0, float u = 0);
  // A single character is centred by default, unlike the string forms.
  void Text(float x, float y, char ch, float align = 1, float u = 0);
  float StringWidth(const std::string& s);
  float StringWidth(char ch);
  float CharWidth(char ch);

  // --- assets, sound and music ---
  // sound and music
  void LoadSFX(int n);
  void LoadSFX(int n, const std::string& name);
  void PlaySFX(int n);
  void PlaySFX(int n, float pitch, float vol = 1, float pan = 0, int loop = 0);
  void MusicPitch(float p);
  void MusicVolume(float v);
  void MusicPan(float p);
  void PlayMusic(const std::string& name, int loop = 1);
  void StopMusic();
  void MusicHandler();
  void LoadImg(int n, std::string name, int size);
  void LoadImgFull(int n, std::string name, int size);
  void LoadFont(int n, std::string name);
  void SetFont(int n);

  // --- input ---
  void PollInput(int invert);
  int PlayKey(int t);
  int PlayKeyAll(int t);
  float Joy(int n);
  std::string KeyName(int code);
  int GetKey();
  void LockForGet();
  void SetKey(int vk, int code);
  int KeyValue(int vk, int row);
  void FlushKeys();
  float StickX();
  float StickY();
  int JoyDown(int n);
  int JoyDown(int n, int pad);
  float JoyAxis(int n);
  float JoyAxis(int n, int pad);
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
  int mdall();
  int MouseIn(float x, float y, float w, float h);
  int MouseIn_Centered(float x, float y, float w, float h);
  int MouseIn_Radius(float x, float y, float r);
  int Button(int img, float x, float y, int frame);
  void BumpCursor();

  // --- files ---
  int WriteFile(const std::string& name);
  int ReadFile(const std::string& name);
  void CloseFile();
  void WriteInt(int v);
  void WriteByte(char c);
  void WriteBytes(const void* bytes, int length);
  void WriteLine(const std::string& text);
  void WriteString(const std::string& text);
  void BulkInt(int v);
  void BulkWrite();
  void BulkClear();
  int ReadInt();
  int ReadByte();
  std::string ReadLine();
  int ReadString();
  int FilePos();
  void FileSeek(int offset);

  // --- dates and times ---
  int Date_Day();
  int Date_Month();
  int Date_Year();
  int Time_Hour();
  int Time_Minute();
  int Time_Second();
  std::string Date_str();
  std::string Time_str();
  std::string DateTime_str();
  std::string DateTime_file();
  std::string DateTime_fileb();
  // Seconds of the calendar clock; tests put a fixed instant here.
  static long long (*DateClock)();

  // --- maths and random numbers ---
  float LastColPointX, LastColPointY;
  // The seeded generator's state and the time-driven generator's call count.
  static int jRand_Seed, jRand_Count, jRand_Bit, jRand_Plus, jRand_Out, jRand_tSeed;
  float Sin(float deg);
  float Cos(float deg);
  float Atan2(float y, float x);
  float aTan2(float y, float x);
  float Atan2(float x1, float y1, float x2, float y2);
  float aTan2(float x1, float y1, float x2, float y2);
  float Mod(float a, float b);
  float Abs(float x);
  int Abs(int x);
  void SeedRnd(int seed);
  void SeedRnd();
  float Rnd(float a, float b);
  float Rnd(float x);
  int Rand(float a, float b);
  int Rand(float x);
  float tRnd(float a, float b);
  float tRnd(float x);
  int tRand(float a, float b);
  int tRand(float x);
  float WhichWayDoIGo(float a, float b, float lo, float hi);
  float WhichWayDoIGo(float a, float b);
  int SpiralAt(int x, int y, int w, int h);
  float Dist(float x1, float y1, float x2, float y2);
  float Pyth(float a, float b);
  int Collide_Point_Circle(float px, float py, float cx, float cy, float r);
  int Collide_Circle_Circle(float x1, float y1, float r1, float x2, float y2, float r2);
  int Collide_Line_Line(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4);
  int Collide_Rect_Rect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                        float h2);
  int Collide_Rect_Rect_Complex(float x1, float y1, float w1, float h1, float x2, float y2,
                                float w2, float h2);

  // --- strings ---
  char* fstr(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int tstr(const char* format, ...) __attribute__((format(printf, 2, 3)));
  std::string Hex(int v);
  int HexToInt(const std::string& s);
  std::string Bin(int v);
  int BinToInt(const std::string& s);
  int StrToInt(const std::string& s);
  int ToInt(const std::string& s);
  char Char64(int v);
  char Char64b(int v);
  int Int64(char c);
  std::string Char64x4(long v);
  int Int64x4(const char* s);
  std::string iniLeft(const std::string& s);
  std::string iniRight(const std::string& s);
  std::string Trim(const std::string& s);
  std::string Mid(const std::string& s, int start, int len);
  std::string Left(const std::string& s, int len);
  std::string Right(const std::string& s, int len);
  std::string LeftPad(const std::string& s, unsigned width, char fill);
  std::string RightPad(const std::string& s, unsigned width, char fill);
  std::string Strip(const std::string& s);
  int SixDigitString(const std::string& s);
  std::string SixDigitString(long a);
  std::string SixDigitString(long a, long b);
  std::string SixDigitString(long a, long b, long c);
  std::string JNKrunch(const std::string& s);
  std::string JuNKrunch(const std::string& s);
  std::string Split(const std::string& s, char sep, int n);
  int SplitCount(const std::string& s, char sep);
  char* nth(int n);

  // --- scrambling and web ---
  char GameKey[KeywordChars];
  signed char GameScramble[ScrambleEntries];
  void SetNum(int n);
  void SetKeyword(const std::string& keyword);
  void Rescramble();
  std::string ScrambleTxt(const std::string& text);
  std::string UnscrambleTxt(const std::string& text);
  int Checksum(const std::string& s, int key);
  int Checksum(const std::string& s);
  std::string GetURL(const std::string& host, const std::string& path, const std::string& data);
  void SetHttpPort(int port);
  int Print(const char* text);
  int Debuglog(const char* text);
  int DebugLog(const char* text);
  int Debug(const char* text);
  void OpenBrowser(const std::string& target);
  std::string MyName();

  // --- window, buffers and screenshots ---
  void SetWindow(int w, int h);
  void CreateBuffer(int n, int size);
  void BufferCLS(int n);
  void BufferFill(int n, int r, int g, int b, int a);
  void BufferLine(int n, float x1, float y1, float x2, float y2);
  void BufferPlot(int n, float x, float y);
  void BufferTile(int dst, int src, float x, float y, int f);
  void TakeScreenshot();
  void CopyBuffer();
  void SetTitle(const std::string& t);
  std::string GetTitle();
  bool HasWindow();
  bool WindowLost();

private:
  void CountRate(int& second, int& count, int& live);
  std::string HomePath(const std::string& name) const;
  char* NextScratch();
};

// Framework statics shared by the core's areas.
extern int GameStartTime;
extern int RenderCountLive;
extern int DebugToggle, ScreenshotToggle;
extern int rw2, rh2;
extern int iBump;
extern float ViewScale;
// The clock Mills counts from; tests put a settable clock here.
extern int (*ClockNow)();

// Copies the drawing state into the command whose first value is DrawList[base].
void Getdef(int base);
