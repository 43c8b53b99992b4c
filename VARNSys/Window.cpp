// Start-up, the window and shutdown. GLFW aborts on null handles, so every
// window and monitor handle is checked before use.
#include <GLFW/glfw3.h>
#include <cstdio>

#include "GLCalls.h"
#include "Backend.h"

VARNSys ASys;
GLFWwindow* window = nullptr;
int isFullscreen = 0;
char GameTitleSys[TitleChars];
std::vector<unsigned char> WhiteBlock;
static bool GlfwReady = false; // without GLFW, window calls would only raise errors

void error_callback(int, const char* description) { fprintf(stderr, "Error: %s\n", description); }

void ResetTables() {
  for (int i = 0; i < DrawSetSize; i++) ASys.DrawSet[i] = 0;
  ASys.DrawSet[FadeDivisor] = 1.0f;
  for (int i = 0; i < ButtonStates; i++) ASys.ButtonState[i] = 0;
  for (int i = 0; i < TouchValues; i++) ASys.Touch[i] = 0;
  for (int i = 0; i < JoyValues; i++) ASys.JoyState[i] = 0;
  for (int i = 0; i < KeyvValues; i++) ASys.Keyv[i] = 0;
  for (int i = 0; i < ImageSlots; i++) EmptySlot(i);
}

void VARNSys::SysInit(const char* title) {
  CopyText(GameTitleSys, title);
  FlushKeys();
  VirtualWidth = 800.0f;
  VirtualScale = 1.0f;
  GlfwReady = glfwInit();
  if (!GlfwReady) Debuglog("Initialisation Failed");
  glfwSetErrorCallback(error_callback);
  WhiteBlock.assign(256, 255);
  ResetTables();
  if (!OutBuf) OutBuf = new unsigned char[OutBufBytes];
  isFullscreen = 0;
  SetScreen(256, 128);
  OpenAudio();
  SetScreen(WindowWidth, WindowHeight);
  FillKeyNames();
}

static GLFWwindow* CreateGlfwWindow(int w, int h, const char* title, GLFWmonitor* monitor) {
  return glfwCreateWindow(w, h, title, monitor, nullptr);
}

GLFWwindow* (*MakeWindow)(int w, int h, const char* title, GLFWmonitor* monitor) = CreateGlfwWindow;
static bool WindowLostForGood = false;

// A w x h window centred on the monitor, or a full-screen one at the monitor's mode.
static GLFWwindow* OpenWindow(int w, int h) {
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  GLFWwindow* made = nullptr;
  if (isFullscreen == 0) {
    made = MakeWindow(w, h, GameTitleSys, nullptr);
    if (made && mode) glfwSetWindowPos(made, mode->width / 2 - w / 2, mode->height / 2 - h / 2);
    ASys.Debuglog(ASys.fstrSys("Opened Window"));
  } else {
    if (mode) made = MakeWindow(mode->width, mode->height, GameTitleSys, monitor);
    ASys.Debuglog(ASys.fstrSys("Opened Fullscreen"));
  }
  return made;
}

void VARNSys::SetScreen(int w, int h) {
  if (!GlfwReady) {
    CanvasWidth = w;
    CanvasHeight = h;
    Debuglog(isFullscreen ? "Opened Fullscreen" : "Opened Window");
    Debuglog("ERRORRZ");
    return;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  bool replacing = window != nullptr;
  if (window) glfwDestroyWindow(window);
  ForgetTextures();
  window = OpenWindow(w, h);
  // Where a full-screen or odd-shaped window cannot be had, a plain one may still open.
  if (!window && (isFullscreen != 0 || w != WindowWidth || h != WindowHeight)) {
    Debuglog("ERRORRZ");
    isFullscreen = 0;
    w = WindowWidth;
    h = WindowHeight;
    window = OpenWindow(w, h);
  }
  CanvasWidth = w;
  CanvasHeight = h;
  WindowLostForGood = window == nullptr;
  if (!window) {
    Debuglog("ERRORRZ");
    if (replacing) fputs("Brimble lost its window and could not open another; closing\n", stderr);
    return;
  }
  glfwMakeContextCurrent(window);
  // Frames wait for the display's refresh; the setting stays with the window.
  glfwSwapInterval(1);
  NoteTextureLimit();
  GL::Viewport(0, 0, CanvasWidth, CanvasHeight);
  glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
  // Sticky: a key or button tapped and let go between two polls still reads
  // as pressed at the next one.
  glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_TRUE);
  glfwSetInputMode(window, GLFW_STICKY_MOUSE_BUTTONS, GLFW_TRUE);
}

void VARNSys::FlipFull() {
  isFullscreen = 1 - isFullscreen;
  SetScreen(WindowWidth, WindowHeight);
}

void VARNSys::Close() {
  CloseAudio();
  Debuglog("Closing OpenGL Window");
  if (window) glfwDestroyWindow(window);
  window = nullptr;
  ForgetTextures();
  if (GlfwReady) glfwTerminate();
  GlfwReady = false;
}

void VARNSys::Force1920() {}

void VARNSys::HiResRender() {
  if (window) glfwMakeContextCurrent(window);
}

bool VARNSys::HasWindow() const { return window != nullptr; }

bool VARNSys::WindowLost() const { return WindowLostForGood; }
