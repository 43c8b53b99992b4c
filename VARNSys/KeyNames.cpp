// Display names of the keyboard's keys, by GLFW key code.
#include <initializer_list>

#include "Backend.h"

std::string KeyName[KeyNames];

// Names of a run of consecutive key codes.
static void NameRun(int first, std::initializer_list<const char*> names) {
  for (const char* name : names) KeyName[first++] = name;
}

void VARNSys::FillKeyNames() {
  for (int i = 0; i < KeyNames; i++) KeyName[i] = "???";
  KeyName[32] = "Space";
  // Keys that print a character are named by it.
  for (char c : std::string("',-./0123456789;=ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]`")) {
    KeyName[static_cast<int>(c)] = std::string(1, c);
  }
  NameRun(256, {"Escape", "Return", "Tab", "Backspace", "Insert", "Delete", "Right", "Left", "Down",
                "Up", "Page Up", "Page Down", "Home", "End"});
  NameRun(280, {"Caps Lock", "Scroll Lock", "Num Lock", "Print Screen", "Pause"});
  for (int i = 0; i < 25; i++) KeyName[290 + i] = "F" + std::to_string(i + 1);
  for (int i = 0; i < 10; i++) KeyName[320 + i] = "Num " + std::to_string(i);
  NameRun(330, {"Num .", "Num /", "Num *", "Num -", "Num +", "Num Enter", "Num ="});
  NameRun(340, {"Left Shift", "Left Ctrl", "Left Alt", "Left Super", "Right Shift", "Right Ctrl",
                "Right Alt", "Right Super", "Menu"});
}
