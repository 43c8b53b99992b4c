// Untextured shapes. Each call appends one command in units relative to the
// centre of the virtual screen, stamped with the current drawing state.
#include <cmath>

#include "VARNCore.h"
#include "VARNSys.h"

void VARNCore::CentreShape(int kind, float x, float y, float w, float h) {
  double* rec = NewCommand(kind);
  if (!rec) return;
  rec[RecX] = x - rw2;
  rec[RecY] = y - rh2;
  rec[RecW] = SizeX() * w;
  rec[RecH] = SizeY() * h;
  CommitCommand();
}

void VARNCore::CornerShape(int kind, const float* corners, int count) {
  double* rec = NewCommand(kind);
  if (!rec) return;
  for (int i = 0; i < count * 2; i++) rec[RecCorners + i] = corners[i];
  CommitCommand();
}

void VARNCore::Rect(float x, float y, float w, float h) { CentreShape(CmdRect, x, y, w, h); }
void VARNCore::Rect(float x, float y, float s) { Rect(x, y, s, s); }
void VARNCore::Plot(float x, float y) { Rect(x, y, 1, 1); }
void VARNCore::Rect_UL(float x, float y, float s) { Rect(x + s / 2, y + s / 2, s, s); }
void VARNCore::Rect_UL(float x, float y, float w, float h) { Rect(x + w / 2, y + h / 2, w, h); }

void VARNCore::Oval(float x, float y, float w, float h) { CentreShape(CmdOval, x, y, w, h); }
void VARNCore::Oval(float x, float y, float r) { Oval(x, y, 2 * r, 2 * r); }
void VARNCore::Circle(float x, float y, float r) { Oval(x, y, 2 * r, 2 * r); }
void VARNCore::Circle(float x, float y, float w, float h) { Oval(x, y, w, h); }
void VARNCore::Oval_UL(float x, float y, float w, float h) { Oval(x + w / 2, y + h / 2, w, h); }
void VARNCore::Oval_UL(float x, float y, float r) { Oval(x + r, y + r, 2 * r, 2 * r); }
void VARNCore::Circle_UL(float x, float y, float r) { Oval_UL(x, y, r); }

void VARNCore::Fan(float x, float y, float r) { CentreShape(CmdFan, x, y, 2 * r, 2 * r); }

void VARNCore::Quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                    float y4) {
  const float c[8] = {x1 - rw2, y1 - rh2, x2 - rw2, y2 - rh2,
                      x3 - rw2, y3 - rh2, x4 - rw2, y4 - rh2};
  CornerShape(CmdQuad, c, 4);
}

void VARNCore::FullTri(float x1, float y1, float x2, float y2, float x3, float y3) {
  const float c[6] = {x1 - rw2, y1 - rh2, x2 - rw2, y2 - rh2, x3 - rw2, y3 - rh2};
  CornerShape(CmdTri, c, 3);
}

// Inscribed in the ellipse of radii w and h, pointing along the rotation.
void VARNCore::Tri(float x, float y, float w, float h) {
  float r = ASys.DrawSet[DsRot], sx = SizeX() * w, sy = SizeY() * h;
  float c[6];
  for (int k = 0; k < 3; k++) {
    c[2 * k] = (x - rw2) + Sin(r + 120 * k) * sx;
    c[2 * k + 1] = (y - rh2) + Cos(r + 120 * k) * sy;
  }
  CornerShape(CmdTri, c, 3);
}

// A triangle whose apex sits at half its height above (x, y), so it turns about its tip.
void VARNCore::Tri_Fix(float x, float y, float w, float h, float e) {
  float r = ASys.DrawSet[DsRot];
  float d = (Cos(60) - Cos(0)) * SizeY() * h * e;
  Tri(x + Sin(r + 180) * d, y - Cos(r + 180) * d, w, h);
}

// A quadrilateral as wide as the line thickness, whatever the size state.
void VARNCore::Line(float x1, float y1, float x2, float y2) {
  float a = Atan2(x2 - x1, y1 - y2);
  float t = ASys.DrawSet[DsThick];
  float lx = Sin(a + 90) * t, ly = -Cos(a + 90) * t;
  float rx = Sin(a - 90) * t, ry = -Cos(a - 90) * t;
  Quad(x1 + lx, y1 + ly, x2 + lx, y2 + ly, x2 + rx, y2 + ry, x1 + rx, y1 + ry);
}

void VARNCore::DrawBuffer() {
  if (ASys.iFrames[ScreenCopySlot] < 0) {
    ASys.Debuglog("Previous Buffer Missing");
    return;
  }
  double* rec = NewCommand(CmdImage);
  if (!rec) return;
  rec[RecX] = 0;
  rec[RecY] = 0;
  rec[RecW] = ASys.DrawSet[DsSizeX];
  rec[RecH] = ASys.DrawSet[DsSizeY];
  rec[RecImage] = ScreenCopySlot;
  rec[RecFrame] = 0;
  CommitCommand();
}
