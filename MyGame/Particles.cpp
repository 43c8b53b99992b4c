// Particles, the star field and the menu background: decoration shared by
// play and the menus.
#include "MyGame.h"

float* MyGame::FreeParticle() {
  for (int i = 0; i < ParticlesUsed; i++) {
    if (Particles[i][PartKind] == 0) return Particles[i];
  }
  return nullptr;
}

void MyGame::ThrowParticle(float x, float y, float hue, int row, int kind, float direction,
                           float speed) {
  int r = row % 12;
  if (r < 0) r += 12;
  float* p = FreeParticle();
  if (!p) return;
  p[PartKind] = static_cast<float>(kind);
  p[PartX] = x;
  p[PartY] = y;
  p[PartVX] = Sin(direction) * speed;
  p[PartVY] = -Cos(direction) * speed;
  p[PartRot] = Rnd(0, 360);
  p[PartSpin] = Rnd(-2, 2);
  if (kind == 3) p[PartSpin] = y + Rnd(12, 20);
  p[PartAlpha] = 1.5f;
  p[PartHue] = hue;
  p[PartFrame] = static_cast<float>(Rand(0, 11) + 12 * r);
}

// Moves one particle by a tick: kind 2 falls, kind 3 bounces on its floor, kind 4 slows.
static void MoveParticle(MyGame& g, float* p) {
  int kind = static_cast<int>(p[PartKind]);
  p[PartX] += p[PartVX];
  p[PartY] += p[PartVY];
  if (kind != 3) p[PartRot] = g.Mod(p[PartRot] + p[PartSpin], 360);
  if (kind == 2) p[PartVY] += 0.25f;
  if (kind == 3) {
    p[PartRot] = g.Mod(p[PartVX] + p[PartRot], 360);
    p[PartVY] += 0.25f;
    if (p[PartSpin] < p[PartY]) p[PartVY] = -g.Rnd(2, 5);
  }
  if (kind == 4) {
    p[PartVY] *= 0.98f;
    p[PartVX] *= 0.98f;
  }
}

void MyGame::DoParticles() {
  ResetDraw();
  SetSize(0.5f);
  for (int i = 0; i < ParticlesUsed; i++) {
    float* p = Particles[i];
    if (p[PartKind] <= 0) continue;
    MoveParticle(*this, p);
    InkRot(p[PartHue]);
    Alpha(p[PartAlpha]);
    SetRot(p[PartRot]);
    float sx = p[PartX] - CamX, sy = p[PartY] - CamY;
    if (p[PartKind] < 90) DrawImg(ImgParticles, sx, sy, static_cast<int>(p[PartFrame]));
    if (p[PartKind] == ParticleKindNumber) {
      p[PartVY] -= 0.05f;
      Text(sx, sy, fstr("%i", static_cast<int>(p[PartFrame])), 1);
    }
    p[PartAlpha] -= p[PartKind] == ParticleKindNumber ? 0.05f : 0.02f;
    if (p[PartAlpha] < 0) p[PartKind] = 0;
  }
}

void MyGame::ResetStars(int count) {
  if (count > StarRecords) count = StarRecords;
  if (count < 0) count = 0;
  StarCount = count;
  for (int i = 0; i < count; i++) {
    float* s = Stars[i];
    s[StarFrame] = static_cast<float>(Rand(0, 11));
    s[StarX] = Rnd(-128, ViewW + 128);
    s[StarY] = Rnd(-128, ViewH + 128);
    s[StarSpeed] = Rnd(0.25f, 1);
  }
}

// A star more than 128 units past one end of an axis comes back at the other
// end, at a random place across (drawn from the seeded generator).
static void WrapAxis(MyGame& g, float& along, float& across, float size, float acrossSize) {
  if (along < -128) {
    along = size + 128;
    across = g.Rnd(-128, acrossSize + 128);
  }
  if (along > size + 128) {
    along = -128;
    across = g.Rnd(-128, acrossSize + 128);
  }
}

// A star that leaves one edge comes back at the opposite one; x first, then y.
static void WrapStar(MyGame& g, float* s) {
  WrapAxis(g, s[StarX], s[StarY], g.ViewW, g.ViewH);
  WrapAxis(g, s[StarY], s[StarX], g.ViewH, g.ViewW);
}

void MyGame::StarfieldScroll(float dx, float dy) {
  ResetDraw();
  SetSize(0.25f);
  int count = StarCount < StarRecords ? StarCount : StarRecords;
  for (int i = 0; i < count; i++) {
    float* s = Stars[i];
    s[StarX] += s[StarSpeed] * dx;
    s[StarY] += s[StarSpeed] * dy;
    WrapStar(*this, s);
    SetCol(255, 255, 255);
    Alpha(s[StarSpeed]);
    DrawImg(ImgParticles, s[StarX], s[StarY], static_cast<int>(s[StarFrame]));
  }
  ResetDraw();
}

void MyGame::MakePlatBG() {
  for (int i = 0; i < 16; i++) {
    for (int j = 0; j < 16; j++) BufferTile(ImgMenuBG, ImgIcons, 64.0f * i, 64.0f * j, 8);
  }
}

void MyGame::AddPlatBG() {
  SetCLSRot(Mills() / 64.0f, 0, 50);
  ResetDraw();
  Alpha(0.3f);
  int a = (Mills() / 32) % 64;
  if (a < 0) a += 64;
  DrawImg(ImgMenuBG, ViewW / 2, ViewH / 2 - a - 512, 0);
  DrawImg(ImgMenuBG, ViewW / 2, ViewH / 2 - a + 512, 0);
}
