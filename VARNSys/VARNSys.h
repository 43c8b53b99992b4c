// The platform back end: window, renderer, images, sound, files, input and
// HTTP. One instance, ASys, owns every table the platform fills or consumes.
// Nothing here names a GLFW or OpenAL type: the back end's own state is in
// Backend.h, for the back end and its tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tables.h"

class VARNSys {
public:
  VARNSys() {}
  ~VARNSys() {}

  // Members, in the order the rest of the framework expects them.
  double DrawList[DrawListDoubles];
  int DrawCount;
  float DrawSet[DrawSetSize];
  int CurBlend;
  int FontImage;
  float offx, offy;
  int CanvasWidth, CanvasHeight;
  int PolyCount;
  float VirtualWidth;
  float VirtualScale;
  float CanvasAspect;
  std::string URLGrabbed;
  int iFrames[ImageSlots];
  float iSizeScaled[ImageSlots];
  int iFramesSquare[ImageSlots];
  std::string ScreenshotName;
  int ButtonState[ButtonStates];
  float Touch[TouchValues];
  float JoyState[JoyValues];
  int redef[RedefSlots];
  float Keyv[KeyvValues];

  // --- start-up, window and shutdown ---
  void SysInit(const char* title);
  void SetScreen(int w, int h);
  void FlipFull();
  void Close();
  void Force1920();
  void HiResRender();
  bool HasWindow() const;
  // True once a window could not be opened again, not even a plain 800x600 one:
  // the game is asked to close and ends with a failure code.
  bool WindowLost() const;
  void OpenAudio();
  void CloseAudio();
  void FillKeyNames();

  // --- log and system utilities ---
  void Debuglog(const char* text);
  char* fstrSys(const char* format, ...) __attribute__((format(printf, 2, 3)));
  std::string SystemUsername(); // the account's name, else $USER, else ""

  // --- files ---
  int WriteFile_Sys(const std::string& path);
  int ReadFile_Sys(const std::string& path);
  void CloseFile_Sys();
  void WriteInt_Sys(int v);
  void WriteByte_Sys(char c);
  void WriteBytes_Sys(const void* bytes, int n);
  void WriteString_Sys(const std::string& text);
  void BulkInt_Sys(int v);
  void BulkWrite_Sys();
  void BulkClear_Sys();
  int ReadInt_Sys();
  int ReadByte_Sys();
  char* ReadString_Sys();
  int FilePos_Sys();
  void FileSeek_Sys(int offset);

  // --- renderer ---
  void RenderBuffer();
  void RenderSys(float overscan);
  // Each draws the record whose first value is DrawR[i].
  void RenderRect(int i);
  void RenderQuad(int i);
  void RenderTri(int i);
  void RenderOval(int i);
  void RenderFan(int i);
  void RenderLine(int i);
  void RenderImage(int i);
  void RenderImageBlur(int i);
  void RenderQuadImage(int i);

  // --- images ---
  void GetPNG(int n, const char* path, unsigned size);

  // --- screen grabs and pixel buffers ---
  void Screenshot();
  void ScreenToBuffer();
  void SavePNG(const std::string& name, int n, unsigned w, unsigned h);
  void GrabBuffer();
  // Sets the next screenshot's file name, of any length; an empty name or one holding a NUL
  // leaves it empty, so the next screenshot is skipped rather than written under a cut name.
  bool SetScreenshotName(const std::string& name);
  void Buffer_Create(int n, int side);
  void Buffer_Fill(int n, int r, int g, int b, int a);
  void Buffer_Line(int n, float x1, float y1, float x2, float y2, float r, float g, float b,
                   float a);
  void Buffer_Plot(int n, float x, float y, float r, float g, float b, float a);
  void Buffer_Tile(int d, int src, float x, float y, int f);

  // --- sound effects ---
  void GetWAV(int n, const char* path);
  void PlayWAV(int n, float pitch, float volume, float pan, int loop);
  void ReleaseSounds();
  int ReadIntb_Sys();

  // --- music ---
  void PlayMusic_Wav_Sys(const char* path, int loop);
  void PlayMusic_Ogg_Sys(const char* path, int loop);
  void BufferMusic_Wav_Sys();
  void BufferMusic_Ogg_Sys();
  void HandleMusicSys();
  void StopMusicSys();

  // --- input polling ---
  void PollInputB(int invert);
  void FlushKeys();
  void BumpCursorSys();
  int IsBut(int i);
  float vKey(int i, int set);
  float vKey(int i);
  // A pad's values count only while it is both identified and present.
  bool PadReady(int pad) const;

  // --- input bindings ---
  void ClearKeys();
  void DefineKey(int vk, int code);
  void LockAll();
  int AnyKey();
  void PollRedef();
  std::string ButtonName(int code);
  // 0 (an empty slot), a key GLFW can be asked about, or an input of pads 0-3.
  static bool BindableCode(int code);

  // --- http ---
  void URLData(const std::string& host, const std::string& path);
  void URLDataOld(const std::string& host, const std::string& path);
  void SetHttpPort(int port);
};

extern VARNSys ASys;

// Copies text into a fixed buffer, cut to fit and always terminated.
template <size_t N> void CopyText(char (&to)[N], const std::string& from) {
  size_t n = from.size() < N - 1 ? from.size() : N - 1;
  from.copy(to, n);
  to[n] = 0;
}

// The music stream's settings and the master music gain, which the core sets.
struct MusicState {
  int Type; // 0 none, MusicWav or MusicOgg
  int Loop; // 1 loops, anything else plays once
  int Ring; // the music buffer to fill next while priming
  float Pitch, Volume, Pan;
};
extern MusicState MusicSet;
extern float MusicVolB;
