/*
 * Checks how the game turns the GL frame into pictures: copying it centred into a power-of-two
 * slot, saving it as a PNG through an aside file that is then renamed, and refusing bad names,
 * slots and folders. The GL recorder answers ReadPixels with a known function of each pixel's
 * position, so the tests compare slots and files against that function, flipped upright and made
 * opaque. Each test gets its own temporary folder and empties the screenshot slots before and
 * after. A subclass runs the same path against a real Xvfb display and GLFW window.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <lodepng.h>
#include <string>
#include <unistd.h>

#include "GLRecorder.h"
#include "XvfbServer.h"
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include "Backend.h"
#include "MyGame.h"

using Pixel = std::array<int, 4>;

// What the GL recorder reads back for pixel (x, y) counted from the bottom row.
static Pixel Recorded(int x, int y) {
  // Red and green hold the low bytes of x and y, and blue packs both 256-blocks, so every pixel up
  // to 4096 by 4096 differs; for example (300, 10) gives {44, 10, 1, 85}.
  return {x & 255, y & 255, (x / 256 + 16 * (y / 256)) & 255, 85};
}

static Pixel At(const std::vector<unsigned char>& pixels, int width, int x, int y) {
  // Rows run top-down in the vector with four bytes per pixel: in a 40-wide image, (2, 1) starts
  // at byte (1 * 40 + 2) * 4 = 168.
  const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

static bool Exists(const std::string& path) { return std::ifstream(path).good(); }

class ScreenshotsTest : public ::testing::Test {
protected:
  std::string dir;

  void SetUp() override {
    // mkdtemp replaces the X's in place, so tmpl becomes the real folder name that TearDown later
    // removes.
    char tmpl[] = "/tmp/brimble-shots-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    GLLog.clear();
    // Emptying every slot from the screenshot slot to the screen-copy slot keeps one test's
    // pictures out of another's checks.
    for (int n = ScreenshotSlot; n <= ScreenCopySlot; n++) EmptySlot(n);
  }
  void TearDown() override {
    std::string cmd = "rm -rf '" + dir + "'";
    EXPECT_EQ(system(cmd.c_str()), 0);
    for (int n = ScreenshotSlot; n <= ScreenCopySlot; n++) EmptySlot(n);
  }
  // The numbered log's output of f().
  template <class F> static std::string Logged(F f) {
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
  // rfind starting at 0 matches only lines that begin with ReadPixels.
  static bool ReadPixelsCalled() {
    for (const std::string& line : GLLog)
      if (line.rfind("ReadPixels", 0) == 0) return true;
    return false;
  }
};

TEST_F(ScreenshotsTest, GrabCentresTheFrameUprightInAPowerOfTwoSquare) {
  // side is the square's edge and ox, oy are where the frame's left and top land in it; side is
  // the least power of two holding the longer edge, capped at 4096, and each offset is half the
  // spare room rounded up, so 65x10 in 128 gives 63 / 2 → 32 and 118 / 2 = 59.
  struct Case {
    int w, h, side, ox, oy;
  } cases[] = {
      {800, 600, 1024, 112, 212},    {1024, 768, 1024, 0, 128},
      {2560, 1440, 4096, 768, 1328}, {64, 64, 64, 0, 0},
      {65, 10, 128, 32, 59},         {3, 2049, 4096, 2047, 1024},
      {5000, 100, 4096, -452, 1998}, // wider than the largest side: the edges are cut off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    GLLog.clear();
    // Bytes that survive the resize show which pixels the copy left alone.
    Image[ScreenCopySlot].assign(static_cast<size_t>(c.side) * c.side * 4, 7);
    ASys.CanvasWidth = c.w;
    ASys.CanvasHeight = c.h;
    // CopyBuffer takes the canvas size from ASys, so both are set before the call.
    ThisGame.CopyBuffer();
    ASSERT_EQ(iSize[ScreenCopySlot], c.side);
    EXPECT_EQ(ASys.iFrames[ScreenCopySlot], 1);
    EXPECT_EQ(iFramesW[ScreenCopySlot], c.side);
    EXPECT_EQ(iFramesWz[ScreenCopySlot], 1.0f);
    // The scale maps the frame's width onto the square, for example 1024 / 800 = 1.28.
    EXPECT_FLOAT_EQ(ASys.iSizeScaled[ScreenCopySlot], static_cast<float>(c.side) / c.w);
    // The read covers exactly the canvas from the bottom-left corner and is the last GL call made.
    EXPECT_EQ(GLLog.back(), "ReadPixels 0 0 " + std::to_string(c.w) + " " + std::to_string(c.h));
    const std::vector<unsigned char>& copy = Image[ScreenCopySlot];
    // Clipped to the square for frames wider than 4096: at 5000 wide ox is -452, so columns 0 to
    // 4095 hold frame columns 452 to 4547.
    int left = std::max(c.ox, 0), right = std::min(c.ox + c.w, c.side) - 1;
    // The top row of the copy is the frame's top row, read back last.
    Pixel top_left = Recorded(left - c.ox, c.h - 1), bottom_right = Recorded(right - c.ox, 0);
    // The copy forces alpha to 255 although the recorder reports 85.
    top_left[3] = bottom_right[3] = 255;
    EXPECT_EQ(At(copy, c.side, left, c.oy), top_left);
    EXPECT_EQ(At(copy, c.side, right, c.oy + c.h - 1), bottom_right);
    // The fill byte 7 just above and left of the frame proves the margins were left alone; a frame
    // that fills an edge has no margin to check.
    if (c.oy > 0) {
      EXPECT_EQ(At(copy, c.side, left, c.oy - 1), (Pixel{7, 7, 7, 7}));
    }
    if (c.ox > 0) {
      EXPECT_EQ(At(copy, c.side, c.ox - 1, c.oy), (Pixel{7, 7, 7, 7}));
    }
  }
}

TEST_F(ScreenshotsTest, ScreenshotSavesTheFrameUprightAndOpaque) {
  ASys.CanvasWidth = 40;
  ASys.CanvasHeight = 30;
  std::string name = dir + "/Screenshot_570_test.png";
  ASSERT_TRUE(ASys.SetScreenshotName(name));
  std::string log = Logged([] { ThisGame.TakeScreenshot(); });
  EXPECT_TRUE(Has(log, "> Saving Image - 40x30  to " + name + "\n")) << log;
  std::vector<unsigned char> png;
  unsigned w = 0, h = 0;
  ASSERT_EQ(lodepng::decode(png, w, h, name), 0u);
  ASSERT_EQ(w, 40u);
  ASSERT_EQ(h, 30u);
  // PNG row y holds recorded row 29 - y, so the saved picture is upright.
  for (int y = 0; y < 30; y++) {
    for (int x = 0; x < 40; x++) {
      Pixel want = Recorded(x, 29 - y);
      want[3] = 255;
      ASSERT_EQ(At(png, 40, x, y), want) << x << "," << y;
    }
  }
  // The screenshot slot keeps exactly the bytes that were encoded.
  EXPECT_EQ(Image[ScreenshotSlot], png);
  EXPECT_EQ(ASys.iFrames[ScreenshotSlot], -1);
  EXPECT_EQ(ASys.iFrames[ScratchSlot], -1);
}

// A picture is written beside its name and renamed when whole: when the writing
// fails, the file already there is left as it was.
TEST_F(ScreenshotsTest, AFailedWriteLeavesTheOldPictureWhole) {
  ASys.CanvasWidth = 4;
  ASys.CanvasHeight = 3;
  std::string name = dir + "/Screenshot_570_same-second.png";
  FILE* old = fopen(name.c_str(), "wb");
  ASSERT_NE(old, nullptr);
  fputs("an earlier picture", old);
  fclose(old);
  ASSERT_EQ(mkdir((name + ".tmp").c_str(), 0700), 0); // the aside name cannot be written
  ASSERT_TRUE(ASys.SetScreenshotName(name));
  std::string log = Logged([] { ThisGame.TakeScreenshot(); });
  EXPECT_TRUE(Has(log, "The image save didn't work.")) << log;
  std::vector<unsigned char> bytes;
  // load_file reads raw bytes, so the check sees the old text unchanged rather than a decoded
  // picture.
  ASSERT_EQ(lodepng::load_file(bytes, name), 0u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "an earlier picture");
  rmdir((name + ".tmp").c_str());
}

// A link planted at the aside name is removed, not written through.
TEST_F(ScreenshotsTest, ALinkAtTheAsideNameIsNeverFollowed) {
  ASys.CanvasWidth = 4;
  ASys.CanvasHeight = 3;
  std::string name = dir + "/Screenshot_570_linked.png", victim = dir + "/victim";
  std::ofstream(victim) << "not a picture";
  // The link at name.tmp points at victim; writing through it would replace victim's text.
  ASSERT_EQ(symlink(victim.c_str(), (name + ".tmp").c_str()), 0);
  ASSERT_TRUE(ASys.SetScreenshotName(name));
  Logged([] { ThisGame.TakeScreenshot(); });
  std::vector<unsigned char> bytes;
  ASSERT_EQ(lodepng::load_file(bytes, victim), 0u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "not a picture");
  std::vector<unsigned char> png;
  unsigned w = 0, h = 0;
  // The picture still reaches its name and no aside entry is left, so the link was removed rather
  // than followed.
  EXPECT_EQ(lodepng::decode(png, w, h, name), 0u);
  EXPECT_EQ(w, 4u);
  EXPECT_FALSE(Exists(name + ".tmp"));
}

TEST_F(ScreenshotsTest, ScreenToBufferFillsSlot100WithoutSaving) {
  ASys.CanvasWidth = 4;
  ASys.CanvasHeight = 3;
  // ScreenToBuffer prints nothing, so it writes no file.
  EXPECT_EQ(Logged([] { ASys.ScreenToBuffer(); }), "");
  ASSERT_EQ(Image[ScreenshotSlot].size(), 4u * 3 * 4);
  // Top row, column 3, is recorded (3, 2) made opaque; bottom row, column 0, is recorded (0, 0).
  EXPECT_EQ(At(Image[ScreenshotSlot], 4, 3, 0), (Pixel{3, 2, 0, 255}));
  EXPECT_EQ(At(Image[ScreenshotSlot], 4, 0, 2), (Pixel{0, 0, 0, 255}));
}

TEST_F(ScreenshotsTest, AnUnwritablePngIsReportedAndTheGameGoesOn) {
  ASys.CanvasWidth = 8;
  ASys.CanvasHeight = 8;
  const char* failed = "> The image save didn't work.  All the images are unsaved!! ";
  // A path into a folder that does not exist makes the write fail.
  ASSERT_TRUE(ASys.SetScreenshotName(dir + "/missing-folder/shot.png"));
  EXPECT_TRUE(Has(Logged([] { ASys.Screenshot(); }), failed));
  // The frame is still captured into the slot, 8 * 8 * 4 = 256 bytes, even though saving failed.
  EXPECT_EQ(Image[ScreenshotSlot].size(), 8u * 8 * 4);
  // A slot with fewer pixels than asked for, or no slot at all, is refused the same way.
  std::string name = dir + "/small.png";
  // 9x8 needs 288 bytes from a 256-byte slot, while -1 and ImageSlots lie outside the slot table.
  for (int slot : {ScreenshotSlot, -1, ImageSlots}) {
    EXPECT_TRUE(Has(Logged([&] { ASys.SavePNG(name, slot, 9, 8); }), failed)) << slot;
    EXPECT_FALSE(Exists(name));
  }
}

TEST_F(ScreenshotsTest, AnEmptyOrBrokenNameSkipsTheScreenshot) {
  ASys.CanvasWidth = 8;
  ASys.CanvasHeight = 8;
  // A name with an embedded NUL (size 3) and an empty name.
  for (const std::string& name : {std::string("a\0b", 3), std::string()}) {
    SCOPED_TRACE(name.size());
    // A good name is set first, so the test shows that the bad one clears it rather than leaving
    // it.
    ASSERT_TRUE(ASys.SetScreenshotName("earlier.png"));
    EXPECT_FALSE(ASys.SetScreenshotName(name));
    EXPECT_EQ(ASys.ScreenshotName, "");
    GLLog.clear();
    EXPECT_TRUE(Has(Logged([] { ASys.Screenshot(); }), "> Screenshot skipped"));
    // The skip comes before any read-back.
    EXPECT_FALSE(ReadPixelsCalled());
  }
}

// A deep install path: the name the poll builds is far past any small buffer.
TEST_F(ScreenshotsTest, AnyInstallPathTakesScreenshots) {
  ASys.CanvasWidth = 8;
  ASys.CanvasHeight = 8;
  std::string home = dir;
  // Three 200-character folders make the path over 600 characters long.
  for (int depth = 0; depth < 3; depth++) home += "/" + std::string(200, 'd');
  ASSERT_EQ(system(("mkdir -p '" + home + "'").c_str()), 0);
  ThisGame.home = home;
  ThisGame.GameNum = GameNumber;
  // A reader that leaves the snapshot untouched lets PollInput run with no devices; the real
  // reader is restored right after.
  InputSource = [](InputSnapshot&) {};
  ThisGame.PollInput(0);
  InputSource = ReadDevices;
  std::string prefix = home + "/Screenshot_570_";
  // PollInput builds the screenshot name from home, so the name starts with the full deep path.
  ASSERT_EQ(ASys.ScreenshotName.compare(0, prefix.size(), prefix), 0) << ASys.ScreenshotName;
  Logged([] { ASys.Screenshot(); });
  EXPECT_TRUE(Exists(ASys.ScreenshotName));
}

// An X server of the test's own on a free display, for the real frame read-back.
class XvfbScreenshotsTest : public ScreenshotsTest {
protected:
  XvfbServer server;
  GLFWwindow* own = nullptr;
  bool started = false;

  void SetUp() override {
    // Skipping before the base SetUp leaves started false, so TearDown neither stops a server nor
    // removes a folder that was never made.
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ScreenshotsTest::SetUp();
    started = true;
#ifdef __SANITIZE_ADDRESS__
    // The GL driver keeps a few blocks it cannot free once GLFW unloads it.
    __lsan_disable();
#endif
    ASSERT_TRUE(server.Start("1024x768x24")) << "Xvfb did not start";
    ASSERT_TRUE(glfwInit());
    glfwDefaultWindowHints();
    // The window's context must be current for the GL calls in DrawKnownFrame and the read-back.
    own = glfwCreateWindow(800, 600, "shot", nullptr, nullptr);
    ASSERT_NE(own, nullptr);
    glfwMakeContextCurrent(own);
  }
  void TearDown() override {
    if (!started) return;
    if (own) glfwDestroyWindow(own);
    // window is the pointer the test sets to own; clearing it stops later code from using the
    // destroyed window.
    window = nullptr;
    glfwTerminate();
#ifdef __SANITIZE_ADDRESS__
    // LSan is turned back on only after glfwTerminate, so the driver's leftover blocks go
    // unreported.
    __lsan_enable();
#endif
    server.Stop();
    ScreenshotsTest::TearDown();
  }

  // Blue with half alpha, a red top-left quarter and a green bottom-right quarter.
  static void DrawKnownFrame() {
    glViewport(0, 0, 800, 600);
    glClearColor(0, 0, 1, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Scissor boxes count from the bottom-left, so (0, 300, 400, 300) is the top-left quarter on
    // screen and (400, 0, 400, 300) the bottom-right.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 300, 400, 300);
    glClearColor(1, 0, 0, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(400, 0, 400, 300);
    glClearColor(0, 1, 0, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // glFinish makes sure the clears are complete before the game reads the pixels back.
    glFinish();
  }
};

TEST_F(XvfbScreenshotsTest, F10DuringARenderSavesTheFrameJustDrawn) {
  window = own;
  std::string name = dir + "/Screenshot_570_f10.png";
  ASSERT_TRUE(ASys.SetScreenshotName(name));
  DrawKnownFrame();
  // With the button up, a render saves nothing.
  ASys.ButtonState[BtnScreenshot] = 0;
  Logged([] { ASys.RenderSys(0); });
  EXPECT_FALSE(Exists(name));
  // The frame is drawn again so that the second render reads this known frame rather than whatever
  // the first render left.
  DrawKnownFrame();
  ASys.ButtonState[BtnScreenshot] = 1;
  std::string log = Logged([] { ASys.RenderSys(0); });
  ASys.ButtonState[BtnScreenshot] = 0;
  EXPECT_TRUE(Has(log, "> Saving Image - 800x600  to " + name)) << log;
  std::vector<unsigned char> png;
  unsigned w = 0, h = 0;
  ASSERT_EQ(lodepng::decode(png, w, h, name), 0u);
  ASSERT_EQ(w, 800u);
  ASSERT_EQ(h, 600u);
  // PNG rows count from the top: (0, 0) lies in the red top-left quarter, (799, 599) in the green
  // bottom-right quarter, and the other two corners in blue.
  EXPECT_EQ(At(png, 800, 0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(png, 800, 399, 299), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(png, 800, 799, 599), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(At(png, 800, 400, 300), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(At(png, 800, 799, 0), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At(png, 800, 0, 599), (Pixel{0, 0, 255, 255}));
  // Every alpha byte is 255 although the frame was cleared with alpha 0.5.
  for (size_t i = 3; i < png.size(); i += 4) ASSERT_EQ(png[i], 255) << i / 4;
}
