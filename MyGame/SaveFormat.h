// The save file's check values, running checksums and name, shared by the
// loader, the writer and the score exchange.
#pragma once

#include <string>

class MyGame;

// Keys of the running sums, from the player's identity and the game number.
struct SaveKeys {
  int k1, k2, k3;
};
SaveKeys KeysFor(int idDate, int idTime, int gameNum);

int IdentityCheck(int idDate, int idTime, int idRandom);
int CopyCheck(int idDate, int idTime, int idRandom);

// One step of a running sum: the sum after adding value at index.
int SettingsSum(int sum, int value, int index, const SaveKeys& keys, int gameNum);
int ScoreSum(int sum, int value, int index, const SaveKeys& keys, int gameNum);

std::string SaveFileName(int gameNum, const std::string& title);

// The identity as up to 18 capital letters: the log's user ID and the payload's first field.
std::string IdentityText(MyGame& game);
