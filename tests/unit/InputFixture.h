// A clean set of input tables and a fake device snapshot for the input tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "Backend.h"

class InputFixture : public ::testing::Test {
protected:
  void SetUp() override {
    memset(&InputNow, 0, sizeof InputNow);
    ResetTables();
    // One capture with every input at rest releases the locks of earlier tests.
    for (int p = 0; p < PadCount; p++) {
      ASys.JoyState[PadBlock * p + PadIdentified] = 1;
      ASys.JoyState[PadBlock * p + PadPresent] = 1;
    }
    ASys.AnyKey();
    for (int i = 0; i < JoyValues; i++) ASys.JoyState[i] = 0;
    ASys.ClearKeys();
    ASys.CanvasWidth = 800;
    ASys.CanvasHeight = 600;
    ASys.VirtualWidth = 800;
    ASys.offx = 400;
    ASys.offy = 300;
    OverscanScaleX = OverscanScaleY = 1;
    Wireframe = 0;
    ASys.FillKeyNames();
    // The poll sees whatever the test put into InputNow.
    InputSource = [](InputSnapshot&) {};
  }
  void TearDown() override { InputSource = ReadDevices; }

  static void Hold(std::initializer_list<int> keys) {
    for (int k : keys) InputNow.keys[k] = 1;
  }
  static void ReleaseAll() { memset(InputNow.keys, 0, sizeof InputNow.keys); }

  // Plugs pad p in with the given axis values and pressed buttons, the rest at rest.
  static void Plug(int p, std::initializer_list<float> axes = {},
                   std::initializer_list<int> buttons = {}) {
    PadSnapshot& pad = InputNow.pads[p];
    memset(&pad, 0, sizeof pad);
    pad.present = 1;
    snprintf(pad.name, sizeof pad.name, "Pad %d", p);
    pad.axisCount = 6;
    pad.buttonCount = 14;
    int i = 0;
    for (float a : axes) pad.axes[i++] = a;
    for (int b : buttons) pad.buttons[b] = 1;
  }

  // A pad already identified, so its values count at once.
  static void PlugReady(int p, std::initializer_list<float> axes = {},
                        std::initializer_list<int> buttons = {}) {
    ASys.JoyState[PadBlock * p + PadIdentified] = 1;
    Plug(p, axes, buttons);
  }

  static void Poll(int invert = 0) { ASys.PollInputB(invert); }

  static float Pad(int p, int entry) { return ASys.JoyState[PadBlock * p + entry]; }
};
