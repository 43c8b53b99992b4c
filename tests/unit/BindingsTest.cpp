// The binding table, the virtual keys' values, the capture of new bindings and
// the names of inputs.
#include <GLFW/glfw3.h>

#include <climits>
#include <string>
#include <vector>

#include "InputFixture.h"

using BindingsTest = InputFixture;

// redef is row-major: row r of virtual key vk sits at r * VirtualKeyCount + vk.
static int At(int row, int vk) { return ASys.redef[row * VirtualKeyCount + vk]; }

// The slots of a virtual key, newest first, up to the first empty one.
static std::vector<int> Slots(int vk) {
  std::vector<int> out;
  // Stops at the first zero, so an empty newest slot hides every older binding.
  for (int r = BindingRowLast; r >= BindingRowFirst && At(r, vk) != 0; r--)
    out.push_back(At(r, vk));
  return out;
}

// DefineKey shifts a key's bindings up a row and puts the new one in row 63, the newest of rows 48
// to 63.
TEST_F(BindingsTest, NewestBindingGoesInTheLastRow) {
  ASys.DefineKey(0, 87);
  EXPECT_EQ(At(63, 0), 87);
  for (int r = 48; r < 63; r++) EXPECT_EQ(At(r, 0), 0);
  ASys.DefineKey(0, 65);
  EXPECT_EQ(At(62, 0), 87);
  EXPECT_EQ(At(63, 0), 65);
}

TEST_F(BindingsTest, ACodeBelongsToOneVirtualKeyOnly) {
  ASys.DefineKey(0, 87);
  ASys.DefineKey(0, 65);
  // Binding 87 to key 1 clears it from key 0's row 62 and leaves 65 where it was.
  ASys.DefineKey(1, 87);
  EXPECT_EQ(At(62, 0), 0);
  EXPECT_EQ(At(63, 0), 65);
  EXPECT_EQ(At(63, 1), 87);
}

TEST_F(BindingsTest, AVirtualKeyKeepsOneInputOfEachPad) {
  // Codes 500 to 599 belong to one pad and 600 to 699 to the next: 502 replaces 501 from the same
  // pad, while 602 and key 32 are kept beside it.
  ASys.DefineKey(10, 501);
  ASys.DefineKey(10, 502);
  EXPECT_EQ(Slots(10), std::vector<int>({502}));
  ASys.DefineKey(10, 602);
  EXPECT_EQ(Slots(10), std::vector<int>({602, 502}));
  ASys.DefineKey(10, 32);
  EXPECT_EQ(Slots(10), std::vector<int>({32, 602, 502}));
}

TEST_F(BindingsTest, SeventeenthBindingPushesTheOldestOut) {
  // Codes 65 to 81 are seventeen bindings for sixteen rows, so 65 drops out and 66 is left in row
  // 48.
  for (int i = 0; i < 17; i++) ASys.DefineKey(5, 65 + i);
  EXPECT_EQ(At(48, 5), 66);
  EXPECT_EQ(At(63, 5), 81);
}

TEST_F(BindingsTest, ZeroPushesAnEmptySlot) {
  ASys.DefineKey(2, 87);
  // Zero shifts 87 to row 62 like any binding, so Slots(2) would now be empty.
  ASys.DefineKey(2, 0);
  EXPECT_EQ(At(62, 2), 87);
  EXPECT_EQ(At(63, 2), 0);
}

TEST_F(BindingsTest, InvalidCodesAndVirtualKeysAreIgnored) {
  ASys.DefineKey(3, 87);
  for (int code : {-1, 1, 31, 349, 499, 598, 599, 898, 900, 1023, 1024, 100000, INT_MIN, INT_MAX}) {
    ASys.DefineKey(3, code);
  }
  ASys.DefineKey(-1, 65);
  ASys.DefineKey(16, 65);
  ASys.DefineKey(INT_MAX, 65);
  EXPECT_EQ(Slots(3), std::vector<int>({87}));
  // Only row 63 of key 3 may hold anything: every refused call left the table untouched.
  for (int i = 0; i < RedefSlots; i++) {
    if (i != 63 * VirtualKeyCount + 3) {
      EXPECT_EQ(ASys.redef[i], 0) << i;
    }
  }
}

TEST_F(BindingsTest, BindableCodesAreKeysGlfwKnowsAndInputsOfFourPads) {
  // 0 is accepted, the value an empty slot holds; 597 and 897 are the last codes of a pad's range,
  // while 598 and 898 are refused.
  for (int code : {0, 32, 348, 500, 549, 550, 597, 800, 897}) {
    EXPECT_TRUE(VARNSys::BindableCode(code)) << code;
  }
  for (int code : {-1, 1, 31, 349, 499, 598, 898, 900, 1000}) {
    EXPECT_FALSE(VARNSys::BindableCode(code)) << code;
  }
}

TEST_F(BindingsTest, ABoundAxisGivesItsOwnSignedValue) {
  struct {
    float axis;
    bool keyHeld;
    float want;
  } cases[] = {{0.6f, false, 0.6f}, {0.6f, true, 1},  {-0.9f, false, -0.9f},
               {-0.9f, true, 1},    {0.2f, false, 0}, {-0.2f, true, 1}};
  ASys.DefineKey(10, 32);
  ASys.DefineKey(10, 551); // pad 0 axis 1, newer than the key
  // A held key gives 1 whatever the axis, the axis alone passes through with its sign, and 0.2 is
  // inside the dead zone.
  for (const auto& c : cases) {
    ReleaseAll();
    if (c.keyHeld) Hold({32});
    PlugReady(0, {0, c.axis});
    Poll();
    EXPECT_FLOAT_EQ(ASys.Keyv[10], c.want) << c.axis << " " << c.keyHeld;
  }
}

TEST_F(BindingsTest, PadButtonsCountOnlyWhileThePadCounts) {
  ASys.DefineKey(11, 601);
  // Plug attaches pad 1 unidentified; PlugReady then makes it count, and 601 is its button 1.
  Plug(1, {}, {1});
  Poll();
  EXPECT_EQ(ASys.Keyv[11], 0); // not identified yet
  PlugReady(1, {}, {1});
  Poll();
  EXPECT_EQ(ASys.Keyv[11], 1);
}

struct StickCase {
  float a0, a1, a2, a3;
  float want[8];
};

TEST_F(BindingsTest, ThumbsticksFeedTheDirectionsPastTheDeadZone) {
  // The dead zone is judged per stick: 0.2 on both axes gives nothing, yet -0.2 passes beside 0.3.
  // Each stick feeds four keys as -y, +x, +y, -x, the first keys 0 to 3, the second 4 to 7.
  const StickCase cases[] = {
      {0.2f, 0.2f, 0.2f, -0.2f, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0.3f, -0.2f, 0, 0, {0.2f, 0.3f, 0, 0, 0, 0, 0, 0}},
      {-0.8f, 0.5f, 0, 0, {0, 0, 0.5f, 0.8f, 0, 0, 0, 0}},
      {0, 0, 0.1f, -0.7f, {0, 0, 0, 0, 0.7f, 0.1f, 0, 0}},
      {0, 0, -0.6f, 0.9f, {0, 0, 0, 0, 0, 0, 0.9f, 0.6f}},
  };
  for (const StickCase& c : cases) {
    PlugReady(2, {c.a0, c.a1, c.a2, c.a3});
    Poll();
    for (int vk = 0; vk < 8; vk++)
      EXPECT_FLOAT_EQ(ASys.Keyv[vk], c.want[vk]) << c.a0 << " vk " << vk;
  }
}

TEST_F(BindingsTest, StrayCodesInTheTableAreNeverUsedAsIndexes) {
  // As if a damaged settings file had put them there.
  const int stray[] = {-5, 20, 349, 450, 950, 999, 1000, 1 << 20, INT_MIN};
  // Rows 48 to 56 of key 12 get the stray codes; then every key and pad button is held.
  for (int i = 0; i < 9; i++) ASys.redef[(48 + i) * VirtualKeyCount + 12] = stray[i];
  for (int p = 0; p < PadCount; p++) PlugReady(p, {}, {0, 1, 2, 3});
  for (int k = KeyCodeFirst; k <= KeyCodeLast; k++) InputNow.keys[k] = 1;
  Poll();
  EXPECT_EQ(ASys.Keyv[12], 0);
  for (int code : stray)
    EXPECT_EQ(ASys.ButtonName(code), code == 20 || code == 349 ? "[ ??? ]" : "N/A");
}

TEST_F(BindingsTest, CaptureIgnoresLockedInputsUntilReleased) {
  Hold({GLFW_KEY_SPACE});
  EXPECT_EQ(ASys.AnyKey(), GLFW_KEY_SPACE);
  EXPECT_EQ(ASys.AnyKey(), GLFW_KEY_SPACE); // never locks by itself
  // LockAll hides inputs held at that moment from AnyKey until they are released and pressed
  // again.
  ASys.LockAll();
  EXPECT_EQ(ASys.AnyKey(), -1);
  EXPECT_EQ(ASys.AnyKey(), -1);
  ReleaseAll();
  EXPECT_EQ(ASys.AnyKey(), -1);
  Hold({GLFW_KEY_SPACE});
  EXPECT_EQ(ASys.AnyKey(), GLFW_KEY_SPACE);
}

TEST_F(BindingsTest, CaptureTakesTheLowestKeyThenTheLowestPadButton) {
  Hold({GLFW_KEY_Z, GLFW_KEY_A});
  // GLFW_KEY_A is 65 and GLFW_KEY_Z 90, so A is reported.
  EXPECT_EQ(ASys.AnyKey(), GLFW_KEY_A);
  ReleaseAll();
  PlugReady(2, {0.9f, 0.9f}, {5, 3});
  Plug(1, {}, {0}); // not identified
  Poll();
  // Pad 2 holding buttons 5 and 3 gives 703, its lowest button; pad 1 is not identified, so its
  // button 0 is ignored.
  EXPECT_EQ(ASys.AnyKey(), 703);
  ASys.LockAll();
  // This call releases pad 2's buttons, ending their lock, and holds only an axis.
  PlugReady(2, {0.9f}, {});
  Poll();
  EXPECT_EQ(ASys.AnyKey(), -1); // axes are never captured
  PlugReady(2, {}, {5});
  Poll();
  EXPECT_EQ(ASys.AnyKey(), 705);
}

TEST_F(BindingsTest, InputNames) {
  // Only pads 0 and 2 are plugged, so 602 and 802 name nothing.
  PlugReady(0);
  PlugReady(2);
  Poll();
  const std::pair<int, std::string> cases[] = {{32, "[ Space ]"},
                                               {65, "[ A ]"},
                                               {1, "[ ??? ]"},
                                               {349, "[ ??? ]"},
                                               {502, "Joy 1 Button 2"},
                                               {553, "Joy 1 Axis 3"},
                                               {701, "Joy 3 Button 1"},
                                               {797, "Joy 3 Axis 47"},
                                               {602, "N/A"},
                                               {802, "N/A"},
                                               {0, "N/A"},
                                               {-1, "N/A"},
                                               {900, "N/A"},
                                               {1000, "N/A"}};
  for (const auto& c : cases) EXPECT_EQ(ASys.ButtonName(c.first), c.second) << c.first;
}

TEST_F(BindingsTest, KeyNameTable) {
  const std::pair<int, const char*> cases[] = {
      {31, "???"},         {32, "Space"},    {33, "???"},         {39, "'"},
      {44, ","},           {47, "/"},        {48, "0"},           {57, "9"},
      {59, ";"},           {61, "="},        {65, "A"},           {90, "Z"},
      {91, "["},           {92, "\\"},       {93, "]"},           {96, "`"},
      {161, "???"},        {162, "???"},     {256, "Escape"},     {257, "Return"},
      {259, "Backspace"},  {266, "Page Up"}, {269, "End"},        {270, "???"},
      {280, "Caps Lock"},  {284, "Pause"},   {290, "F1"},         {299, "F10"},
      {314, "F25"},        {320, "Num 0"},   {329, "Num 9"},      {330, "Num ."},
      {335, "Num Enter"},  {336, "Num ="},   {340, "Left Shift"}, {343, "Left Super"},
      {345, "Right Ctrl"}, {348, "Menu"},    {349, "???"}};
  for (const auto& c : cases) EXPECT_EQ(KeyName[c.first], c.second) << c.first;
}
