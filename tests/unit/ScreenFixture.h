// A game fixture for the menu screens: a stand-in font so that text leaves
// glyph commands to read back.
#pragma once

#include <string>

#include "Backend.h"
#include "GameFixture.h"

class ScreenFixture : public GameFixture {
protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASys.FontImage = ImgFont;
    ASys.iFrames[ImgFont] = 96;
  }
  void TearDown() override {
    ASys.iFrames[ImgFont] = -1;
    GameFixture::TearDown();
  }

  // Every character drawn this update, in drawing order.
  static std::string Glyphs() {
    std::string s;
    for (int k = 0; k < ASys.DrawCount; k++) {
      const double* r = Record(k);
      if (r[RecKind] == CmdImage && r[RecImage] == ImgFont)
        s += static_cast<char>(r[RecFrame] + 32);
    }
    return s;
  }
  static bool Shows(const std::string& text) { return Glyphs().find(text) != std::string::npos; }

  // Holds or lets go a virtual key and a fixed button together; -1 leaves either out.
  static void Press(int vk, int fixed, int down) {
    if (vk >= 0) SetVirtual(vk, static_cast<float>(down));
    if (fixed >= 0) Fixed(fixed, down);
  }

  static void ClearLatches() {
    for (int i = 0; i < LatchSlots; i++) ThisGame.KeyLock[i] = ThisGame.TouchLock[i] = 0;
  }
};
