// TEMPORARY: empty bodies until options, name entry, credits and key redefinition land.
// Remove this file then.
#include "MyGame.h"

void MyGame::Options() {}
void MyGame::OptionsList() {}
void MyGame::AddOptionLabel(const std::string&) {}
int MyGame::AddLinearOption(int, int, const std::string&, int) { return -1; }
int MyGame::AddToggleOption(int, int, const std::string&, const std::string&, const std::string&) {
  return -1;
}
std::string MyGame::ShowName() { return "Enter Your Name"; }
void MyGame::EnterYourName() {}
void MyGame::AddCredits(const std::string&) {}
void MyGame::AddDefaultCredits() {}
void MyGame::Credits() {}
void MyGame::RedefineKeys() {}
