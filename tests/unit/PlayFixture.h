// A game in play on a level the test lays out: Easy, board 1, health 4, the
// intro over, and the font loaded so the texts drawn can be read back.
#pragma once

#include <string>
#include <vector>

#include "Backend.h"
#include "GameFixture.h"

class PlayFixture : public GameFixture {
protected:
  void SetUp() override {
    GameFixture::SetUp(); // its table reset leaves every image slot empty
    ASys.iFrames[ImgFont] = 96;
    ASys.FontImage = ImgFont;
    ThisGame.Difficulty = DiffEasy;
    ThisGame.Setting[SetBoard] = 1;
    ThisGame.FlushGame();
    ThisGame.GameVar[GvHealth] = 4;
    ThisGame.GetLev();
  }
  void TearDown() override {
    for (int n = 0; n < ImageSlots; n++) EmptySlot(n);
    GameFixture::TearDown();
  }

public:
  // An empty level with the player standing on ground at the given column and the camera settled.
  static void FlatLevel(int column, bool ground = true) {
    for (auto& cell : ThisGame.Map) cell[CellCode] = 0;
    for (int c = 0; c < MapColumns && ground; c++) ThisGame.Put(c, GroundRow, 1);
    float* v = ThisGame.GameVar;
    v[GvIntro] = 0;
    v[GvColumn] = static_cast<float>(column);
    v[GvRow] = GroundRow - 1;
    v[GvFracX] = v[GvFracY] = 0;
    float left = column * 32 - ThisGame.ViewW * 0.4f;
    ThisGame.CamX = ThisGame.CamTargetX = v[GvCamLeft] = left < -16 ? -16 : left;
    v[GvScreenX] = column * 32 - ThisGame.CamX;
    v[GvScreenY] = v[GvRow] * 32 - ThisGame.CamY - 20;
  }

  // One tick of play at the given tick factor, with the particle pass that follows it.
  static void Step(float factor = 1) {
    ThisGame.NewUpdateList();
    ThisGame.TickFactor = factor;
    ThisGame.DoGame();
    ThisGame.DoParticles();
  }

  static int LiveParticles(int kind) {
    int n = 0;
    for (int i = 0; i < ParticlesUsed; i++) n += ThisGame.Particles[i][PartKind] == kind;
    return n;
  }

  // The texts drawn since the list was cleared: runs of glyphs on one line, left to right.
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    const double* last = nullptr;
    for (int i = 0; i < ASys.DrawCount; i++) {
      const double* r = Record(i);
      if (r[RecKind] != CmdImage || r[RecImage] != ImgFont) {
        last = nullptr;
        continue;
      }
      if (!last || last[RecY] != r[RecY] || last[RecX] >= r[RecX]) out.emplace_back();
      out.back() += static_cast<char>(r[RecFrame] + 32);
      last = r;
    }
    return out;
  }
  static bool Drew(const std::string& text) {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
};
