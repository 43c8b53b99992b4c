// TEMPORARY: empty bodies until the loader, title and pause land. Remove this file then.
#include "MyGame.h"

void MyGame::Loader() { LoadTo = 0; }
void MyGame::LoadingScreen() {}
void MyGame::DoMenu() {}
void MyGame::Menu_Background() {}
void MyGame::Menu_Start() {}
void MyGame::Menu_Default(const std::string&, const std::string&) {}
void MyGame::LoadMenu() { GameMode = ModeTitle; }
void MyGame::PauseMenu() {}
