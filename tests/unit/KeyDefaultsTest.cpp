// The default bindings installed at start-up and the screens' input latches.
#include <GLFW/glfw3.h>

#include <vector>

#include "InputFixture.h"
#include "Backend.h"
#include "MyGame.h"

using KeyDefaultsTest = InputFixture;

TEST_F(KeyDefaultsTest, DefaultTableNewestFirst) {
  // Each list gives a virtual key's default bindings newest first. Age 0 sits in the last row, and
  // rows past a list's length must hold 0. Keys 4 to 7 get no defaults.
  const std::vector<int> want[VirtualKeyCount] = {
      {810, 710, 610, 510, 87, 328, 265},
      {811, 711, 611, 511, 68, 326, 262},
      {812, 712, 612, 512, 83, 325, 264},
      {813, 713, 613, 513, 65, 324, 263},
      {},
      {},
      {},
      {},
      {807, 707, 607, 507, 256},
      {806, 706, 606, 506, 259},
      {800, 700, 600, 500, 335, 257, 32, 75, 90},
      {801, 701, 601, 501, 345, 341, 76, 88},
      {802, 702, 602, 502, 346, 342, 74, 67},
      {803, 703, 603, 503, 344, 340, 73, 86},
      {804, 704, 604, 504, 85, 66},
      {805, 705, 605, 505, 79, 78},
  };
  ThisGame.KeyDefaults();
  for (int vk = 0; vk < VirtualKeyCount; vk++) {
    for (int row = 0; row <= BindingRowLast; row++) {
      size_t age = static_cast<size_t>(BindingRowLast - row);
      int expect = age < want[vk].size() ? want[vk][age] : 0;
      EXPECT_EQ(ThisGame.KeyValue(vk, row), expect) << "vk " << vk << " row " << row;
    }
  }
}

TEST_F(KeyDefaultsTest, AGamepadDrivesTheGameThroughTheDefaults) {
  ThisGame.KeyDefaults();
  const int glfwButton[] = {GLFW_GAMEPAD_BUTTON_DPAD_UP, GLFW_GAMEPAD_BUTTON_DPAD_LEFT,
                            GLFW_GAMEPAD_BUTTON_START,   GLFW_GAMEPAD_BUTTON_BACK,
                            GLFW_GAMEPAD_BUTTON_A,       GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER};
  const int virtualKey[] = {0, 3, 8, 9, 10, 15};
  // Each pass first polls an all-up state so the pad is identified, then polls with one button
  // pressed. Exactly one virtual key must then read 1.
  for (int i = 0; i < 6; i++) {
    GLFWgamepadstate state{};
    ReadGamepad(state, InputNow.pads[1]);
    InputNow.pads[1].present = 1;
    Poll(); // identified at rest
    state.buttons[glfwButton[i]] = GLFW_PRESS;
    ReadGamepad(state, InputNow.pads[1]);
    Poll();
    for (int vk = 0; vk < VirtualKeyCount; vk++) {
      EXPECT_EQ(ASys.Keyv[vk], vk == virtualKey[i] ? 1 : 0) << "button " << i << " vk " << vk;
    }
  }
}

TEST_F(KeyDefaultsTest, LockKeysSetsEveryLatch) {
  // Every latch is zeroed first, so each 1 afterwards must come from LockKeys.
  for (int i = 0; i < LatchSlots; i++) ThisGame.KeyLock[i] = ThisGame.TouchLock[i] = 0;
  ThisGame.LockKeys();
  for (int i = 0; i < LatchSlots; i++) {
    EXPECT_EQ(ThisGame.KeyLock[i], 1) << i;
    EXPECT_EQ(ThisGame.TouchLock[i], 1) << i;
  }
}
