// The back end's own state beside ASys: the window, the OpenAL device, the
// image and sound tables, the input snapshot and the seams tests use. Only the
// back end and its tests include this.
#pragma once

#include <string>
#include <vector>

#include <AL/alc.h>

#include "VARNSys.h"

struct GLFWwindow;
struct GLFWmonitor;
struct GLFWgamepadstate;
struct addrinfo;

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
// renderer uploads them again before drawing them.
void PixelsChanged(int n);
// Frees slot n's blur block; the renderer makes it again when a blur is drawn.
void ReleaseBlur(int n);
// Slot n's blur block, made on first use: its pixels' side, all clear.
std::vector<unsigned char>& BlurBlock(int n);
// A new GL context knows none of the old one's textures.
void ForgetTextures();
// Binds the texture of a renderer key (-2 the white block, n slot n, BlurKey + n
// its blur block) with the frame's filter, uploading its pixels when new or changed.
void BindTexture(int key, int side, const unsigned char* pixels, int filter);
// The PNG decoder a load calls once the header has passed; tests watch it.
extern unsigned (*DecodePNG)(std::vector<unsigned char>& pixels, unsigned& w, unsigned& h,
                             const std::vector<unsigned char>& file);
// Asks a new GL context for its largest texture side.
void NoteTextureLimit();

void error_callback(int code, const char* description);

// What each effect slot holds.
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
// A pad GLFW maps as a gamepad, in the layout the default bindings expect.
void ReadGamepad(const GLFWgamepadstate& state, PadSnapshot& pad);
// Turns a snapshot into ButtonState, Touch, JoyState and Keyv (on a flushed button map).
WindowRequest ApplyInput(InputSnapshot& snap, int invert);
extern int Wireframe;
extern float OverscanScaleX, OverscanScaleY;

// HTTP client: the score server's port, 80 unless a test points it at a server of its own.
extern int HttpPort;
// The name lookup the client runs on its helper thread; tests put a slow one here.
extern int (*ResolveHost)(const char* node, const char* service, const addrinfo* hints,
                          addrinfo** found);
// Renderer: the copy of the last update's list it draws, and what the input poll needs from it.
struct DrawCommand {
  double v[DrawRecordSize];
};
extern DrawCommand DrawR[DrawRRecords];
extern int DrawToRT;
