// Window re-creation that fails, on a private Xvfb: a full-screen or odd-shaped
// window falls back to a plain 800x600 one, and with no window at all the game
// is asked to close.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>
#include <string>

#include "Backend.h"
#include "MyGame.h"
#include "SoundFixtures.h"
#include "XvfbServer.h"

namespace {

enum Failing { Nothing, FullScreen, NotPlain, Everything };
Failing Fail = Nothing;
GLFWwindow* (*RealMakeWindow)(int, int, const char*, GLFWmonitor*) = nullptr;

GLFWwindow* FlakyWindow(int w, int h, const char* title, GLFWmonitor* monitor) {
  bool plain = !monitor && w == WindowWidth && h == WindowHeight;
  if (Fail == Everything || (Fail == FullScreen && monitor) || (Fail == NotPlain && !plain))
    return nullptr;
  return RealMakeWindow(w, h, title, monitor);
}

class WindowLoss : public testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!server.Start()) return;
    // OpenAL reads its configuration once a process: the one the sound tests use.
    UseWaveWriter();
    LogOf([] { ASys.SysInit("Brimble window test"); });
    RealMakeWindow = MakeWindow;
    MakeWindow = FlakyWindow;
  }
  static void TearDownTestSuite() {
    if (RealMakeWindow) MakeWindow = RealMakeWindow;
    LogOf([] {
      if (window) ASys.Close();
    });
    server.Stop();
  }
  void SetUp() override {
    if (server.pid <= 0) GTEST_SKIP() << "Xvfb is not installed";
    Fail = Nothing;
    isFullscreen = 0;
    LogOf([] { ASys.SetScreen(WindowWidth, WindowHeight); });
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { Fail = Nothing; }

  static XvfbServer server;
};
XvfbServer WindowLoss::server;

struct FallbackCase {
  const char* name;
  Failing fail;
  void (*change)();
  const char* tried; // the log line of the window that could not open
};

TEST_F(WindowLoss, AWindowThatCannotOpenFallsBackToAPlainOne) {
  const FallbackCase cases[] = {
      {"full screen", FullScreen, [] { ASys.FlipFull(); }, "Opened Fullscreen"},
      {"window preset", NotPlain, [] { ASys.SetScreen(1194, 896); }, "Opened Window"},
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fail = c.fail;
    std::string log = LogOf(c.change);
    size_t failed = log.find("ERRORRZ");
    ASSERT_NE(failed, std::string::npos) << log;
    EXPECT_LT(log.find(c.tried), failed) << log;
    EXPECT_NE(log.find("Opened Window", failed), std::string::npos) << log;
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    glfwGetWindowSize(window, &w, &h);
    EXPECT_EQ(w, WindowWidth);
    EXPECT_EQ(h, WindowHeight);
    EXPECT_EQ(isFullscreen, 0);
    EXPECT_FALSE(ASys.WindowLost());
  }
}

TEST_F(WindowLoss, NoWindowAtAllAsksTheGameToClose) {
  Fail = Everything;
  testing::internal::CaptureStderr();
  std::string log = LogOf([] { ASys.FlipFull(); });
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(window, nullptr);
  EXPECT_TRUE(ASys.WindowLost());
  EXPECT_NE(err.find("could not open another; closing"), std::string::npos) << err;
  ThisGame.GameBreak = 0;
  LogOf([] { ThisGame.PollInput(0); });
  EXPECT_EQ(ThisGame.GameBreak, 1) << "the loop ends";
  LogOf([] { ThisGame.PollInput(0); });
  EXPECT_EQ(ThisGame.GameBreak, 1);
  // A window that opens again clears the loss.
  Fail = Nothing;
  LogOf([] { ASys.SetScreen(WindowWidth, WindowHeight); });
  EXPECT_FALSE(ASys.WindowLost());
  ThisGame.GameBreak = 0;
}

} // namespace
