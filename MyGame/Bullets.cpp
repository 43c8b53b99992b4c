// Enemy bullets: fired leftwards, harmless for their first ticks, and gone once
// they hit the player or leave the view well behind.
#include <cmath>

#include "MyGame.h"

// Plays a shot sound, then takes the first free record (kind 0). If all BulletRecords slots are
// busy, no bullet is fired, though the sound still plays. Arm starts at BulletArmTicks, and
// HitsPlayer ignores the bullet until that count reaches 0.
void MyGame::Shoot(float x, float y, float vx, float vy) {
  PlaySFX(Rand(SfxShot, SfxShot + 2));
  for (int i = 0; i < BulletRecords; i++) {
    float* b = Bullets[i];
    if (b[BulKind] != 0) continue;
    b[BulKind] = BulletKindEnemy;
    b[BulX] = x;
    b[BulY] = y;
    b[BulVX] = vx;
    b[BulVY] = vy;
    b[BulArm] = BulletArmTicks;
    return;
  }
}

// Sparks where a bullet struck: eight slow and eight fast, spreading rightwards.
static void HitBurst(MyGame& g, float x, float y) {
  for (int i = 0; i < 8; i++) {
    for (float lo : {1.0f, 4.0f}) {
      float speed = g.Rnd(lo, lo + 1);
      float direction = static_cast<float>(g.Rand(0, 180));
      g.ThrowParticle(x, y, 0, 2, 2, direction, speed);
    }
  }
}

// The last hit: warm sparks thrown upwards, slow and fast.
static void DeathBurst(MyGame& g, float x, float y) {
  for (int i = 0; i < 12; i++) {
    for (float lo : {1.0f, 7.0f}) {
      float speed = g.Rnd(lo, lo + 2);
      float direction = static_cast<float>(g.Rand(-90, 90));
      float hue = static_cast<float>(g.Rand(0, 90));
      g.ThrowParticle(x, y, hue, 2, 2, direction, speed);
    }
  }
}

// sx and sy are the bullet's screen position, compared with the player's screen position from the
// last tick. The half-extents are 12.8 across and 16 down. A hit also needs an armed bullet, a
// living player (health above -1) and no hurt time left.
static bool HitsPlayer(MyGame& g, const float* b, float sx, float sy) {
  return std::fabs(g.GameVar[GvScreenX] - sx) < CellSize * 0.4f &&
         std::fabs(g.GameVar[GvScreenY] - sy) < CellSize * 0.5f && b[BulArm] < 1 &&
         g.GameVar[GvHealth] > -1 && g.GameVar[GvHurt] < 1;
}

// The bullet is freed first, so it cannot hit again. GvHurt is raised to HurtTicks but a longer
// value is never cut. The death sparks come only on the hit that takes health from 0 to -1.
static void HurtPlayer(MyGame& g, float* b) {
  b[BulKind] = 0;
  g.GameVar[GvHealth] -= 1;
  g.PlaySFX(g.Rand(SfxHit, SfxHit + 1));
  if (g.GameVar[GvHurt] < HurtTicks) g.GameVar[GvHurt] = HurtTicks;
  HitBurst(g, b[BulX], b[BulY]);
  if (g.GameVar[GvHealth] < 0) DeathBurst(g, b[BulX], b[BulY]);
}

// A bullet is culled only once it is 128 units past any edge of the view.
static bool OutOfView(const MyGame& g, float sx, float sy) {
  return sx < -128 || sx > g.ViewW + 128 || sy < -128 || sy > g.ViewH + 128;
}

// Each live record moves first and then loses one arm tick, down to 0. With 10 arm ticks, a bullet
// can first hit on its tenth update. Records of any other positive kind still move and get culled,
// but they are never drawn and never hit.
void MyGame::TickBullets() {
  SetSize(1);
  for (int i = 0; i < BulletRecords; i++) {
    float* b = Bullets[i];
    if (b[BulKind] <= 0) continue;
    b[BulX] += b[BulVX];
    b[BulY] += b[BulVY];
    b[BulArm] = b[BulArm] - 1 < 0 ? 0 : b[BulArm] - 1;
    float sx = b[BulX] - CamX, sy = b[BulY] - CamY;
    if (b[BulKind] == BulletKindEnemy) {
      DrawImg(ImgLevel, sx, sy, FrameBullet);
      if (HitsPlayer(*this, b, sx, sy)) HurtPlayer(*this, b);
    }
    // This also runs for a bullet HurtPlayer has just freed, which is harmless.
    if (OutOfView(*this, sx, sy)) b[BulKind] = 0;
  }
}
