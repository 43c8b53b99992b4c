// The platform back end: window, renderer, images, sound, files, input and
// HTTP. One instance, ASys, owns every table the platform fills or consumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tables.h"

#include <AL/alc.h>

struct GLFWwindow;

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
  char ScreenshotName[ScreenshotNameChars];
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
  void OpenAudio();
  void CloseAudio();
  void FillKeyNames();

  // --- log and system utilities ---
  void Debuglog(const char* text);
  char* fstrSys(const char* format, ...) __attribute__((format(printf, 2, 3)));
  std::string SystemUsername();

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

  // --- sound effects ---

  // --- music ---

  // --- input polling ---
  void PollInputB(int invert);
  void FlushKeys();

  // --- input bindings ---

  // --- http ---
};

extern VARNSys ASys;

// Back-end state that lives beside ASys.
extern GLFWwindow* window;
extern int isFullscreen;
extern char GameTitleSys[TitleChars];
extern std::vector<unsigned char> WhiteBlock;
extern unsigned char* OutBuf;
extern ALCdevice* ALdev;
extern ALCcontext* ALctx;
extern int AudioEnabled;
extern unsigned int ALsource[SoundSources];
extern unsigned int MusicBuffer[MusicBuffers];
extern unsigned int ALbuffer[SoundSlots];
extern int ALbufferActive[SoundSlots];
extern std::string KeyName[KeyNames];
extern char TempstrSys[TempstrSysChars];

// The image table: per slot its square RGBA texture and how it is cut into frames.
extern std::vector<unsigned char> Image[ImageSlots];
extern std::vector<unsigned char> ImageBlur[ImageSlots];
extern int iFramesW[ImageSlots];
extern float iFramesWz[ImageSlots];
extern int iSize[ImageSlots];
extern int DebugMessages;

void error_callback(int code, const char* description);

// Renderer: the copy of the last update's list it draws, and what the input poll needs from it.
struct DrawCommand {
  double v[DrawRecordSize];
};
extern DrawCommand DrawR[DrawRRecords];
extern int DrawToRT;
extern int Wireframe;
extern float OverscanScaleX, OverscanScaleY;
