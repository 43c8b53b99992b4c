// The visible part of the level: blocks drawn, pick-ups collected and enemies
// animated and firing. Only cells on or near the screen take part.
#include <cmath>

#include "MyGame.h"

// Bullet speed by difficulty: Easy fires fastest but least often.
static const float FireSpeed[3] = {-CellSize * 0.2f, -CellSize * 0.16f, -CellSize * 0.12f};

// A half-open range of map columns to visit in one tick.
struct ColumnWindow {
  int first, last; // columns first up to, not including, last
};

// Covers 12 columns behind the player and 20 ahead, so column 30 gives 18 to 50. Near the start it
// becomes 0 to 41. Past the level's end, last is set to length-1 and first to 41 before it. For
// example, length 100 at column 90 gives 58 to 99. A short level can leave first negative, which
// TickCells clamps.
static ColumnWindow WindowAround(const MyGame& g) {
  ColumnWindow w{static_cast<int>(g.GameVar[GvColumn] - 12),
                 static_cast<int>(g.GameVar[GvColumn] + 20)};
  if (w.first < 0) w = {0, 41};
  if (w.last > g.GameVar[GvLength]) {
    w.last = static_cast<int>(g.GameVar[GvLength] - 1);
    w.first = w.last - 41;
  }
  return w;
}

static void PickupBurst(MyGame& g, float x, float y) {
  for (int i = 0; i < 16; i++) g.ThrowParticle(x, y, 90, 0, 4, 22.5f * i, 3);
}

// The health sound plays only when health was under 4 before the increment. Clearing the cell last
// makes each pick-up count once.
static void Collect(MyGame& g, int column, int row, int code) {
  float x = static_cast<float>(CellSize * column), y = static_cast<float>(CellSize * row);
  g.Gimme(100, x, y);
  g.PlaySFX(SfxPickup);
  PickupBurst(g, x, y);
  if (code == CodeHeart) {
    g.PlaySFX(g.Rand(SfxHeart, SfxHeart + 1));
    if (g.GameVar[GvHealth] < 4) g.PlaySFX(SfxHealth, 1, 0.3f);
    g.GameVar[GvHealth] += 1;
  }
  g.Put(column, row, CodeEmpty);
}

// Uses a whole cell of reach on each axis, and only while the player is alive.
static bool Touching(const MyGame& g, float sx, float sy) {
  return std::fabs(g.GameVar[GvScreenX] - sx) < CellSize &&
         std::fabs(g.GameVar[GvScreenY] - sy) < CellSize && g.GameVar[GvHealth] > -1;
}

// Adds a step to a phase that wraps at its period.
static void Advance(float& phase, float step, float period) {
  // The period is subtracted only once, so a step must stay below the period for the phase to
  // remain in range.
  phase += step;
  if (phase >= period) phase -= period;
}

// The fire phase gains Rnd(2, 4) plus d each tick. At 360 it wraps and fires a leftward bullet
// from the cell. FireSpeed is indexed by d-1, so d must be 1 to 3. The gun sways with the fire
// phase. The body frame is the floor of CellAnim (0 to under 4) plus FrameEnemyBody, giving frames
// 7 to 10.
static void Enemy(MyGame& g, int column, int row, int d, float sx, float sy) {
  float* cell = g.Map[row * MapColumns + column];
  cell[CellFire] += g.Rnd(2, 4) + static_cast<float>(d);
  if (cell[CellFire] >= 360) {
    cell[CellFire] -= 360;
    g.Shoot(static_cast<float>(CellSize * column), static_cast<float>(CellSize * row),
            FireSpeed[d - 1], 0);
  }
  Advance(cell[CellBob], g.Rnd(2, 5), 360);
  Advance(cell[CellAnim], g.Rnd(0, 0.25f), 4);
  g.DrawImg(ImgLevel, sx + g.Sin(cell[CellFire] + 270) * 6.4f,
            sy - g.Cos(cell[CellFire] + 270) * 1.6f, FrameEnemyGun);
  g.DrawImg(ImgLevel, sx + g.Sin(cell[CellBob]) * 1.28f, sy - g.Cos(cell[CellBob]) * 2.4f,
            static_cast<int>(std::floor(cell[CellAnim] + FrameEnemyBody)));
}

// Keeps cells within one cell of the view.
static bool NearView(const MyGame& g, float sx, float sy) {
  return sx > -CellSize && sy > -CellSize && sx < g.ViewW + CellSize && sy < g.ViewH + CellSize;
}

// Every nonzero code is drawn as frame code-1, pick-ups and enemies included. Collecting draws
// first, so a pick-up still shows on the tick it is taken.
void MyGame::TickCells(int difficulty) {
  ColumnWindow w = WindowAround(*this);
  for (int c = w.first < 0 ? 0 : w.first; c < w.last && c < MapColumns; c++) {
    for (int r = 0; r < MapStoredRows; r++) {
      float sx = static_cast<float>(CellSize * c) - CamX,
            sy = static_cast<float>(CellSize * r) - CamY;
      if (!NearView(*this, sx, sy)) continue;
      int code = static_cast<int>(Map[r * MapColumns + c][CellCode]);
      if (code > 0) DrawImg(ImgLevel, sx, sy, code - 1);
      if (PickupClass(code) && Touching(*this, sx, sy)) Collect(*this, c, r, code);
      if (EnemyClass(code)) Enemy(*this, c, r, difficulty, sx, sy);
    }
  }
}
