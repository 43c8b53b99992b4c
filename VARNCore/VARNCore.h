// The framework core: the whole programming interface a game sees. The game
// class derives from it; drawing and input go straight to the back end ASys.
#pragma once

#include <string>

#include "VARNSys.h"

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
  void RenderGame(float& width, float& height);
  void UpdateView(float& width, float& height);
  void BufferGame();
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
  static float SinDeg(float deg);
  static float CosDeg(float deg);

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

  // --- assets, sound and music ---
  void LoadImg(int n, std::string name, int size);
  void LoadImgFull(int n, std::string name, int size);
  void LoadFont(int n, std::string name);
  void SetFont(int n);

  // --- input ---
  void PollInput(int invert);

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

  // --- maths and random numbers ---

  // --- strings ---
  char* fstr(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int tstr(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // --- scrambling and web ---

  // --- window, buffers and screenshots ---

private:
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

// Copies the drawing state into the command whose first value is DrawList[base].
void Getdef(int base);
