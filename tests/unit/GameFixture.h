// A fresh game object on an 800 by 600 view, a clock the test sets, and the
// input tables of InputFixture, so game logic runs without a window.
#pragma once

#include "InputFixture.h"
#include "Backend.h"
#include "MyGame.h"

// A zero game object, as the program has it before Launch.
extern MyGame PristineGame;

class GameFixture : public InputFixture {
protected:
  static int Now;
  int (*savedClock)() = nullptr;

  void SetUp() override {
    InputFixture::SetUp();
    savedClock = ClockNow;
    ClockNow = [] { return Now; };
    Now = 0;
    GameStartTime = 0;
    ThisGame = PristineGame;
    ThisGame.home = ".";
    ThisGame.GameNum = GameNumber;
    ThisGame.ViewW = 800;
    ThisGame.ViewH = 600;
    ThisGame.Active = 1;
    ViewScale = 0.0025f;
    rw2 = 400;
    rh2 = 300;
    ThisGame.NewUpdateList();
    ThisGame.ResetDraw();
  }
  void TearDown() override {
    ClockNow = savedClock;
    ThisGame.NewUpdateList();
    InputFixture::TearDown();
  }

  // Holds or releases a virtual key through its value table, as a poll would leave it.
  static void SetVirtual(int vk, float v) { ASys.Keyv[vk] = v; }
  // Holds exactly these virtual keys, every other one released.
  static void HoldOnly(std::initializer_list<int> held) {
    for (int vk = 0; vk < VirtualKeyCount; vk++) SetVirtual(vk, 0);
    for (int vk : held) SetVirtual(vk, 1);
  }
  static void Pointer(float x, float y, int down) {
    ASys.Touch[PtrX] = x;
    ASys.Touch[PtrY] = y;
    ASys.Touch[PtrDown] = static_cast<float>(down);
  }
  static void Fixed(int button, int down) { ASys.ButtonState[button] = down; }
  static const double* Record(int k) { return &ASys.DrawList[k * DrawRecordSize]; }
};
