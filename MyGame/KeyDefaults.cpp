// The game's default bindings of keys and pad buttons, and the input latches
// every screen uses to turn a held input into one action.
#include "MyGame.h"

struct DefaultBinding {
  int vk, code;
};

// Keyboard defaults, oldest first: the newest binding of a key shows first on
// the redefinition screen.
static const DefaultBinding KeyboardDefaults[] = {
    {0, 265},  {1, 262},  {2, 264},  {3, 263},                        // arrows
    {0, 328},  {1, 326},  {2, 325},  {3, 324},                        // keypad 8 6 5 4
    {10, 90},  {11, 88},  {12, 67},  {13, 86},  {14, 66},  {15, 78},  // Z X C V B N
    {0, 87},   {1, 68},   {2, 83},   {3, 65},                         // W D S A
    {10, 75},  {11, 76},  {12, 74},  {13, 73},  {14, 85},  {15, 79},  // K L J I U O
    {10, 32},  {10, 257}, {10, 335},                                  // Space, Enter, keypad Enter
    {11, 341}, {11, 345}, {12, 342}, {12, 346}, {13, 340}, {13, 344}, // Ctrl, Alt, Shift
    {8, 256},  {9, 259},                                              // Escape, Backspace
};

// Every pad's d-pad, face and shoulder buttons, Back and Start, by button number.
static const DefaultBinding PadDefaults[] = {
    {0, 10}, {1, 11}, {2, 12}, {3, 13}, {10, 0}, {11, 1},
    {12, 2}, {13, 3}, {14, 4}, {15, 5}, {8, 7},  {9, 6},
};

void MyGame::KeyDefaults() {
  for (const DefaultBinding& b : KeyboardDefaults) SetKey(b.vk, b.code);
  for (int pad = 0; pad < PadCount; pad++) {
    for (const DefaultBinding& b : PadDefaults) SetKey(b.vk, PadCodeBase + 100 * pad + b.code);
  }
}

void MyGame::LockKeys() {
  for (int i = 0; i < LatchSlots; i++) {
    KeyLock[i] = 1;
    TouchLock[i] = 1;
  }
}

void MyGame::ReleaseTouchLocks() {
  for (int i = 0; i < PointerRecords; i++) {
    if (TouchDown(i) == 0) TouchLock[TouchPointer + i] = 0;
  }
}
