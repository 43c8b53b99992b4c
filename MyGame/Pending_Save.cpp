// TEMPORARY: empty bodies until the settings file, save file and exchange land. Remove this file
// then.
#include "MyGame.h"

void MyGame::Load() {}
void MyGame::Save() {}
void MyGame::SaveBit() {}
void MyGame::SendScores(int) {}
