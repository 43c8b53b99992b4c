// The platform back end: window, renderer, images, sound, files, input and
// HTTP. One instance, ASys, owns every table the platform fills or consumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tables.h"

#include <AL/alc.h>

struct GLFWwindow;
struct GLFWmonitor;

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
};

extern VARNSys ASys;

// Back-end state that lives beside ASys.
extern GLFWwindow* window;
// Creates a window (full screen on a monitor, else windowed); tests make it fail.
extern GLFWwindow* (*MakeWindow)(int w, int h, const char* title, GLFWmonitor* monitor);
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
// How a slot's texture is cut into frames; the per-slot tables are written only
// through DescribeSlot, DescribePicture and EmptySlot.
struct SlotLayout {
  int Frames;      // frames the slot holds
  int PerRow;      // frames across a texture row
  float CellShare; // a cell's side over the texture's
  int Side;        // the texture's side in pixels
  int FrameSide;   // a frame's side in the picture loaded
  float CellScale; // a cell's side in virtual-screen units at size 1
};
void DescribeSlot(int n, const SlotLayout& layout);
// A slot holding one picture that fills its texture.
void DescribePicture(int n, int side, float cellScale);
// A slot with nothing loaded: no frames, no pixels, no blur block.
void EmptySlot(int n);
// Clears the drawing state, the input tables and every image slot, as at start-up.
void ResetTables();
// Resident textures. Every change to a slot's pixels must be announced, so the
// renderer specifies them again before drawing them.
void PixelsChanged(int n);
// Frees slot n's blur block; the renderer makes it again when a blur is drawn.
void ReleaseBlur(int n);
// Slot n's blur block, made on first use: its pixels' side, all clear.
std::vector<unsigned char>& BlurBlock(int n);
// A new GL context knows none of the old one's textures.
void ForgetTextures();
// Binds the texture of a renderer key (-2 the white block, n slot n, BlurKey + n
// its blur block) with the frame's filter, specifying its pixels when new or changed.
void BindTexture(int key, int side, const unsigned char* pixels, int filter);
// The PNG decoder a load calls once the header has passed; tests watch it.
extern unsigned (*DecodePNG)(std::vector<unsigned char>& pixels, unsigned& w, unsigned& h,
                             const std::vector<unsigned char>& file);
// Asks a new GL context for its largest texture side.
void NoteTextureLimit();
// The largest picture side, and packed texture side, an image load accepts.
int LargestImageSide();

void error_callback(int code, const char* description);

// Copies text into a fixed buffer, cut to fit and always terminated.
template <size_t N> void CopyText(char (&to)[N], const std::string& from) {
  size_t n = from.size() < N - 1 ? from.size() : N - 1;
  from.copy(to, n);
  to[n] = 0;
}

// Sound effects and music: the stream's settings, the master music gain and
// what each effect slot holds.
struct MusicState {
  int Type; // 0 none, MusicWav or MusicOgg
  int Loop; // 1 loops, anything else plays once
  int Ring; // the music buffer to fill next while priming
  float Pitch, Volume, Pan;
};
extern MusicState MusicSet;
extern float MusicVolB;
extern int SFXData[SoundSlots][SFXDataInts];

// Input polling: every device read of a poll lands in one snapshot, which the
// rest of the poll turns into the input tables.
struct PadSnapshot {
  int present;
  char name[PadNameChars];
  int axisCount;
  float axes[PadInputs];
  int buttonCount;
  unsigned char buttons[PadInputs];
};

struct InputSnapshot {
  unsigned char keys[KeyCodeLast + 1]; // by GLFW key code, 1 while down
  int mouse[2];                        // primary and secondary button
  double cursorX, cursorY;             // window coordinates
  int closeRequest;
  int focused;
  int monitorW, monitorH; // primary monitor's video mode, 0 when there is none
  PadSnapshot pads[PadCount];
};

// A window re-creation asked for by the fixed keys, done once the tables are filled.
struct WindowRequest {
  enum Kind { None, Flip, Resize } kind;
  int w, h;
};

extern InputSnapshot InputNow;
// Fills a snapshot from the devices; tests point it at a fake.
extern void (*InputSource)(InputSnapshot& snap);
void ReadDevices(InputSnapshot& snap);
struct GLFWgamepadstate;
// A pad GLFW maps as a gamepad, in the layout the default bindings expect.
void ReadGamepad(const GLFWgamepadstate& state, PadSnapshot& pad);
// Turns a snapshot into ButtonState, Touch, JoyState and Keyv (on a flushed button map).
WindowRequest ApplyInput(InputSnapshot& snap, int invert);
extern int Wireframe;
extern float OverscanScaleX, OverscanScaleY;

// HTTP client: the score server's port, 80 unless a test points it at a server of its own.
extern int HttpPort;
// The name lookup the client runs on its helper thread; tests put a slow one here.
struct addrinfo;
extern int (*ResolveHost)(const char* node, const char* service, const addrinfo* hints,
                          addrinfo** found);
// Renderer: the copy of the last update's list it draws, and what the input poll needs from it.
struct DrawCommand {
  double v[DrawRecordSize];
};
extern DrawCommand DrawR[DrawRRecords];
extern int DrawToRT;
