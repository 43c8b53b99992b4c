// The camera: it eases toward a target that follows the player, never scrolls
// back left, and stops at the level's right-hand end.
#include <cmath>

#include "MyGame.h"

// Moves one axis a part of the way toward its target; returns how far it moved
// (old minus new). The last fraction of a unit snaps without counting as movement.
static float Ease(float& at, float target, float divisor) {
  float before = at;
  at -= (at - target) / divisor;
  float moved = before - at;
  if (std::fabs(at - target) < 0.6f) at = target;
  return moved;
}

void MyGame::Scroll(float divisor) {
  CamPrevX = CamX;
  CamPrevY = CamY;
  CamDX = Ease(CamX, CamTargetX, divisor);
  CamDY = Ease(CamY, CamTargetY, divisor);
}

void MyGame::AimCamera() {
  ResetDraw();
  CamTargetX = (GameVar[GvColumn] + GameVar[GvFracX]) * CellSize - ViewW * 0.4f;
  CamTargetY = static_cast<float>(CellSize * GroundRow) - ViewH;
  if (GameVar[GvCamLeft] > CamTargetX) CamTargetX = GameVar[GvCamLeft];
  if (CamTargetX > GameVar[GvCamLeft]) GameVar[GvCamLeft] = CamTargetX;
  float rightEnd = (GameVar[GvLength] - 1.5f) * CellSize - ViewW;
  if (CamTargetX > rightEnd) CamTargetX = rightEnd;
}
