// The title's item row and the difficulty list, driven through the input tables.
#include "Backend.h"
#include "GameFixture.h"

namespace {

// Each title-menu test starts from the shared game fixture with the board setting at 2 and the
// title zoom at 1.
class TitleMenu : public GameFixture {
protected:
  void SetUp() override {
    GameFixture::SetUp();
    ThisGame.Setting[SetBoard] = 2;
    ThisGame.TitleZoom = 1;
  }
  // One update of the row with these virtual keys held (everything else released).
  static void Row(std::initializer_list<int> held = {}, bool escape = false) {
    HoldOnly(held);
    Fixed(BtnEscape, escape);
    ThisGame.NewUpdateList();
    ThisGame.Menu_Start();
  }
  // Runs one update of the difficulty list with these keys held, copying mdall() into PointerHeld
  // first so a pointer set with Pointer() reaches the list on that update.
  static void List(std::initializer_list<int> held = {}, bool escape = false) {
    HoldOnly(held);
    Fixed(BtnEscape, escape);
    ThisGame.PointerHeld = ThisGame.mdall();
    ThisGame.NewUpdateList();
    // The first string has four entries, which the tests see as SetBoard values 1 to 4: Up from 1
    // gives 4.
    ThisGame.Menu_Default("Easy|Normal|Hard|Random", "a|b|c");
  }
};

// The row is a ring of -2, -1, 0, 1. Right from 1 wraps to -2, and Left from -2 wraps to 1.
TEST_F(TitleMenu, TheRowIsARingAndAHeldStepMovesOnce) {
  struct Case {
    int from, vk, to;
  } cases[] = {{-2, VkLeft, 1},  {-2, VkRight, -1}, {-1, VkRight, 0}, {0, VkRight, 1},
               {1, VkRight, -2}, {1, VkLeft, 0},    {0, VkLeft, -1}};
  for (const Case& c : cases) {
    ThisGame.MenuSel = c.from;
    // An all-released update comes first so that the next press counts as new.
    Row();
    Row({c.vk});
    EXPECT_EQ(ThisGame.MenuSel, c.to) << c.from << " " << c.vk;
    // The same key is still down, so this update must not move the selection again.
    Row({c.vk});
    EXPECT_EQ(ThisGame.MenuSel, c.to) << "held: no second step";
  }
}

TEST_F(TitleMenu, EscapeQuitsOnlyWhenPressedAfresh) {
  // Keys are locked as on arrival, so an Escape already held when the screen opens must not quit.
  ThisGame.LockKeys();
  Row({}, true);
  EXPECT_EQ(ThisGame.GameBreak, 0) << "held on arrival";
  Row();
  Row({}, true);
  EXPECT_EQ(ThisGame.GameBreak, 1);
}

// With swap at 0, Button1 and Start confirm and Button2 does not. With swap at 1 only Button2
// confirms, and Start stops confirming as well.
TEST_F(TitleMenu, ConfirmStartsTheListAndTheSwapSettingTradesButtons) {
  struct Case {
    int swap, vk, phase;
  } cases[] = {{0, VkButton1, 1}, {0, VkStart, 1}, {0, VkButton2, 0},
               {1, VkButton1, 0}, {1, VkStart, 0}, {1, VkButton2, 1}};
  for (const Case& c : cases) {
    // Phase and selection are reset on each pass, because a confirm in the previous case leaves
    // the phase at 1.
    ThisGame.MenuPhase = 0;
    ThisGame.MenuSel = 0;
    ThisGame.Setting[SetSwapButtons] = c.swap;
    Row();
    Row({c.vk});
    EXPECT_EQ(ThisGame.MenuPhase, c.phase) << "swap " << c.swap << " key " << c.vk;
  }
}

TEST_F(TitleMenu, ItemsOpenTheirScreens) {
  // With DebugMode on, opening the options must also set the debug-stats setting to 1, and
  // OptionSel must be reset from 5 to 0.
  ThisGame.DebugMode = 1;
  ThisGame.OptionSel = 5;
  ThisGame.MenuSel = 1;
  Row();
  Row({VkButton1});
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions);
  EXPECT_EQ(ThisGame.OptionSel, 0);
  EXPECT_EQ(ThisGame.Setting[SetDebugStats], 1);
  // SubScreen is cleared by hand so that the next check sees only what the credits item opens.
  ThisGame.SubScreen = 0;
  ThisGame.MenuSel = -2;
  Row();
  Row({VkButton1});
  EXPECT_EQ(ThisGame.SubScreen, ScreenCredits);
  ThisGame.MenuSel = -1;
  Row();
  Row({VkButton1});
  EXPECT_EQ(ThisGame.GameBreak, 1);
}

TEST_F(TitleMenu, ATouchSelectsAnItemAndASecondTouchActivatesIt) {
  ThisGame.MenuSel = 0;
  // The point (748, 504), written as offsets from 800 and 600, lies on item 1. The first touch
  // only selects it, and a touch must be released and pressed again to activate it.
  Pointer(800 - 52, 600 - 96, true);
  Row();
  EXPECT_EQ(ThisGame.MenuSel, 1);
  EXPECT_EQ(ThisGame.SubScreen, 0);
  Row();
  EXPECT_EQ(ThisGame.SubScreen, 0) << "still held";
  Pointer(800 - 52, 600 - 96, false);
  Row();
  Pointer(800 - 52, 600 - 96, true);
  Row();
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions);
}

// Holding Down steps at updates 1, 25, 43, 55, 61, 64 and 67. The gaps are 24, 18, 12, 6, 3 and 3,
// so the wait shrinks after each step until it stays at 3.
TEST_F(TitleMenu, AHeldDirectionRepeatsFasterAndFaster) {
  ThisGame.Setting[SetBoard] = 1;
  List();
  std::vector<int> steps;
  int last = ThisGame.Setting[SetBoard];
  for (int u = 1; u <= 67; u++) {
    List({VkDown});
    if (ThisGame.Setting[SetBoard] != last) steps.push_back(u);
    last = ThisGame.Setting[SetBoard];
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 25, 43, 55, 61, 64, 67}));
  List();
  // One released update must put the repeat delay back to its first value of 24.
  EXPECT_EQ(ThisGame.KeyLock[LockRepeatDelay], 24) << "release restores the delay";
}

TEST_F(TitleMenu, TheListWrapsBothWays) {
  ThisGame.Setting[SetBoard] = 1;
  // The page is set to a nonzero value so the test can see a move reset it to 0.
  ThisGame.PanelPage = 2;
  List();
  List({VkUp});
  EXPECT_EQ(ThisGame.Setting[SetBoard], 4);
  EXPECT_EQ(ThisGame.PanelPage, 0);
  List();
  // Right moves the list the same way as Down, so from 4 it wraps to 1.
  List({VkRight});
  EXPECT_EQ(ThisGame.Setting[SetBoard], 1);
}

TEST_F(TitleMenu, ConfirmStartsButEscapeOnStartGoesBack) {
  ThisGame.MenuPhase = 1;
  ThisGame.Setting[SetBoard] = 3;
  List();
  // Escape is held together with Start. The list goes back to phase 0 and does not start a game.
  List({VkStart}, true);
  EXPECT_EQ(ThisGame.GameMode, ModeTitle);
  EXPECT_EQ(ThisGame.MenuPhase, 0) << "Escape is bound to Start and goes back";
  ThisGame.MenuPhase = 1;
  List();
  List({VkStart});
  EXPECT_EQ(ThisGame.GameMode, ModeStartGame);
  // Difficulty takes the highlighted board setting, here 3. PointerStarted stays 0 because a key
  // started the game.
  EXPECT_EQ(ThisGame.Difficulty, 3);
  EXPECT_EQ(ThisGame.PointerStarted, 0);
  EXPECT_EQ(ThisGame.MenuPhase, 1);
}

TEST_F(TitleMenu, AClickHighlightsARowAndASecondClickStarts) {
  ThisGame.Setting[SetBoard] = 1;
  // Sixty updates let DiffListY stop moving, so a row's position can be taken from it.
  for (int i = 0; i < 60; i++) List(); // the list settles
  // Rows are 46 pixels apart, so two rows below the top is the third entry, board setting 3.
  float rowY = ThisGame.DiffListY + 2 * 46;
  Pointer(228, rowY, true);
  List();
  EXPECT_EQ(ThisGame.Setting[SetBoard], 3);
  EXPECT_EQ(ThisGame.GameMode, ModeTitle);
  List();
  EXPECT_EQ(ThisGame.GameMode, ModeTitle) << "held pointer does nothing more";
  Pointer(228, rowY, false);
  List();
  // The list settles again and DiffListY is read afresh, because the target row is worked out from
  // where the list now sits.
  for (int i = 0; i < 60; i++) List();
  Pointer(228, ThisGame.DiffListY + 2 * 46, true);
  List();
  EXPECT_EQ(ThisGame.GameMode, ModeStartGame);
  EXPECT_EQ(ThisGame.Difficulty, 3);
  EXPECT_EQ(ThisGame.PointerStarted, 1);
}

TEST_F(TitleMenu, PortraitListSettlesBelowTheLandscapeCentreLine) {
  ThisGame.ViewW = 512;
  ThisGame.ViewH = 900;
  ThisGame.Setting[SetBoard] = 2;
  for (int i = 0; i < 100; i++) List();
  // In a 512 by 900 view the list comes to rest at 900 - 192 - 46 = 662.
  EXPECT_NEAR(ThisGame.DiffListY, 900 - 192 - 46, 0.01);
}

} // namespace
