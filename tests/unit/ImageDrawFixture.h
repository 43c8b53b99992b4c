// For image and text commands: a landscape 800-unit view at size 1 with the game area's corner at
// (-400, -300), an empty command list and a font in slot 7, for tests of the drawing calls.
#pragma once

#include <gtest/gtest.h>

#include "Backend.h"
#include "MyGame.h"

class ImageDrawFixture : public ::testing::Test {
protected:
  static constexpr int FontSlot = 7;

  void SetUp() override {
    SetView(800);
    SetSize(1);
    rw2 = 400;
    rh2 = 300;
    for (int i = 0; i < 8; i++) ASys.DrawSet[DsColour1 + i] = 200.0f + i;
    ASys.DrawSet[DsRot] = 0;
    ThisGame.NewUpdateList();
    for (double& v : ASys.DrawList) v = 99;
    ASys.FontImage = FontSlot;
    for (int n = 0; n < ImageSlots; n++) EmptySlot(n);
    ASys.iFrames[FontSlot] = 96;
  }
  void TearDown() override {
    for (int n = 0; n < ImageSlots; n++) EmptySlot(n);
    ThisGame.NewUpdateList();
  }

  static void SetView(float virtual_width) {
    ASys.VirtualWidth = virtual_width;
    ASys.VirtualScale = 800 / virtual_width;
    ViewScale = 2 / virtual_width;
  }
  // What the drawing-state setter stores for a size.
  static void SetSize(float s) {
    ASys.DrawSet[DsSizeX] = s / ViewScale;
    ASys.DrawSet[DsSizeY] = -(s / ViewScale);
  }
  static const double* Rec(int i) { return &ASys.DrawList[i * DrawRecordSize]; }
};
