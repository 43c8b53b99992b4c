// The online name: its packing two cells to a setting, its text, and the name
// entry screen's wheel, repeat, cursor, copy, erase and ways out.
#include <vector>

#include "ScreenFixture.h"

namespace {

class NameEntry : public ScreenFixture {
protected:
  // Each test starts on the name screen with the latches released.
  void SetUp() override {
    ScreenFixture::SetUp();
    ThisGame.SubScreen = ScreenName;
    Released();
  }
  // The latches as a released screen leaves them.
  static void Released() {
    ClearLatches();
    ThisGame.KeyLock[LockRowPress] = 30;
  }
  // One update: a fresh update list, then one step of the name entry screen.
  static void Frame() {
    ThisGame.NewUpdateList();
    ThisGame.EnterYourName();
  }
  // Two cells share a setting, the even cell in the low byte and the odd one shifted up 8. So {13,
  // 52} packs as 13 + 52 × 256 = 13325.
  static void SetName(const std::vector<int>& codes) {
    for (int s = SetNameFirst; s <= SetNameLast; s++) ThisGame.Setting[s] = 0;
    for (size_t i = 0; i < codes.size(); i++)
      ThisGame.Setting[SetNameFirst + i / 2] += codes[i] << (i % 2 == 1 ? 8 : 0);
  }
  // Only the low 6 bits of a cell's byte count, so codes run 0 to 63.
  static int Code(int cell) {
    int v = ThisGame.Setting[SetNameFirst + cell / 2];
    return (cell % 2 == 1 ? v >> 8 : v) & 63;
  }
  // One update with a virtual key held, then one with it let go.
  static void Tap(int vk) {
    SetVirtual(vk, 1);
    Frame();
    SetVirtual(vk, 0);
    Frame();
  }
};

// Code 0 is a blank, 1 a dash, 2 to 11 the digits, 12 to 37 capitals and 38 to 63 small letters,
// so "Bob" is 13, 52, 39. A name with any non-zero cell shows twelve characters, blanks as spaces.
TEST_F(NameEntry, ShowNameGivesAllTwelveCellsOrThePrompt) {
  struct Case {
    std::vector<int> codes;
    const char* text;
  } cases[] = {
      {{}, "Enter Your Name"},
      {{13, 52, 39}, "Bob         "},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 63}, "           z"},
      {{1, 2, 11, 12, 37, 38, 63, 0, 0, 0, 0, 1}, "-09AZaz    -"},
  };
  for (const Case& c : cases) {
    SetName(c.codes);
    EXPECT_EQ(ThisGame.ShowName(), c.text);
  }
  SetName({});
  // These bits all lie above the 6-bit codes in both bytes.
  ThisGame.Setting[SetNameFirst] = 64 + 128 + (1 << 14);
  EXPECT_EQ(ThisGame.ShowName(), "Enter Your Name") << "bits outside the two cells are not a name";
}

// Up lowers the code and down raises it, wrapping between 0 and 63. Writing the cell back repacks
// the setting and drops bit 15, giving 5 × 256 + 63 = 1343.
TEST_F(NameEntry, UpAndDownTurnTheWheelRoundAndRepackTheSetting) {
  SetName({0, 5});
  ThisGame.Setting[SetNameFirst] |= 1 << 15; // a stray bit from an old file
  Tap(VkUp);
  EXPECT_EQ(Code(0), 63) << "up on a blank gives z";
  EXPECT_EQ(ThisGame.Setting[SetNameFirst], 5 * 256 + 63) << "odd cell above, stray bits gone";
  Tap(VkDown);
  EXPECT_EQ(Code(0), 0) << "down on z gives a blank";
  Tap(VkDown);
  EXPECT_EQ(Code(0), 1);
  EXPECT_EQ(Code(1), 5) << "the partner cell stays";
}

// A held key steps on its first update, then after gaps of 30, 22, 14 and 6 updates, each 8
// shorter, then every 2.
TEST_F(NameEntry, AHeldKeyRepeatsAfterShorteningDelays) {
  SetName({});
  SetVirtual(VkDown, 1);
  std::vector<int> steps;
  for (int update = 1; update <= 80; update++) {
    int before = Code(0);
    Frame();
    if (Code(0) != before) steps.push_back(update);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 31, 53, 67, 73, 75, 77, 79}));

  // Entered with every latch set, a held key steps from the second update, then every second.
  SetName({});
  ThisGame.LockKeys();
  steps.clear();
  for (int update = 1; update <= 7; update++) {
    int before = Code(0);
    Frame();
    if (Code(0) != before) steps.push_back(update);
  }
  EXPECT_EQ(steps, (std::vector<int>{2, 4, 6}));
}

// The cursor wraps from 11 to 0 and back, and a held Left moves it only once.
TEST_F(NameEntry, LeftAndRightWrapRoundTheTwelveCells) {
  ThisGame.OptionSel = 11;
  Tap(VkRight);
  EXPECT_EQ(ThisGame.OptionSel, 0);
  Tap(VkLeft);
  EXPECT_EQ(ThisGame.OptionSel, 11);
  SetVirtual(VkLeft, 1);
  Frame();
  Frame();
  EXPECT_EQ(ThisGame.OptionSel, 10) << "held, it moves once";
}

// Button 1 copies the selected code into the next cell and moves there; button 2 blanks the
// selected cell and steps back. At cell 11 the copy does nothing, and at cell 0 erase blanks
// without moving.
TEST_F(NameEntry, CopyMovesOnWithTheCharacterAndEraseStepsBack) {
  SetName({0, 0, 0, 20, 7, 9});
  ThisGame.OptionSel = 3;
  Tap(VkButton1);
  EXPECT_EQ(ThisGame.OptionSel, 4);
  EXPECT_EQ(Code(4), 20);
  EXPECT_EQ(Code(5), 9) << "the partner cell stays";
  Tap(VkButton2);
  EXPECT_EQ(Code(4), 0);
  EXPECT_EQ(ThisGame.OptionSel, 3);

  SetName({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 30});
  ThisGame.OptionSel = 11;
  Tap(VkButton1);
  EXPECT_EQ(ThisGame.OptionSel, 11) << "nothing to copy into past the last cell";
  EXPECT_EQ(Code(11), 30);
  EXPECT_EQ(Code(10), 4);

  SetName({40});
  ThisGame.OptionSel = 0;
  Tap(VkButton2);
  EXPECT_EQ(Code(0), 0);
  EXPECT_EQ(ThisGame.OptionSel, 0) << "erase on the first cell stays there";
}

// With Enter and button 1 down together, the screen leaves for the options and cell 1 stays blank.
TEST_F(NameEntry, EnterLeavesWithoutCopying) {
  SetName({20});
  SetVirtual(VkButton1, 1); // Enter is bound to button 1
  Fixed(BtnEnter, 1);
  Frame();
  EXPECT_EQ(Code(1), 0);
  EXPECT_EQ(ThisGame.SubScreen, ScreenOptions);
}

// The destination follows NamePrompt: 0 returns to the options and 1 to no screen. A key held when
// the latches were set needs a release and a fresh press. Leaving clears NamePrompt and OptionSel,
// latches the back key and starts a save.
TEST_F(NameEntry, LeavingGoesBackWhereTheScreenCameFrom) {
  struct Case {
    int vk, fixed, prompt, screen;
  } cases[] = {{VkButton3, -1, 0, ScreenOptions},
               {VkButton4, -1, 1, ScreenNone},
               {-1, BtnEscape, 0, ScreenOptions},
               {-1, BtnEscape, 1, ScreenNone}};
  for (const Case& c : cases) {
    ThisGame.SubScreen = ScreenName;
    ThisGame.SaveStep = 0;
    ThisGame.NamePrompt = c.prompt;
    ThisGame.OptionSel = 6;
    ThisGame.LockKeys();
    Press(c.vk, c.fixed, 1);
    Frame();
    EXPECT_EQ(ThisGame.SubScreen, ScreenName) << "held from the screen before, it waits";
    Press(c.vk, c.fixed, 0);
    Frame();
    Press(c.vk, c.fixed, 1);
    Frame();
    EXPECT_EQ(ThisGame.SubScreen, c.screen);
    EXPECT_EQ(ThisGame.NamePrompt, 0);
    EXPECT_EQ(ThisGame.OptionSel, 0);
    EXPECT_EQ(ThisGame.KeyLock[LockBack], 1);
    EXPECT_EQ(ThisGame.SaveStep, 1) << "the name is saved on the way out";
    Press(c.vk, c.fixed, 0);
  }
}

// After the title come the cells A and B. The selected code 13 is B, so its wheel shows codes 9 to
// 17, "7" through "F".
TEST_F(NameEntry, TheScreenShowsTheCellsAndTheWheel) {
  SetName({12, 13});
  ThisGame.OptionSel = 1;
  Frame();
  std::string shown = Glyphs();
  EXPECT_EQ(shown.substr(0, 15), "Enter Your Name");
  EXPECT_EQ(shown.substr(15, 2), "AB") << "cells in order";
  EXPECT_EQ(shown.substr(17, 9), "789ABCDEF") << "the selected cell's wheel, four each way";
}

} // namespace
