// Turns the command list of the last update into one OpenGL frame: textured
// triangles in immediate mode, one batch per texture, the texture bound
// whenever a batch starts. Shapes are drawn on a small white texture so they
// share the batches of images.
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <cmath>
#include <cstring>

#include "GLCalls.h"
#include "Backend.h"

DrawCommand DrawR[DrawRRecords];
int DrawToRT = 0;
float OverscanScaleX = 1, OverscanScaleY = 1;

static int TexUse = -1; // -1 no batch, -2 the white block, n slot n, BlurKey + n its blur pixels
static int TriCount = 0;
static int RenderMode = GL_NEAREST;
static const double Radians = 0.017453; // degrees to radians, as the game has always used

void VARNSys::RenderBuffer() {
  DrawToRT = DrawCount < 0 ? 0 : (DrawCount > DrawListRecords ? DrawListRecords : DrawCount);
  memcpy(DrawR, DrawList, sizeof(DrawCommand) * static_cast<size_t>(DrawToRT));
}

// The whole number a list value truncates to when that lies in lo to hi; otherwise
// (NaN included) the fallback. No value in the list can make a cast misbehave.
static int WholeIn(double v, int lo, int hi, int fallback) {
  return v > lo - 1.0 && v < hi + 1.0 ? static_cast<int>(v) : fallback;
}

static unsigned char ColourByte(double v) {
  return static_cast<unsigned char>(v > 0 ? (v < 255 ? v : 255) : 0);
}

// Colour 1 or 2 of a record as red, green, blue, alpha bytes.
struct Colour {
  unsigned char c[4];
  Colour(const double* rec, int first) {
    for (int k = 0; k < 3; k++) c[k] = ColourByte(rec[first + 1 + k]);
    c[3] = ColourByte(rec[first]);
  }
};

struct Corner {
  float x, y, s, t;
  const unsigned char* c;
};

static void Emit(const Corner& p) { GL::Vertex(p.s, p.t, p.c, p.x, p.y); }

static void EmitQuad(const Corner* p) {
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k : order) Emit(p[k]);
}

// Opens a batch on the texture with the given key unless it is the open one and
// still short of the limit. False when the key has no pixels to draw with.
static bool UseTexture(int key) {
  if (TexUse == key && TriCount <= BatchLimit) return true;
  const std::vector<unsigned char>* pixels = &WhiteBlock;
  int side = 8;
  if (key >= 0) {
    int n = key % BlurKey;
    pixels = key >= BlurKey ? &BlurBlock(n) : &Image[n];
    side = iSize[n];
  }
  if (side <= 0 || pixels->size() < static_cast<size_t>(side) * side * 4) return false;
  if (TexUse != -1) GL::End();
  TexUse = key;
  BindTexture(key, side, pixels->data(), RenderMode);
  GL::BeginTriangles();
  TriCount = 0;
  return true;
}

// A box of half extents hw, hh about the record's centre, turned by its rotation.
// Texture coordinates run (sa, ta) at the first corner to (sb, tb) at the third.
static void EmitBox(const double* rec, float hw, float hh, float sa, float ta, float sb, float tb) {
  Colour c1(rec, RecColour1), c2(rec, RecColour2);
  float dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
  if (rec[RecRot] != 0) {
    float r = static_cast<float>(rec[RecRot] * Radians), cr = std::cos(r), sr = std::sin(r);
    for (int k = 0; k < 4; k++) {
      float x = dx[k] * cr - dy[k] * sr, y = dy[k] * cr + dx[k] * sr;
      dx[k] = x, dy[k] = y;
    }
  }
  Corner p[4] = {
      {0, 0, sa, ta, c1.c}, {0, 0, sb, ta, c1.c}, {0, 0, sb, tb, c2.c}, {0, 0, sa, tb, c2.c}};
  for (int k = 0; k < 4; k++) {
    p[k].x = static_cast<float>(rec[RecX] + dx[k]);
    p[k].y = static_cast<float>(rec[RecY] + dy[k]);
  }
  EmitQuad(p);
}

// Four corners straight from the record, coloured by which colour each corner takes.
static void EmitCorners(const double* rec, const int* colourOf, const float* st) {
  Colour c1(rec, RecColour1), c2(rec, RecColour2);
  Corner p[4];
  for (int k = 0; k < 4; k++) {
    p[k] = {static_cast<float>(rec[RecCorners + 2 * k]),
            static_cast<float>(rec[RecCorners + 1 + 2 * k]), st[2 * k], st[2 * k + 1],
            colourOf[k] == 1 ? c1.c : c2.c};
  }
  EmitQuad(p);
}

// A drawn command counts once towards its batch and by its triangles towards the frame;
// ovals and fans count each segment for both.
static void Counted(int& polys, int segments) {
  TriCount += segments;
  polys += segments == 1 ? 2 : segments;
}

static const float UnitSquare[8] = {0, 0, 1, 0, 1, 1, 0, 1};

void VARNSys::RenderRect(int i) {
  const double* rec = DrawR[i / DrawRecordSize].v;
  if (!UseTexture(-2)) return;
  EmitBox(rec, static_cast<float>(rec[RecW] * 0.5), static_cast<float>(rec[RecH] * 0.5), 0, 0, 1,
          1);
  Counted(PolyCount, 1);
}

void VARNSys::RenderQuad(int i) {
  if (!UseTexture(-2)) return;
  const int colours[4] = {1, 2, 2, 1};
  EmitCorners(DrawR[i / DrawRecordSize].v, colours, UnitSquare);
  Counted(PolyCount, 1);
}

void VARNSys::RenderLine(int i) {
  if (!UseTexture(-2)) return;
  const int colours[4] = {1, 1, 2, 2};
  EmitCorners(DrawR[i / DrawRecordSize].v, colours, UnitSquare);
  Counted(PolyCount, 1);
}

void VARNSys::RenderTri(int i) {
  const double* rec = DrawR[i / DrawRecordSize].v;
  if (!UseTexture(-2)) return;
  Colour c1(rec, RecColour1), c2(rec, RecColour2);
  const unsigned char* c[3] = {c2.c, c1.c, c1.c};
  for (int k = 0; k < 3; k++) {
    GL::Vertex(UnitSquare[2 * k], UnitSquare[2 * k + 1], c[k],
               static_cast<float>(rec[RecCorners + 2 * k]),
               static_cast<float>(rec[RecCorners + 1 + 2 * k]));
  }
  Counted(PolyCount, 1);
}

// 36 segments round the centre; the rim starts at `start` degrees, clockwise from up.
// A fan alternates its two colours segment by segment, an oval shades centre to rim.
static void EmitRound(const double* rec, double start, bool fan) {
  Colour c1(rec, RecColour1), c2(rec, RecColour2);
  float hw = static_cast<float>(rec[RecW] * 0.5), hh = static_cast<float>(rec[RecH] * 0.5);
  float cx = static_cast<float>(rec[RecX]), cy = static_cast<float>(rec[RecY]);
  float rx[OvalSegments + 1], ry[OvalSegments + 1];
  for (int k = 0; k <= OvalSegments; k++) {
    float r = static_cast<float>((10.0 * k + start) * Radians);
    rx[k] = static_cast<float>(rec[RecX] + std::sin(r) * hw);
    ry[k] = static_cast<float>(rec[RecY] - std::cos(r) * hh);
  }
  for (int k = 0; k < OvalSegments; k++) {
    const unsigned char* mid = fan ? (k % 2 ? c1.c : c2.c) : c1.c;
    const unsigned char* rim = fan ? mid : c2.c;
    GL::Vertex(0, 0, mid, cx, cy);
    GL::Vertex(1, 0, rim, rx[k], ry[k]);
    GL::Vertex(1, 1, rim, rx[k + 1], ry[k + 1]);
  }
}

void VARNSys::RenderOval(int i) {
  if (!UseTexture(-2)) return;
  EmitRound(DrawR[i / DrawRecordSize].v, 0, false);
  Counted(PolyCount, OvalSegments);
}

void VARNSys::RenderFan(int i) {
  const double* rec = DrawR[i / DrawRecordSize].v;
  if (!UseTexture(-2)) return;
  EmitRound(rec, -rec[RecRot], true);
  Counted(PolyCount, OvalSegments);
}

// The slot an image command draws from, or -1 when it draws nothing. A frame
// out of range is drawn as frame 0, and 0 is written back into the record.
static int ImageSlot(double* rec, bool screenCopy, int& frame) {
  int n = WholeIn(rec[RecImage], 0, ScreenCopySlot, -1);
  if (n < 0 || (n >= LoadableSlots && !(screenCopy && n == ScreenCopySlot))) return -1;
  int frames = ASys.iFrames[n];
  if (frames < 0) return -1;
  if (!(rec[RecFrame] >= 0 && rec[RecFrame] <= frames - 1)) rec[RecFrame] = 0;
  frame = static_cast<int>(rec[RecFrame]);
  return n;
}

struct Cell {
  float s0, t0, s1, t1;
  Cell(int n, int frame) {
    int across = iFramesW[n] > 0 ? iFramesW[n] : 1;
    s0 = (frame % across) * iFramesWz[n];
    t0 = (frame / across) * iFramesWz[n];
    s1 = s0 + iFramesWz[n];
    t1 = t0 + iFramesWz[n];
  }
};

// Kinds 11 and 13: the sizes are half extents in cells; the default negative
// height puts the picture's first row at the top of the screen.
static bool DrawFrameBox(double* rec, bool screenCopy, int keyOffset) {
  int frame = 0;
  int n = ImageSlot(rec, screenCopy, frame);
  if (n < 0 || !UseTexture(n + keyOffset)) return false;
  Cell cell(n, frame);
  float hw = static_cast<float>(rec[RecW] * ASys.iSizeScaled[n]);
  float hh = static_cast<float>(rec[RecH] * ASys.iSizeScaled[n]);
  EmitBox(rec, hw, hh, cell.s0, cell.t1, cell.s1, cell.t0);
  return true;
}

void VARNSys::RenderImage(int i) {
  if (DrawFrameBox(DrawR[i / DrawRecordSize].v, true, 0)) Counted(PolyCount, 1);
}

// The screen copy has no blur pixels, so a blurred copy of it draws nothing.
void VARNSys::RenderImageBlur(int i) {
  if (DrawFrameBox(DrawR[i / DrawRecordSize].v, false, BlurKey)) Counted(PolyCount, 1);
}

void VARNSys::RenderQuadImage(int i) {
  double* rec = DrawR[i / DrawRecordSize].v;
  int frame = 0;
  int n = ImageSlot(rec, false, frame);
  if (n < 0 || !UseTexture(n)) return;
  Cell cell(n, frame);
  const int colours[4] = {1, 1, 2, 2};
  const float st[8] = {cell.s0, cell.t0, cell.s1, cell.t0, cell.s1, cell.t1, cell.s0, cell.t1};
  EmitCorners(rec, colours, st);
  Counted(PolyCount, 1);
}

static void ChangeBlend(double mode) {
  if (TexUse != -1) GL::End();
  TexUse = -1;
  switch (WholeIn(mode, 1, 3, 0)) {
  case 1:
    GL::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    break;
  case 2:
    GL::BlendFunc(GL_SRC_ALPHA, GL_ONE);
    break;
  case 3:
    GL::BlendFunc(GL_ONE_MINUS_SRC_COLOR, GL_ONE);
    break;
  default:
    break;
  }
}

// The clear colour eases towards its target by 1/divisor a frame and snaps when
// less than 2 away.
static void FadeClearColour(float* set) {
  float divisor = set[FadeDivisor] >= 1 ? set[FadeDivisor] : 1;
  for (int c = 0; c < 3; c++) {
    float& now = set[DsClsNow + c];
    float target = set[DsClsTarget + c];
    now = now - (now - target) / divisor;
    if (std::fabs(now - target) < 2) now = target;
  }
}

// Overscan shrinks the picture about the centre, leaving equal margins in pixels.
static void BeginFrame(VARNSys& sys, float o) {
  RenderMode = sys.DrawSet[SmoothEntry] == 1.0f ? GL_LINEAR : GL_NEAREST;
  float a = sys.CanvasAspect;
  GL::Viewport(0, 0, sys.CanvasWidth, sys.CanvasHeight);
  GL::PolygonMode(Wireframe == 1 ? GL_LINE : GL_FILL);
  FadeClearColour(sys.DrawSet);
  const float* cls = sys.DrawSet + DsClsNow;
  GL::ClearColor(cls[0] / 255.0f, cls[1] / 255.0f, cls[2] / 255.0f, 1);
  GL::Clear(GL_COLOR_BUFFER_BIT);
  GL::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  GL::Enable(GL_BLEND);
  if (Wireframe == 1)
    GL::Disable(GL_TEXTURE_2D);
  else
    GL::Enable(GL_TEXTURE_2D);
  GL::PushScale((2 - o) / sys.VirtualWidth, -(2 - o * a) * a / sys.VirtualWidth);
  OverscanScaleX = 1 / (1 - o / 2);
  OverscanScaleY = 1 / (1 - (o / 2) * a);
  TexUse = -1;
  TriCount = 0;
  sys.PolyCount = 0;
}

static void DrawCommands(VARNSys& sys) {
  for (int r = 0; r < DrawToRT; r++) {
    int i = r * DrawRecordSize;
    switch (WholeIn(DrawR[r].v[RecKind], CmdRect, CmdBlend, 0)) {
    case CmdRect:
      sys.RenderRect(i);
      break;
    case CmdQuad:
      sys.RenderQuad(i);
      break;
    case CmdOval:
      sys.RenderOval(i);
      break;
    case CmdLine:
      sys.RenderLine(i);
      break;
    case CmdFan:
      sys.RenderFan(i);
      break;
    case CmdTri:
      sys.RenderTri(i);
      break;
    case CmdImage:
      sys.RenderImage(i);
      break;
    case CmdQuadImage:
      sys.RenderQuadImage(i);
      break;
    case CmdBlurImage:
      sys.RenderImageBlur(i);
      break;
    case CmdBlend:
      ChangeBlend(DrawR[r].v[RecBlend]);
      break;
    default:
      break;
    }
  }
  if (TexUse != -1) GL::End();
  GL::PopMatrix();
}

void VARNSys::RenderSys(float overscan) {
  int w = CanvasWidth, h = CanvasHeight;
  if (window) glfwGetFramebufferSize(window, &w, &h);
  // A minimised window has no framebuffer: keep the last shape, draw nothing.
  if (w > 0 && h > 0) {
    CanvasWidth = w;
    CanvasHeight = h;
    CanvasAspect = (1.0f / h) * w;
    BeginFrame(*this, overscan);
    DrawCommands(*this);
    // Read before the swap: the back buffer still holds this frame.
    if (ButtonState[BtnScreenshot]) Screenshot();
    if (window) glfwSwapBuffers(window);
  }
  if (window) glfwPollEvents();
}
