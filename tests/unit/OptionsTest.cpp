// The options screen: sliders, toggles, buttons, the cursor and its scrolling,
// the pointer and the ways out.
#include <vector>

#include "Backend.h"
#include "ScreenFixture.h"

namespace {

// Each row's place in the list before scrolling.
const int RowY[10] = {64, 206, 292, 434, 576, 662, 748, 890, 976, 1118};

class OptionsScreen : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ThisGame.SubScreen = ScreenOptions;
    // Row 0 starts selected and scrolled so that it sits at 520.
    Select(0);
  }
  void TearDown() override {
    // Row 4 switches isFullscreen, so it is put back here for later tests.
    isFullscreen = 0;
    ScreenFixture::TearDown();
  }
  // Puts the cursor on a row scrolled to the lowest place the list leaves it at.
  static void Select(int row) {
    ThisGame.OptionSel = row;
    // RowY plus the scroll comes out at 520. For row 9 the scroll is 520 - 1118 = -598.
    ThisGame.OptionScroll = 520 - RowY[row];
  }
  static int ScreenY(int row) { return RowY[row] + ThisGame.OptionScroll; }
  static void Frame() {
    ThisGame.NewUpdateList();
    ThisGame.PointerHeld = ThisGame.mdall();
    ThisGame.Options();
  }
  static void ReleaseAll() {
    // Releases every virtual key, both fixed buttons and the pointer, so the next press is a fresh
    // one.
    HoldOnly({});
    Fixed(BtnEnter, 0);
    Fixed(BtnEscape, 0);
    Pointer(0, 0, 0);
  }
  // A fresh press of a virtual key or a fixed button, held for two updates.
  static void PressTwice(int vk, int fixed) {
    Press(vk, fixed, 1);
    // The second update, with the key still down, shows that the latch stops a repeat.
    Frame();
    Frame();
  }
};

TEST_F(OptionsScreen, SlidersJumpStepAndStopAtTheirEnds) {
  // Button1, Button2 and Enter jump a slider from 0 to 10 and from any other value to 0. Left and
  // Right step by one and stop at 0 and 10, as overscan does when already at 0 and moved left.
  struct Case {
    int row, setting, start, vk, fixed, want;
  } cases[] = {
      {1, SetSfxVolume, 0, VkButton1, -1, 10},  {1, SetSfxVolume, 7, VkButton1, -1, 0},
      {2, SetMusicVolume, 4, VkButton2, -1, 0}, {2, SetMusicVolume, 0, -1, BtnEnter, 10},
      {6, SetOverscan, 0, VkButton1, -1, 10},   {1, SetSfxVolume, 5, VkLeft, -1, 4},
      {2, SetMusicVolume, 5, VkRight, -1, 6},   {6, SetOverscan, 0, VkLeft, -1, 0},
      {6, SetOverscan, 10, VkRight, -1, 10},
  };
  const int sliders[] = {SetSfxVolume, SetMusicVolume, SetOverscan};
  for (const Case& c : cases) {
    ClearLatches();
    ReleaseAll();
    Select(c.row);
    // Every slider starts at 3, so a move of the wrong one shows.
    for (int s : sliders) ThisGame.Setting[s] = 3;
    ThisGame.Setting[c.setting] = c.start;
    PressTwice(c.vk, c.fixed);
    EXPECT_EQ(ThisGame.Setting[c.setting], c.want) << "row " << c.row << " from " << c.start;
    for (int s : sliders) {
      if (s != c.setting) {
        EXPECT_EQ(ThisGame.Setting[s], 3) << "only the selected slider moves";
      }
    }
    // Only steps set the step latch, and only when the value moved.
    if (c.vk == VkLeft || c.vk == VkRight) {
      EXPECT_EQ(ThisGame.KeyLock[LockStep], c.want != c.start ? 1 : 0)
          << "a step past the end is not taken and leaves the latch free";
    }
  }
}

TEST_F(OptionsScreen, TogglesFlipOncePerPressAndShowTheirValue) {
  // What a toggle that is on shows, or stops showing.
  struct Case {
    int row, setting;
    const char* text;
    bool shownWhenOn;
  } cases[] = {{5, SetMotionReduction, "Less Motion", true},
               {8, SetInvertStickY, "Inverted", true},
               {9, SetDebugStats, "Off", false}};
  // Rows 5, 8 and 9 are tested. The debug row shows "Off" only while it is off, so that text
  // disappears once it turns on.
  for (const Case& c : cases) {
    ClearLatches();
    ReleaseAll();
    Select(c.row);
    ThisGame.Setting[c.setting] = 0;
    PressTwice(VkButton1, -1);
    EXPECT_EQ(ThisGame.Setting[c.setting], 1) << "held on, it flips once";
    EXPECT_EQ(Shows(c.text), c.shownWhenOn) << c.text;
    // A release and an idle update free the latch; without them the Enter press below would be
    // ignored.
    ReleaseAll();
    Frame();
    PressTwice(-1, BtnEnter);
    EXPECT_EQ(ThisGame.Setting[c.setting], 0) << "released and pressed again, it flips back";
  }
  // The last case was the debug row, left at 0, so DebugMode must be 0 too.
  EXPECT_EQ(ThisGame.DebugMode, 0) << "the statistics line follows its toggle";
  ReleaseAll();
  Frame();
  // Row 9 is still selected from the last case, so Button2 here turns the statistics on.
  PressTwice(VkButton2, -1);
  EXPECT_EQ(ThisGame.DebugMode, 1);
}

TEST_F(OptionsScreen, AToggleHoldingAStrayValueShowsNothingAndStoresOneMinusIt) {
  ClearLatches();
  Select(8);
  // 3 is neither 0 nor 1, so the row shows neither word, and the press computes 1 - 3 = -2.
  ThisGame.Setting[SetInvertStickY] = 3;
  ThisGame.Setting[SetMotionReduction] = 1;
  Frame();
  EXPECT_FALSE(Shows("Normal"));
  EXPECT_FALSE(Shows("Inverted"));
  EXPECT_TRUE(Shows("Less Motion")) << "the row above shows its value";
  PressTwice(VkButton1, -1);
  EXPECT_EQ(ThisGame.Setting[SetInvertStickY], -2);
}

TEST_F(OptionsScreen, ButtonsOpenTheirScreensAndTouchNoSetting) {
  ThisGame.Setting[SetNameFirst] = (14 << 8) + 12; // "AC"
  ThisGame.Setting[SetNameFirst + 1] = 13;         // "B"
  // Scroll 16 puts row 0 at 80, the top of the view, so the name row is drawn.
  ThisGame.OptionScroll = 16;
  Frame();
  EXPECT_TRUE(Shows("ACB")) << "Online Name shows the name";
  struct Case {
    int row, screen;
  } cases[] = {{0, ScreenNone}, {3, ScreenName}, {4, ScreenOptions}, {7, ScreenRedefine}};
  for (const Case& c : cases) {
    ClearLatches();
    ReleaseAll();
    Select(c.row);
    // A press on row 0 leaves the screen, so each case puts the options screen back.
    ThisGame.SubScreen = ScreenOptions;
    ThisGame.RedefRow = 3;
    ThisGame.RedefCol = 2;
    // A snapshot of every setting, because a button must leave all of them unchanged.
    std::vector<int> before(ThisGame.Setting, ThisGame.Setting + SettingCount);
    PressTwice(VkButton1, -1);
    EXPECT_EQ(ThisGame.SubScreen, c.screen) << "row " << c.row;
    EXPECT_EQ(ThisGame.KeyLock[LockEscape], 1)
        << "every button changes the screen with all latched";
    EXPECT_EQ(std::vector<int>(ThisGame.Setting, ThisGame.Setting + SettingCount), before);
    if (c.row == 3) {
      EXPECT_EQ(ThisGame.OptionSel, 0) << "the name entry starts on its first cell";
    }
    // Row 4 stays on the options screen and only switches fullscreen.
    if (c.row == 4) {
      EXPECT_EQ(isFullscreen, 1);
    }
    if (c.row == 7) {
      EXPECT_EQ(ThisGame.RedefRow, -1) << "the redefinition screen opens on Test";
      EXPECT_EQ(ThisGame.RedefCol, 0);
    }
  }
  ThisGame.Setting[SetNameFirst] = ThisGame.Setting[SetNameFirst + 1] = 0;
  // Scrolled to the top again so the name row is drawn with the now empty name.
  ThisGame.OptionScroll = 16;
  Frame();
  EXPECT_TRUE(Shows("Enter Your Name"));
}

TEST_F(OptionsScreen, EscapeAndTheBackKeyLeaveButOnlyAfterAFreshPress) {
  ClearLatches();
  Fixed(BtnEscape, 1);
  Frame();
  EXPECT_EQ(ThisGame.SubScreen, ScreenNone) << "Escape needs no latch";
  EXPECT_EQ(ThisGame.KeyLock[LockEscape], 1) << "so the title does not quit on the same key";

  ReleaseAll();
  ThisGame.SubScreen = ScreenOptions;
  // LockKeys stands for entering the screen with keys down; Back held through it is ignored until
  // a release is seen.
  ThisGame.LockKeys();
  SetVirtual(VkBack, 1);
  Frame();
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions) << "Back held on entry does nothing";
  SetVirtual(VkBack, 0);
  Frame();
  SetVirtual(VkBack, 1);
  Frame();
  EXPECT_EQ(ThisGame.SubScreen, ScreenNone);
  EXPECT_EQ(ThisGame.KeyLock[LockLeave], 1);
}

TEST_F(OptionsScreen, TheCursorStopsAtBothEnds) {
  ClearLatches();
  // Row 0 is the top, so Up changes nothing.
  SetVirtual(VkUp, 1);
  Frame();
  EXPECT_EQ(ThisGame.OptionSel, 0);
  SetVirtual(VkUp, 0);
  Frame();
  // Six presses, each followed by a release update, move the cursor from 0 to 6.
  for (int i = 0; i < 12; i++) {
    SetVirtual(VkDown, i % 2 == 0 ? 1 : 0);
    Frame();
  }
  EXPECT_EQ(ThisGame.OptionSel, 6) << "one step per press";
  // Six more presses would reach 12, but the cursor stops at 9.
  for (int i = 0; i < 12; i++) {
    SetVirtual(VkDown, i % 2 == 0 ? 1 : 0);
    Frame();
  }
  EXPECT_EQ(ThisGame.OptionSel, 9) << "no wrap past the last row";
}

TEST_F(OptionsScreen, TheListScrollsSixteenAnUpdateUntilTheSelectedRowIsInView) {
  ThisGame.OptionSel = 9;
  // At scroll 0, row 9 sits at 1118, below 520, so the list moves up 16 per update.
  ThisGame.OptionScroll = 0;
  Frame();
  EXPECT_EQ(ThisGame.OptionScroll, -16);
  // From 0 in steps of 16, a scroll of -592 still leaves row 9 at 526, so scrolling stops at -608
  // after 38 updates; 100 updates are more than enough.
  for (int i = 0; i < 100; i++) Frame();
  EXPECT_EQ(ThisGame.OptionScroll, -608) << "the last row rests at 510, inside 80..520";
  ThisGame.OptionSel = 0;
  // Going back up from -608, 39 steps of 16 reach 16, where row 0 is at 80.
  for (int i = 0; i < 100; i++) Frame();
  EXPECT_EQ(ThisGame.OptionScroll, 16) << "the first row rests at 80";
}

TEST_F(OptionsScreen, AFirstTouchSelectsARowAndASecondPressesIt) {
  ClearLatches();
  ThisGame.OptionScroll = 16;
  // With scroll 16, row 3 is at 292 + 16 = 308.
  int y = ScreenY(3);
  Pointer(400, y, 1);
  Frame();
  EXPECT_EQ(ThisGame.OptionSel, 3);
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions) << "the first touch only selects";
  Frame();
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions) << "holding on does not press";
  EXPECT_EQ(ThisGame.OptionScroll, 16) << "a touch on a row does not drag the list";
  Pointer(400, y, 0);
  Frame();
  // Once selected, the row is drawn 8 higher, so the second press aims at y - 8 and opens the name
  // screen.
  Pointer(400, y - 8, 1);
  Frame();
  EXPECT_EQ(ThisGame.SubScreen, ScreenName);
}

TEST_F(OptionsScreen, TouchingADotOfTheSelectedSliderSetsIt) {
  ClearLatches();
  Select(2);
  ThisGame.Setting[SetMusicVolume] = 9;
  // The selected row sits 8 up and left; its dots are 320 / 11 apart from x = 232.
  float step = 320.0f / 11;
  // Row 2 is selected, so the touch aims 8 up and left of its place, at the dot with index 4,
  // which the test expects to set 3.
  Pointer(392 - 160 + 4 * step, ScreenY(2) - 8, 1);
  Frame();
  EXPECT_EQ(ThisGame.Setting[SetMusicVolume], 3);
  Pointer(0, 0, 0);
  Frame();
  // Selecting row 1 makes row 2 unselected, so this touch uses its unshifted position.
  ThisGame.OptionSel = 1;
  Pointer(400 - 160 + 6 * step, ScreenY(2), 1);
  Frame();
  EXPECT_EQ(ThisGame.OptionSel, 2);
  EXPECT_EQ(ThisGame.Setting[SetMusicVolume], 3) << "a touch on an unselected slider only selects";
}

TEST_F(OptionsScreen, APressOffTheRowsDragsTheListUntilReleased) {
  ClearLatches();
  int start = ThisGame.OptionScroll;
  // x = 50 lies off the rows, so the press starts a drag, marked by -1 in the row-press latch.
  Pointer(50, 300, 1);
  Frame();
  EXPECT_EQ(ThisGame.KeyLock[LockRowPress], -1);
  // Moving the pointer 40 down scrolls the list by the same 40.
  Pointer(50, 340, 1);
  Frame();
  EXPECT_EQ(ThisGame.OptionScroll, start + 40);
  // Set by hand so that the release can be seen to clear it.
  ThisGame.TouchLock[TouchPointer] = 1;
  Pointer(50, 340, 0);
  Frame();
  EXPECT_EQ(ThisGame.KeyLock[LockRowPress], 0);
  EXPECT_EQ(ThisGame.TouchLock[TouchPointer], 0) << "lifted pointers free the title's latches";
}

// Volumes and the overscan come from settings that an old or edited file may
// hold out of range: they are kept to the sliders' 0..10.
TEST_F(OptionsScreen, VolumesAndOverscanAreKeptToTheSliderRange) {
  // Settings are held to 0..10, then volumes are divided by 10 and overscan by 50. For example,
  // 999 becomes 10 and so 0.2, while -3 becomes 0.
  struct Case {
    int sfx, music, overscan;
    float wantSfx, wantMusic, wantOverscan;
  } cases[] = {{7, 3, 5, 0.7f, 0.3f, 0.1f}, {-3, 14, 999, 0, 1, 0.2f}, {10, 0, -40, 1, 0, 0}};
  ThisGame.NextUpdate = ThisGame.NextRender = 1; // nothing due for a millisecond
  // Paused, and with nothing due, KeepAlive is relied on here only to turn the settings into
  // volumes and overscan.
  ThisGame.PauseOn = 1;
  for (const Case& c : cases) {
    ThisGame.Setting[SetSfxVolume] = c.sfx;
    ThisGame.Setting[SetMusicVolume] = c.music;
    ThisGame.Setting[SetOverscan] = c.overscan;
    ThisGame.KeepAlive();
    EXPECT_FLOAT_EQ(ThisGame.SFXVol, c.wantSfx) << c.sfx;
    EXPECT_FLOAT_EQ(ThisGame.MusicVol, c.wantMusic) << c.music;
    EXPECT_FLOAT_EQ(ThisGame.Overscan, c.wantOverscan) << c.overscan;
  }
}

} // namespace
