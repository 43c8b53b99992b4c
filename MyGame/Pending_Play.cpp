// TEMPORARY: empty bodies until the level, tick and score tables land. Remove this file then.
#include "MyGame.h"

void MyGame::Put(int, int, int) {}
int MyGame::isAt(int, int) { return 0; }
int MyGame::isSolid(int, int) { return 0; }
void MyGame::GetLev() {}
std::string MyGame::LevelName() { return ""; }
void MyGame::DoGame() {}
void MyGame::Gimme(int) {}
void MyGame::Gimme(int, float, float) {}
void MyGame::Gimme(int, float, float, float) {}
void MyGame::Shoot(float, float, float, float) {}
void MyGame::Scroll(float) {}
void MyGame::HandleDefaultScoreboards() {}
void MyGame::DisplayScoreboard() {}
void MyGame::DefaultScoreDisplay(int) {}
