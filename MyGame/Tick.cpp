// One tick of play, in its fixed order: camera, sky, stars, hills, the next
// level, bullets, the level's cells, the player, the intro veil, the hearts
// and the score display.
#include <cmath>

#include "MyGame.h"

struct Sky {
  float fade[3];
  float top[4], bottom[4];
};

// By level number modulo 4: blue, deep blue, amber, red, then round again.
static const Sky Skies[4] = {
    {{180, 40, 0}, {20, 0, 0, 1}, {120, 0, 0, 1}},
    {{0, 120, 180}, {0, 0, 40, 1}, {0, 0, 200, 1}},
    {{0, 120, 180}, {0, 40, 120, 1}, {0, 80, 200, 1}},
    {{120, 100, 0}, {40, 20, 0, 1}, {120, 80, 0, 1}},
};

static void DrawSky(MyGame& g) {
  int m = static_cast<int>(std::fmod(std::floor(g.GameVar[GvLevel]), 4.0f));
  if (m < 0) m += 4;
  const Sky& s = Skies[m];
  g.FadeCLS(s.fade[0], s.fade[1], s.fade[2], 8);
  g.CLSGradient(s.top[0], s.top[1], s.top[2], s.top[3], s.bottom[0], s.bottom[1], s.bottom[2],
                s.bottom[3]);
}

// Hills drift with the camera, nearer ones faster, and come round with a new look.
static void DrawScenery(MyGame& g) {
  g.ResetDraw();
  g.SetSize(8, 4);
  float span = g.ViewW + 512;
  for (int k = 0; k < SceneryCount; k++) {
    float* sprite = &g.GameVar[GvScenery + 10 * k];
    sprite[SceneryX] += g.CamDX * static_cast<float>(k + 5) * 0.03f;
    if (sprite[SceneryX] < -256) {
      sprite[SceneryX] += span;
      sprite[SceneryFrame] = static_cast<float>(g.Rand(0, 8));
    }
    if (sprite[SceneryX] > g.ViewW + 256) {
      sprite[SceneryX] -= span;
      sprite[SceneryFrame] = static_cast<float>(g.Rand(0, 8));
    }
    g.DrawImg(ImgScenery, sprite[SceneryX], static_cast<float>(static_cast<int>(g.ViewH - 128)),
              static_cast<int>(std::floor(sprite[SceneryFrame])));
  }
}

// The veil over a new level, with its number and title, fading as the timer runs out.
static void DrawIntro(MyGame& g, float volume) {
  g.ResetDraw();
  if (g.GameVar[GvIntro] <= 0) return;
  g.GameVar[GvIntro] -= 2;
  float cx = g.ViewW / 2, cy = g.ViewH / 2;
  g.SetCol(0, 0, 0, 1 - volume);
  g.Rect(cx, cy, 2 * g.ViewW, 2 * g.ViewH);
  g.SetCol(255, 255, 255, 1 - volume);
  g.SetSize(2);
  g.Text(cx, cy - 32, g.fstr("Level %i", static_cast<int>(g.GameVar[GvLevel])), 1);
  g.SetSize(1);
  g.Text(cx, cy + 32, g.LevelName(), 1);
}

static void DrawHearts(MyGame& g) {
  if (g.ScreenshotMode) return;
  g.SetSize(1);
  for (int i = 0; i < 5; i++) {
    g.Alpha(g.GameVar[GvHealth] >= static_cast<float>(i) ? 1.0f : 0.25f);
    g.DrawImg(ImgLevel, g.ViewW / 2 - 32 + 16.0f * i, 48, FrameHeart);
  }
}

void MyGame::DoGame() {
  int d = PlayingDifficulty();
  float volume = 1 - GameVar[GvIntro] * 0.01f;
  volume = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  Scroll(8);
  DrawSky(*this);
  ResetDraw();
  StarfieldScroll(CamDX * 0.5f, 0);
  DrawScenery(*this);
  AimCamera();
  if (GameVar[GvScreenX] > ViewW) {
    GetLev();
    Gimme(1000);
  }
  TickBullets();
  TickCells(d);
  TickPlayer(volume);
  DrawIntro(*this, volume);
  DrawHearts(*this);
  DefaultScoreDisplay(0);
}

void MyGame::Gimme(int points) { GameVar[GvScore] += static_cast<float>(points); }

void MyGame::Gimme(int points, float x, float y) { Gimme(points, x, y, 60); }

// The points float up from where they were won.
void MyGame::Gimme(int points, float x, float y, float hue) {
  Gimme(points);
  float* p = FreeParticle();
  if (!p) return;
  for (int f = 0; f < RecordFields; f++) p[f] = 0;
  p[PartKind] = ParticleKindNumber;
  p[PartX] = x;
  p[PartY] = y;
  p[PartAlpha] = 1.5f;
  p[PartHue] = hue;
  p[PartFrame] = static_cast<float>(points);
}
