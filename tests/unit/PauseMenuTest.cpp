// The pause screen: its selection ring, confirm on each button, the entry latch and the slide.
#include "Backend.h"
#include "GameFixture.h"

namespace {

class PauseMenu : public GameFixture {
protected:
  void SetUp() override {
    GameFixture::SetUp();
    ThisGame.GameMode = ModeInGame;
    ThisGame.PauseOn = 1;
    ThisGame.PauseSel = 1;
  }
  static void Step(std::initializer_list<int> held = {}) {
    // Holding only the given keys means a Step() with none acts as the release before the next
    // press.
    HoldOnly(held);
    ThisGame.NewUpdateList();
    ThisGame.PauseMenu();
  }
};

TEST_F(PauseMenu, SelectionWrapsBothWays) {
  // There are three buttons, 0 to 2. Left from 0 wraps to 2, and Right from 2 wraps to 0.
  struct Case {
    int from, vk, to;
  } cases[] = {{0, VkLeft, 2}, {2, VkRight, 0}, {1, VkLeft, 0}, {1, VkRight, 2}};
  for (const Case& c : cases) {
    ThisGame.PauseSel = c.from;
    // The empty step makes the next press a fresh one.
    Step();
    Step({c.vk});
    EXPECT_EQ(ThisGame.PauseSel, c.to) << c.from << " " << c.vk;
    Step({c.vk});
    EXPECT_EQ(ThisGame.PauseSel, c.to) << "held: one step";
  }
}

TEST_F(PauseMenu, ConfirmActsOnTheSelectedButtonOnly) {
  // Button1 on the middle button resumes, Button2 on the left button quits, and Back on the right
  // button opens the options while the pause stays on.
  struct Case {
    int sel, vk;
    int pauseOn, endFlag, screen;
  } cases[] = {{1, VkButton1, 0, 0, ScreenNone},
               {0, VkButton2, 0, EndQuit, ScreenNone},
               {2, VkBack, 1, 0, ScreenOptions}};
  for (const Case& c : cases) {
    ThisGame.PauseOn = 1;
    ThisGame.EndFlag = 0;
    ThisGame.SubScreen = ScreenNone;
    ThisGame.PauseSel = c.sel;
    Step();
    Step({c.vk});
    EXPECT_EQ(ThisGame.PauseOn, c.pauseOn) << "button " << c.sel;
    EXPECT_EQ(ThisGame.EndFlag, c.endFlag) << "button " << c.sel;
    EXPECT_EQ(ThisGame.SubScreen, c.screen) << "button " << c.sel;
  }
}

TEST_F(PauseMenu, AConfirmHeldWhenThePauseOpensIsIgnoredUntilReleased) {
  ThisGame.LockKeys(); // as the pause trigger does
  Step({VkStart});
  Step({VkStart});
  EXPECT_EQ(ThisGame.PauseOn, 1);
  // Releasing frees the latch, so the next Start confirms.
  Step();
  Step({VkStart});
  EXPECT_EQ(ThisGame.PauseOn, 0);
}

TEST_F(PauseMenu, ButtonsSlideAwayAfter360QuietUpdatesAndReturnOnInput) {
  // 359 updates, one short of the slide starting.
  for (int u = 1; u <= 359; u++) Step();
  EXPECT_EQ(ThisGame.PauseSlide, 0);
  Step();
  EXPECT_EQ(ThisGame.PauseSlide, 4);
  // At 4 per update, the slide reaches 480 after 119 more updates and stays there.
  for (int u = 0; u < 200; u++) Step();
  EXPECT_EQ(ThisGame.PauseSlide, 480);
  Step({VkRight});
  EXPECT_EQ(ThisGame.PauseSel, 2) << "the input moves the selection at once";
  Step();
  // After input, the buttons come back 64 per update.
  EXPECT_EQ(ThisGame.PauseSlide, 480 - 64);
}

} // namespace
