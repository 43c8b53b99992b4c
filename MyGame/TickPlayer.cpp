// The player: steered left and right, pulled down by gravity, bouncing off
// every block it lands on, squashing enemies from above, and lost by falling
// out of the level or running out of health.
#include "MyGame.h"

// Keeps a fraction of a cell within -0.5..0.5 by carrying whole cells into the cell number.
static void Carry(float& fraction, float& cell) {
  if (fraction > 0.5f) {
    fraction -= 1;
    cell += 1;
  }
  if (fraction < -0.5f) {
    fraction += 1;
    cell -= 1;
  }
}

static void Steer(MyGame& g) {
  float* v = g.GameVar;
  float move = (g.Joy(VkRight) - g.Joy(VkLeft)) * 0.1f * g.TickFactor;
  if (v[GvIntro] > 30) move = 0;
  if (move < 0 && v[GvColumn] < 1) move = 0;
  if (move > 0 && v[GvColumn] > MapColumns - 2) move = 0;
  if (move < 0 && v[GvScreenX] < 16) move = 0; // the camera never comes back for it
  if (v[GvHealth] < 0) v[GvFracX] = 0;
  v[GvFracX] += move;
  Carry(v[GvFracX], v[GvColumn]);
}

// Button 1 held softens gravity for higher bounces.
static void Fall(MyGame& g) {
  float* v = g.GameVar;
  v[GvSpeedY] += 0.1f * g.TickFactor;
  if (g.Joy(VkButton1) < 0.4f) v[GvSpeedY] += 0.05f;
  if (v[GvSpeedY] > 4) v[GvSpeedY] = 4;
  if (v[GvHealth] > -1) {
    v[GvFracY] += v[GvSpeedY] * 0.1f * g.TickFactor;
    Carry(v[GvFracY], v[GvRow]);
  }
}

// A block in the player's cell, or in the next cell when the player overlaps it by a quarter.
static bool OnBlock(MyGame& g) {
  int c = static_cast<int>(g.GameVar[GvColumn]), r = static_cast<int>(g.GameVar[GvRow]);
  float fx = g.GameVar[GvFracX];
  return g.isSolid(c, r) || (g.isSolid(c - 1, r) && fx < -0.25f) ||
         (g.isSolid(c + 1, r) && fx > 0.25f);
}

struct ScreenSpot {
  float x, y;
};

static ScreenSpot PlayerOnScreen(const MyGame& g) {
  const float* v = g.GameVar;
  return {(v[GvColumn] + v[GvFracX]) * CellSize - g.CamX,
          (v[GvRow] + v[GvFracY]) * CellSize - g.CamY};
}

// One throw of a burst: its particle kind and the ranges of direction and speed.
struct Spray {
  int kind;
  float dirFrom, dirTo, speedLo, speedHi;
};

static void SquashBurst(MyGame& g, float x, float y, float hue) {
  static const Spray Sprays[4] = {
      {2, -40, -90, 1, 9}, {2, 40, 90, 1, 9}, {4, -55, -90, 2, 5}, {4, 55, 90, 2, 5}};
  for (int i = 0; i < 3; i++) {
    for (const Spray& s : Sprays) {
      float speed = g.Rnd(s.speedLo, s.speedHi);
      float direction = g.Rnd(s.dirFrom, s.dirTo);
      float h = hue + g.Rnd(-10, 10);
      g.ThrowParticle(x, y, h, 2, s.kind, direction, speed);
    }
  }
}

static float EnemyHue(int code) {
  static const float Hues[4] = {60, 130, 320, 0};
  return code >= CodeEnemyFirst && code <= CodeEnemyLast ? Hues[code - CodeEnemyFirst] : 0;
}

static void Squash(MyGame& g, ScreenSpot& at) {
  int c = static_cast<int>(g.GameVar[GvColumn]), r = static_cast<int>(g.GameVar[GvRow]) - 1;
  int code = g.isAt(c, r);
  if (!EnemyClass(code)) return;
  at = PlayerOnScreen(g);
  g.Put(c, r, CodeEmpty);
  g.Gimme(50, g.CamX + at.x, g.CamY + at.y - CellSize);
  g.PlaySFX(g.Rand(SfxSquash, SfxSquash + 4));
  SquashBurst(g, g.CamX + at.x, g.CamY + at.y, EnemyHue(code));
}

static void Bounce(MyGame& g, float volume, ScreenSpot& at) {
  float* v = g.GameVar;
  v[GvFracY] = -0.5f;
  v[GvSpeedY] = -3;
  float pitch = g.Rnd(0.7f, 1.3f);
  g.PlaySFX(g.Rand(SfxBounce, SfxBounce + 2), pitch, volume);
  Squash(g, at);
}

static void FallBurst(MyGame& g, float x, float y) {
  static const Spray Sprays[2] = {{2, -15, 15, 6, 12}, {1, -45, 45, 4, 8}};
  for (int i = 0; i < 32; i++) {
    for (const Spray& s : Sprays) {
      float speed = g.Rnd(s.speedLo, s.speedHi);
      float direction = g.Rnd(s.dirFrom, s.dirTo);
      int row = g.Rand(1, 4);
      float hue = g.Rnd(50, 60);
      g.ThrowParticle(x, y, hue, row, s.kind, direction, speed);
    }
  }
}

// The game ends once, with the music, and the player is gone.
static void Lose(MyGame& g) {
  g.GameVar[GvHealth] = -1;
  g.EndGame(EndGameOver);
  g.StopMusic();
}

static void DrawPlayer(MyGame& g, ScreenSpot at) {
  float* v = g.GameVar;
  v[GvScreenX] = at.x;
  v[GvScreenY] = at.y - 20;
  v[GvHurt] = v[GvHurt] - 1 < 0 ? 0 : v[GvHurt] - 1;
  if (v[GvHealth] <= -1) return;
  g.DrawImg(ImgPlayer, at.x, at.y - 12, FramePlayerBase);
  int face = g.Mod(v[GvHurt], 20) > 10 ? FramePlayerFlicker : FramePlayerBody;
  g.DrawImg(ImgPlayer, at.x, at.y - 20, face);
}

void MyGame::TickPlayer(float volume) {
  float* v = GameVar;
  Steer(*this);
  if (TickFactor > 1.5f) TickFactor = 1.5f; // falls never step far enough to pass a block
  Fall(*this);
  bool landed = OnBlock(*this);
  ScreenSpot at = PlayerOnScreen(*this);
  if (landed && v[GvFracY] >= -0.5f && v[GvFracY] <= 0.25f && v[GvSpeedY] >= 0)
    Bounce(*this, volume, at);
  if (v[GvRow] > 14 && EndFlag == 0) {
    PlaySFX(SfxFall);
    FallBurst(*this, CamX + at.x, CamY + at.y);
    Lose(*this);
  }
  DrawPlayer(*this, at);
  if (v[GvHealth] > 4) v[GvHealth] = 4;
  if (v[GvHealth] < 0 && EndFlag == 0) Lose(*this);
}
