/*
 * Checks the renderer by replaying the draw list into a GL recorder and reading back the text
 * lines it logs in GLLog. Each test fills the list through game calls such as Rect and Circle or
 * through raw records made with NewCommand, then Frame copies the list with BufferGame, clears the
 * log and calls RenderSys. Helpers parse the log into vertices, texture uploads, bind filters and
 * line counts, so the tests pin positions, colours, texture coordinates, batching, blending and
 * when textures are made or uploaded again. ASys and ThisGame are shared globals, so SetUp resets
 * the tables, the canvas and the texture names before every test.
 */
#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <lodepng.h>
#include <unistd.h>

#include "Backend.h"
#include "DrawFixture.h"
#include "GLRecorder.h"

namespace {

// One logged vertex line: texture coordinates, an integer colour and the screen position.
struct Vert {
  float s, t;
  int r, g, b, a;
  float x, y;
};

// Renders through the GL recorder: no window, the framebuffer is whatever
// CanvasWidth and CanvasHeight say.
class Renderer : public DrawFixture {
protected:
  void SetUp() override {
    // 256 bytes of 255 make an 8 by 8 RGBA block, which matches the upload logged as Texture 8
    // when a rectangle is drawn.
    WhiteBlock.assign(256, 255);
    ResetTables();
    ASys.CanvasWidth = 800;
    ASys.CanvasHeight = 600;
    ASys.VirtualWidth = 800;
    Wireframe = 0;
    // Resetting before DrawFixture::SetUp keeps texture names from an earlier test out of this
    // one.
    ForgetTextures(); // a fresh context
    DrawFixture::SetUp();
  }

  // A sheet-like slot of the given side with 16 frames, 12 cells a row.
  static void FakeSheet(int n, unsigned char fill) {
    Image[n].assign(64 * 64 * 4, fill);
    ReleaseBlur(n);
    PixelsChanged(n);
    // 0.078125 is one cell's width and height in texture units, as the frame 12 and frame 1
    // coordinates below show; 12 cells of it span 0.9375 of a row.
    DescribeSlot(n, {16, 12, 0.078125f, 64, 0, 0.05f});
  }

  // A bare record appended the way the image calls do.
  static double* Command(int kind) {
    // The record is filled through the returned pointer after CommitCommand, which every caller
    // here depends on.
    double* rec = ThisGame.NewCommand(kind);
    ThisGame.CommitCommand();
    return rec;
  }
  static void Image11(int kind, double slot, double frame) {
    // A 10 wide, -10 high image at the origin, the height negative like the default the shape
    // calls use.
    double* rec = Command(kind);
    rec[RecX] = 0, rec[RecY] = 0, rec[RecW] = 10, rec[RecH] = -10, rec[RecImage] = slot,
    rec[RecFrame] = frame;
  }

  void Frame(float overscan = 0) {
    ThisGame.BufferGame();
    // Clearing after BufferGame leaves only RenderSys's own calls in the log.
    GLLog.clear();
    ASys.RenderSys(overscan);
  }

  static std::vector<Vert> Vertices() {
    std::vector<Vert> out;
    for (const std::string& line : GLLog) {
      Vert v;
      // Only lines that fill all eight fields count, so the other GL calls drop out.
      if (sscanf(line.c_str(), "V %f %f %d %d %d %d %f %f", &v.s, &v.t, &v.r, &v.g, &v.b, &v.a,
                 &v.x, &v.y) == 8)
        out.push_back(v);
    }
    return out;
  }
  // The texture names bound right before each pixel upload, in order.
  static std::vector<int> Uploaded() {
    std::vector<int> out;
    int name = 0, filter = 0;
    for (const std::string& line : GLLog) {
      // On lines that are not Bind lines sscanf fails at the first literal and leaves name as it
      // was, so each Texture line is paired with the most recent bind.
      sscanf(line.c_str(), "Bind %d %d", &name, &filter);
      if (line.rfind("Texture", 0) == 0) out.push_back(name);
    }
    return out;
  }
  static std::vector<int> BindFilters() {
    std::vector<int> out;
    int name = 0, filter = 0;
    for (const std::string& line : GLLog)
      if (sscanf(line.c_str(), "Bind %d %d", &name, &filter) == 2) out.push_back(filter);
    return out;
  }
  static int Count(const std::string& prefix) {
    int n = 0;
    // A prefix test at position 0: Texture matches upload lines but not NewTexture, and Bind
    // matches each bind.
    for (const std::string& line : GLLog) n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(Renderer, FrameSetupAndAnEmptyList) {
  ASys.CanvasWidth = 1000;
  ASys.CanvasHeight = 500;
  Frame();
  // The scale is 2 / VirtualWidth across and -2 x aspect / VirtualWidth down: 2 / 800 = 0.0025 and
  // -2 x 2 / 800 = -0.005 for this 1000 by 500 canvas, whose aspect is 2.
  const std::vector<std::string> want = {"Viewport 0 0 1000 500",
                                         "PolygonMode 6914",
                                         "ClearColor 0 0 0 1",
                                         "Clear 16384",
                                         "BlendFunc 770 771",
                                         "Enable 3042",
                                         "Enable 3553",
                                         "PushScale 0.00249999994 -0.00499999989",
                                         "PopMatrix"};
  EXPECT_EQ(GLLog, want);
  EXPECT_FLOAT_EQ(ASys.CanvasAspect, 2);
  EXPECT_EQ(ASys.PolyCount, 0);
}

TEST_F(Renderer, RectangleCornersColoursAndTextureCoordinates) {
  ThisGame.SetGradient(255, 0, 0, 1, 0, 0, 255, 0.5f); // colour 2 red, colour 1 blue at 127
  ThisGame.Rect(410, 320, 10, 20);
  Frame();
  std::vector<Vert> v = Vertices();
  ASSERT_EQ(v.size(), 6u);
  // P1 P2 P3, P1 P3 P4 with P1 (-5, +10) from the centre: the default negative
  // height puts colour 2 on the upper edge.
  const Vert want[4] = {{0, 0, 0, 0, 255, 127, 5, 30},
                        {1, 0, 0, 0, 255, 127, 15, 30},
                        {1, 1, 255, 0, 0, 255, 15, 10},
                        {0, 1, 255, 0, 0, 255, 5, 10}};
  // Emitted vertices 0 to 5 come from corners P1 P2 P3 P1 P3 P4; the expected positions sit 400
  // left and 300 up from the Rect arguments, so P1 is 410 - 400 - 5 = 5 across and 320 - 300 + 10
  // = 30 down.
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k = 0; k < 6; k++) {
    const Vert& w = want[order[k]];
    EXPECT_EQ(v[k].s, w.s) << k;
    EXPECT_EQ(v[k].t, w.t) << k;
    EXPECT_EQ(v[k].r, w.r) << k;
    EXPECT_EQ(v[k].b, w.b) << k;
    EXPECT_EQ(v[k].a, w.a) << k;
    EXPECT_FLOAT_EQ(v[k].x, w.x) << k;
    EXPECT_FLOAT_EQ(v[k].y, w.y) << k;
  }
  // The single 8-wide upload is the white block the rectangle is drawn with.
  EXPECT_EQ(Count("Texture 8 "), 1);
  EXPECT_EQ(ASys.PolyCount, 2);
}

TEST_F(Renderer, RotationUsesTheGamesDegreeFactor) {
  ThisGame.SetRot(90);
  ThisGame.Rect(400, 300, 10, 20);
  Frame();
  std::vector<Vert> v = Vertices();
  ASSERT_EQ(v.size(), 6u);
  // 0.017453 is the game's degree factor, slightly under pi / 180, so the turned corner is not
  // exactly on the axis.
  float r = static_cast<float>(90 * 0.017453);
  // P1 offset (-5, 10) turned: (-5 cos r - 10 sin r, 10 cos r - 5 sin r).
  EXPECT_FLOAT_EQ(v[0].x, -5 * std::cos(r) - 10 * std::sin(r));
  EXPECT_FLOAT_EQ(v[0].y, 10 * std::cos(r) - 5 * std::sin(r));
  EXPECT_NE(v[0].y, -5.0f); // cos r is not quite 0
}

struct CornerCase {
  int kind;
  int corners;
  std::vector<int> colourOfVertex; // 1 or 2, per emitted vertex
};

TEST_F(Renderer, CornerKindsColourTheirCorners) {
  const CornerCase cases[] = {
      {2, 4, {1, 2, 2, 1, 2, 1}},
      {4, 4, {1, 1, 2, 1, 2, 2}},
      {6, 3, {2, 1, 1}},
  };
  for (const CornerCase& c : cases) {
    ThisGame.SetGradient(0, 0, 200, 1, 0, 100, 0, 1); // colour 2 blue, colour 1 green
    double* rec = Command(c.kind);
    // Corner i gets x = 3(2i) + 1 = 6i + 1 and y = 3(2i + 1) + 1 = 6i + 4, so each vertex position
    // names the corner it came from; corner 2, for example, is (13, 16).
    for (int i = 0; i < 8; i++) rec[RecCorners + i] = i * 3 + 1;
    Frame();
    std::vector<Vert> v = Vertices();
    ASSERT_EQ(v.size(), c.colourOfVertex.size()) << c.kind;
    const int corner[6] = {0, 1, 2, 0, 2, 3};
    for (size_t k = 0; k < v.size(); k++) {
      EXPECT_EQ(v[k].g, c.colourOfVertex[k] == 1 ? 100 : 0) << c.kind << " vertex " << k;
      EXPECT_EQ(v[k].x, corner[k] * 6 + 1) << c.kind << " vertex " << k;
      EXPECT_EQ(v[k].y, corner[k] * 6 + 4) << c.kind << " vertex " << k;
    }
    EXPECT_EQ(ASys.PolyCount, 2) << c.kind;
  }
}

TEST_F(Renderer, OvalsAndFansHave36Segments) {
  ThisGame.SetGradient(0, 0, 200, 1, 0, 100, 0, 1);
  ThisGame.Circle(400, 300, 10); // height -20 after the default size
  Frame();
  std::vector<Vert> v = Vertices();
  // 36 segments of three vertices make 108; each segment spans 10 degrees, so segment 9 begins at
  // 90.
  ASSERT_EQ(v.size(), 108u);
  EXPECT_EQ(v[0].g, 100);                // centre in colour 1
  EXPECT_EQ(v[1].b, 200);                // rim in colour 2
  EXPECT_NEAR(v[1].y, 10, 1e-4);         // angle 0 with the negative height
  EXPECT_NEAR(v[3 * 9 + 1].x, 10, 1e-3); // segment 9 starts at 90 degrees
  EXPECT_EQ(ASys.PolyCount, 36);

  ThisGame.NewUpdateList();
  ThisGame.SetRot(90);
  ThisGame.Fan(400, 300, 10);
  Frame();
  v = Vertices();
  ASSERT_EQ(v.size(), 108u);
  // A fan alternates colours by segment, the first in colour 2 and the second in colour 1.
  for (int k = 0; k < 2; k++)
    for (int j = 0; j < 3; j++) EXPECT_EQ(v[3 * k + j].g, k % 2 ? 100 : 0) << k;
  EXPECT_NEAR(v[1].x, -10, 1e-3); // first rim point at -90 degrees
}

TEST_F(Renderer, ImagesAreUprightFramesOfTheirSheet) {
  FakeSheet(5, 9);
  Image11(11, 5, 12);
  Frame();
  std::vector<Vert> v = Vertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(Count("Texture 64 "), 1);
  // Frame 12: first cell of the second row. P1 is the lower-left corner on
  // screen and takes the cell's bottom row.
  EXPECT_FLOAT_EQ(v[0].x, -0.5f);
  EXPECT_FLOAT_EQ(v[0].y, 0.5f);
  // Frame 12 with 12 cells a row is row 1, column 0: s runs from 0 to 0.078125 and t from 0.078125
  // to 0.15625.
  EXPECT_FLOAT_EQ(v[0].s, 0);
  EXPECT_FLOAT_EQ(v[0].t, 0.15625f);
  EXPECT_FLOAT_EQ(v[2].x, 0.5f);
  EXPECT_FLOAT_EQ(v[2].y, -0.5f);
  EXPECT_FLOAT_EQ(v[2].s, 0.078125f);
  EXPECT_FLOAT_EQ(v[2].t, 0.078125f);

  ThisGame.NewUpdateList();
  // A quad image takes its four corners from the record; frame 1 is the second cell of row 0, so s
  // covers 0.078125 to 0.15625.
  double* rec = Command(CmdQuadImage);
  const double corners[8] = {0, 0, 10, 0, 10, 10, 0, 10};
  for (int i = 0; i < 8; i++) rec[RecCorners + i] = corners[i];
  rec[RecImage] = 5, rec[RecFrame] = 1;
  Frame();
  v = Vertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(v[0].s, 0.078125f);
  EXPECT_FLOAT_EQ(v[0].t, 0);
  EXPECT_FLOAT_EQ(v[2].s, 0.15625f);
  EXPECT_FLOAT_EQ(v[2].t, 0.078125f);
}

TEST_F(Renderer, BadFramesDrawFrameZeroAndAreWrittenBack) {
  FakeSheet(5, 9);
  // With four frames, 7 and -1 are out of range, 3.5 is not a whole frame, and NaN and 1e300
  // cannot be turned into one; each draws frame 0 and leaves 0 in the buffered record DrawR[0].
  ASys.iFrames[5] = 4;
  for (double frame : {7.0, -1.0, 3.5, static_cast<double>(NAN), 1e300}) {
    ThisGame.NewUpdateList();
    Image11(11, 5, frame);
    Frame();
    std::vector<Vert> v = Vertices();
    ASSERT_EQ(v.size(), 6u) << frame;
    EXPECT_EQ(v[0].s, 0) << frame;
    EXPECT_EQ(DrawR[0].v[29], 0) << frame;
  }
}

struct SlotCase {
  int kind;
  double slot;
  bool draws;
};

TEST_F(Renderer, ImageSlotRules) {
  FakeSheet(5, 9);
  FakeSheet(ScreenCopySlot, 9);
  FakeSheet(101, 9);
  // Kinds 11, 12 and 13 all draw from a filled ordinary slot; 102 draws only as kind 11; 101 never
  // draws although it was filled; the unset slot 6 and the indices -1, 1e300 and NaN draw nothing.
  const SlotCase cases[] = {
      {11, 5, true},    {13, 5, true},      {12, 5, true},    {11, 102, true},
      {13, 102, false}, {12, 102, false},   {11, 101, false}, {11, 6, false},
      {11, -1, false},  {11, 1e300, false}, {13, NAN, false},
  };
  for (const SlotCase& c : cases) {
    ThisGame.NewUpdateList();
    Image11(c.kind, c.slot, 0);
    Frame();
    EXPECT_EQ(Vertices().size(), c.draws ? 6u : 0u) << c.kind << " slot " << c.slot;
    EXPECT_EQ(ASys.PolyCount, c.draws ? 2 : 0) << c.kind << " slot " << c.slot;
  }
  // The blur texture is the slot's blur pixels, all clear.
  ForgetTextures();
  ThisGame.NewUpdateList();
  Image11(13, 5, 0);
  Frame();
  // Forgetting the textures first makes the blur texture upload in this frame, so its logged line
  // can be matched.
  EXPECT_EQ(Count("Texture 64 0 0 0 0 0"), 1);
}

struct BatchCase {
  const char* name;
  std::vector<int> list; // 1 rect, 11 image of slot 5, 50 + m blend m
  int batches;
  int blendCalls; // after the frame's own
};

TEST_F(Renderer, OneBindPerBatch) {
  FakeSheet(5, 9);
  // Rects share the white block, so only an image between them splits the list into three batches,
  // and two images of slot 5 share one. Blend 4 closes the batch with no BlendFunc call, while 2
  // and 3 each add one.
  const BatchCase cases[] = {
      {"rect image rect", {1, 11, 1}, 3, 0}, {"image image", {11, 11}, 1, 0},
      {"rect rect rect", {1, 1, 1}, 1, 0},   {"blend 4 closes the batch only", {1, 54, 1}, 2, 0},
      {"additive", {1, 52, 1}, 2, 1},        {"inverse", {1, 53, 11}, 2, 1},
  };
  for (const BatchCase& c : cases) {
    ThisGame.NewUpdateList();
    for (int item : c.list) {
      if (item == 1) ThisGame.Rect(1, 1, 1);
      if (item == 11) Image11(11, 5, 0);
      if (item > 50) Command(CmdBlend)[RecBlend] = item - 50;
    }
    Frame();
    EXPECT_EQ(Count("Bind"), c.batches) << c.name;
    EXPECT_EQ(Count("Begin"), c.batches) << c.name;
    EXPECT_EQ(Count("End"), c.batches) << c.name;
    EXPECT_EQ(Count("BlendFunc"), 1 + c.blendCalls) << c.name;
  }
  ThisGame.NewUpdateList();
  Command(CmdBlend)[RecBlend] = 2;
  Command(CmdBlend)[RecBlend] = 3;
  Frame();
  const std::vector<std::string> blends = {"BlendFunc 770 1", "BlendFunc 769 1"};
  // The two BlendFunc lines sit just before the final PopMatrix, for blend 2 then blend 3.
  EXPECT_EQ(std::vector<std::string>(GLLog.end() - 3, GLLog.end() - 1), blends);
}

struct ChangeCase {
  const char* name;
  void (*change)();
  bool slot5, slot6, blur5; // which textures must be uploaded again
};

// Each picture gets one texture object the first time it is drawn; after that a
// frame binds it, and uploads its pixels again only when they have changed.
TEST_F(Renderer, OnlyChangedPicturesAreUploadedAgain) {
  std::string png = testing::TempDir() + "renderer_reload_" + std::to_string(getpid()) + ".png";
  ASSERT_EQ(lodepng::encode(png, std::vector<unsigned char>(64 * 64 * 4, 77), 64, 64), 0u);
  // path is static because the change functions are captureless lambdas converted to plain
  // function pointers.
  static std::string path;
  path = png;
  const ChangeCase cases[] = {
      {"nothing", [] {}, false, false, false},
      {"fill", [] { ASys.Buffer_Fill(5, 1, 2, 3, 4); }, true, false, false},
      {"line", [] { ASys.Buffer_Line(5, 0, 0, 9, 9, 255, 0, 0, 255); }, true, false, false},
      {"plot", [] { ASys.Buffer_Plot(5, 3, 3, 255, 0, 0, 255); }, true, false, false},
      {"tile from 6 onto 5", [] { ASys.Buffer_Tile(5, 6, 0, 0, 0); }, true, false, false},
      {"create 5 afresh", [] { ASys.Buffer_Create(5, 64); }, true, false, true},
      {"load 6 from a file", [] { ASys.GetPNG(6, path.c_str(), 64); }, false, true, false},
      {"grab the screen", [] { ASys.GrabBuffer(); }, false, false, false},
      {"screenshot pixels", [] { ASys.ScreenToBuffer(); }, false, false, false},
  };
  FakeSheet(5, 9);
  FakeSheet(6, 20);
  // Four textures per frame: slot 5, slot 6, the white block for the rect and slot 5's blur.
  auto draw = [] {
    ThisGame.NewUpdateList();
    Image11(11, 5, 0);
    Image11(11, 6, 0);
    ThisGame.Rect(1, 1, 1);
    Image11(13, 5, 0);
  };
  draw();
  Frame();
  // Slot 5, slot 6, the white block and slot 5's blur block, in drawing order.
  std::vector<int> names = Uploaded();
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(Count("NewTexture"), 4);
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Standard output is captured and dropped, keeping any printing by the change calls out of the
    // test output.
    testing::internal::CaptureStdout();
    c.change();
    testing::internal::GetCapturedStdout();
    draw();
    Frame();
    std::vector<int> want;
    // Only the textures a case marks are expected back, in drawing order; recreating slot 5 also
    // refreshes its blur, and the screen grabs touch none of the four.
    if (c.slot5) want.push_back(names[0]);
    if (c.slot6) want.push_back(names[1]);
    if (c.blur5) want.push_back(names[3]);
    EXPECT_EQ(Uploaded(), want);
    // Every frame still binds all four and makes no new texture object.
    EXPECT_EQ(Count("Bind"), 4);
    EXPECT_EQ(Count("NewTexture"), 0);
  }
  remove(png.c_str());
  // A new context has none of the old textures: each is made and uploaded again.
  ForgetTextures();
  draw();
  Frame();
  EXPECT_EQ(Count("NewTexture"), 4);
  EXPECT_EQ(Uploaded().size(), 4u);
}

TEST_F(Renderer, LongBatchesAreReopened) {
  // 1,389 ovals make 50,004 segments; the next oval opens a second batch.
  for (int i = 0; i < 1390; i++) ThisGame.Circle(1, 1, 1);
  Frame();
  // Two binds but one upload: the reopened batch binds the white block again without uploading it.
  EXPECT_EQ(Count("Bind"), 2);
  EXPECT_EQ(Count("Texture"), 1);
  EXPECT_EQ(Count("End"), 2);
  EXPECT_EQ(ASys.PolyCount, 1390 * 36);
}

TEST_F(Renderer, SmoothingPicksTheTextureFilter) {
  ThisGame.Rect(1, 1, 1);
  // BufferGame runs once and RenderSys replays the same buffered list for each setting; only a
  // value of exactly 1 gives GL_LINEAR.
  ThisGame.BufferGame();
  for (float smooth : {0.0f, 1.0f, 0.5f}) {
    ASys.DrawSet[SmoothEntry] = smooth;
    GLLog.clear();
    ASys.RenderSys(0);
    EXPECT_EQ(BindFilters(), std::vector<int>{smooth == 1 ? GL_LINEAR : GL_NEAREST}) << smooth;
  }
}

TEST_F(Renderer, ClearColourFadesOncePerFrame) {
  ThisGame.FadeCLS(255, 0, 0, 4);
  // Each frame moves a quarter of the way still left: 255 / 4 = 63.75, then 63.75 + (255 - 63.75)
  // / 4 = 111.5625.
  const float steps[4] = {63.75f, 111.5625f, 147.421875f, 174.31640625f};
  for (int f = 1; f <= 17; f++) {
    Frame();
    if (f <= 4) {
      EXPECT_FLOAT_EQ(ASys.DrawSet[DsClsNow], steps[f - 1]) << f;
    }
    if (f < 17) {
      EXPECT_LT(ASys.DrawSet[DsClsNow], 255) << f;
    }
  }
  // By frame 17 the value has reached 255 exactly, and the third logged line clears to full red.
  EXPECT_EQ(ASys.DrawSet[DsClsNow], 255);
  EXPECT_EQ(GLLog[2], "ClearColor 1 0 0 1");
  ASys.DrawSet[FadeDivisor] = 0; // never divides by nothing
  ASys.DrawSet[DsClsTarget] = 0;
  // With the divisor at 0 the value goes straight to the target of 0.
  Frame();
  EXPECT_EQ(ASys.DrawSet[DsClsNow], 0);
}

TEST_F(Renderer, OverscanLeavesEqualMargins) {
  ASys.CanvasWidth = 800;
  ASys.CanvasHeight = 600;
  Frame(0.2f);
  float a = 800.0f / 600.0f;
  char want[80];
  // 1.8 is 2 minus the overscan across; down, the overscan is scaled by the aspect 4/3, so both
  // margins come to the same number of pixels.
  snprintf(want, sizeof want, "PushScale %.9g %.9g", 1.8f / 800, -(2 - 0.2f * a) * a / 800);
  EXPECT_EQ(Count(want), 1) << GLLog[7];
  // Margins in pixels: (1 - 0.9) x 400 across, (1 - 0.8667) x 300 down: both 40.
  EXPECT_NEAR((1 - 1.8f / 2) * 400, (1 - (2 - 0.2f * a) / 2) * 300, 1e-3);
  // The OverscanScale values are the inverses of the two shrink factors, 0.9 and 1 - 0.1 x aspect.
  EXPECT_FLOAT_EQ(OverscanScaleX, 1 / 0.9f);
  EXPECT_FLOAT_EQ(OverscanScaleY, 1 / (1 - 0.1f * a));
}

TEST_F(Renderer, WireframeDrawsUntexturedOutlines) {
  Wireframe = 1;
  ThisGame.Rect(1, 1, 1);
  Frame();
  // Outlines switch the polygon mode and turn texturing off, yet the same six vertices are still
  // sent.
  EXPECT_EQ(Count("PolygonMode 6913"), 1);
  EXPECT_EQ(Count("Disable 3553"), 1);
  EXPECT_EQ(Vertices().size(), 6u);
  // Wireframe is a global, so it is put back before the next test.
  Wireframe = 0;
}

TEST_F(Renderer, MinimisedWindowDrawsNothingAndKeepsItsShape) {
  ThisGame.Rect(1, 1, 1);
  Frame();
  float aspect = ASys.CanvasAspect;
  // With a height of 0 RenderSys logs nothing and keeps the last aspect instead of computing one
  // from it.
  ASys.CanvasHeight = 0;
  Frame();
  EXPECT_TRUE(GLLog.empty());
  EXPECT_EQ(ASys.CanvasAspect, aspect);
}

// Values no call of the core writes still draw soundly: colours saturate, junk
// kinds are skipped.
TEST_F(Renderer, JunkInTheListIsHarmless) {
  // Each raw record has its kind overwritten with a value no drawing kind matches, including a
  // fraction, NaN and 1e300; none of them may emit vertices.
  for (double kind : {0.0, -3.0, 7.0, 49.9, 1e300, static_cast<double>(NAN), 51.0})
    Command(CmdRect)[RecKind] = kind;
  ThisGame.Rect(1, 1, 1);
  // Rect returns nothing, so the rectangle is reached as the last record of DrawList.
  double* rec = &ASys.DrawList[(ASys.DrawCount - 1) * DrawRecordSize]; // the rectangle
  rec[RecColour1] = NAN, rec[RecColour1 + 1] = 1e300, rec[RecColour1 + 2] = -1e300,
  rec[RecColour1 + 3] = 300.7;
  Frame();
  std::vector<Vert> v = Vertices();
  ASSERT_EQ(v.size(), 6u);
  // Each out-of-range or NaN colour field comes out as 0 or 255 rather than wrapping.
  EXPECT_EQ(v[0].a, 0);
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[0].g, 0);
  EXPECT_EQ(v[0].b, 255);
}

} // namespace
