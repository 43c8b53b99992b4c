// A fresh command list and drawing state on an 800 by 600 view, for tests that draw.
#pragma once

#include <gtest/gtest.h>

#include "Backend.h"
#include "MyGame.h"

class DrawFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ViewScale = 0.0025f;
    rw2 = 400;
    rh2 = 300;
    ThisGame.NewUpdateList();
    ThisGame.ResetDraw();
  }
  static const double* Record(int k) { return &ASys.DrawList[k * DrawRecordSize]; }
  static const double* Last() { return Record(ASys.DrawCount - 1); }
};
