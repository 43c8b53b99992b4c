// Starting and stopping the framework, the clock, and the hand-over of each
// update's commands to the renderer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "VARNCore.h"
#include "VARNSys.h"

int GameStartTime = 0;
int RenderCountLive = 0;
int DebugToggle = 0, ScreenshotToggle = 0;
int rw2 = 0, rh2 = 0;
int iBump = 0;
float ViewScale = 0;

// Milliseconds of a steady clock, kept in 32 bits; differences wrap safely.
static int SteadyClock() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<int>(static_cast<uint32_t>(ms.count()));
}

int (*ClockNow)() = SteadyClock;

void VARNCore::Begin(int n, const std::string& title) {
  printf("\n-=-=-=-=-=-=-=-=-\n");
  printf("VARNFrame - v0.95 - built by the Brimble team\n");
  GameStartTime = ClockNow();
  Active = 1;
  GameNum = n;
  MixJoy = 1;
  DebugToggle = 0;
  DebugMode = 1;
  ScreenshotToggle = 0;
  ScreenshotMode = 0;
  CopyText(GameTitle, title);
  ASys.SysInit(GameTitle);
  SeedRnd();
  // Until the first render the view is the window's own 800 by 600.
  ASys.CanvasAspect = static_cast<float>(WindowWidth) / WindowHeight;
  float w, h;
  UpdateView(w, h);
}

void VARNCore::Terminate() {
  ASys.Close();
  int t = Mills();
  printf("Runtime : %d:%02d\n", t / 1000 / 60, (t / 1000) % 60);
  printf("Farewell happy gamer\n");
  printf("-=-=-=-=-=-=-=-=-\n\n");
  fflush(stdout);
}

// A new game number restarts the clock and re-keys the scrambler.
void VARNCore::SetNum(int n) {
  GameStartTime = ClockNow();
  GameNum = n;
  Rescramble();
}

int VARNCore::GetNum() { return GameNum; }

int VARNCore::Mills() {
  return static_cast<int>(static_cast<uint32_t>(ClockNow()) - static_cast<uint32_t>(GameStartTime));
}

int VARNCore::StartTick() { return GameStartTime; }

void VARNCore::Rest(int ms) { std::this_thread::sleep_for(std::chrono::microseconds(ms * 1000LL)); }

// Whole milliseconds first, then short naps across the last one: a plain
// sleep of the difference could wake up to a millisecond after the tick. The
// steady clock bounds the wait too, so it ends even if the game's clock stands.
void VARNCore::RestUntil(int when) {
  using Steady = std::chrono::steady_clock;
  int left = when - Mills();
  if (left <= 0) return;
  Steady::time_point end = Steady::now() + std::chrono::milliseconds(left);
  for (left = when - Mills(); left > 0; left = when - Mills()) {
    auto rest = end - Steady::now();
    if (rest.count() <= 0) return;
    if (left > 1)
      std::this_thread::sleep_for(
          std::min<Steady::duration>(std::chrono::milliseconds(left - 1), rest));
    else
      std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

// Counts one more step and, once a second has passed (or the clock went back
// a second), publishes the count for the statistics line.
void VARNCore::CountRate(int& second, int& count, int& live) {
  live++;
  if (Mills() >= second + 1000 || Mills() <= second - 1000) {
    second = Mills();
    count = live;
    live = 0;
  }
}

void VARNCore::RenderGame(float& width, float& height) {
  CountRate(RenderSec, RenderCount, RenderCountLive);
  ASys.RenderSys(Overscan);
  UpdateView(width, height);
}

// The virtual screen follows the framebuffer's shape: 800 units wide, or 512
// when taller than wide, losing a 32-unit strip when one side is over twice the other.
void VARNCore::UpdateView(float& width, float& height) {
  float W = ASys.VirtualWidth;
  rw2 = static_cast<int>(W / 2);
  float H = W / ASys.CanvasAspect;
  rh2 = static_cast<int>(H / 2);
  ASys.VirtualWidth = 800;
  ASys.VirtualScale = 1;
  if (H > W) {
    ASys.VirtualWidth = 512;
    ASys.VirtualScale = 800.0f / 512.0f;
  }
  iBump = 0;
  if (H > 2 * W) {
    iBump = 1;
    H -= 32;
    rh2 -= 32;
  }
  if (W > 2 * H) {
    iBump = 2;
    W -= 32;
    rw2 -= 32;
  }
  ASys.offx = static_cast<float>(rw2);
  ASys.offy = static_cast<float>(rh2);
  jscrWide = static_cast<int>(W);
  jscrHigh = static_cast<int>(H);
  RealW = ASys.CanvasWidth;
  RealH = ASys.CanvasHeight;
  ViewScale = 2 / ASys.VirtualWidth;
  width = W;
  height = H;
}

void VARNCore::BufferGame() {
  if (DebugMode == 1) DrawStatistics();
  ASys.RenderBuffer();
  PolyCountR = ASys.PolyCount;
  NewUpdateList();
}

// The statistics line, 8 units above the bottom edge; a rate of 59 is shown as 60.
void VARNCore::DrawStatistics() {
  ResetDraw();
  SetSize(0.5f);
  if (UpdateCount == 59) UpdateCount = 60;
  if (RenderCount == 59) RenderCount = 60;
  const char* s =
      fstr("Update %ifps - Render %ifps - Polys %i", UpdateCount, RenderCount, PolyCountR);
  float y = ASys.VirtualWidth / ASys.CanvasAspect - (iBump == 1 ? 40 : 8);
  Text(8, y, s, 0, 0);
}

void VARNCore::FlipFullscreen() { ASys.FlipFull(); }

void VARNCore::Set3DS(int) {}
