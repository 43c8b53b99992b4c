// The loader of Settings.sav and the save file. The input's first two bytes
// give the length of Settings.sav (bit 15 set: no settings file, bit 14 set: no
// save file); the save file is the rest. Besides the sanitizers, checks what
// the game relies on after loading: an identity that holds, its copy, a board
// in range, no value that was never read, and a save that loads back the same.
#include <cstring>
#include <memory>

#include "FuzzInput.h"
#include "LaunchState.h"
#include "MyGame.h"
#include "SaveFormat.h"
#include "ScoreServer.h"

static const char SettingsName[] = "Settings.sav";
static const std::string SaveName = SaveFileName(GameNumber, "Brimble");
static std::unique_ptr<MyGame> Pristine, Loaded; // made once: the game object is large

static void Require(bool ok) {
  if (!ok) abort();
}

// The game as Launch has it when it loads: defaults, default keys, its home.
static void Fresh() {
  ThisGame = *Pristine;
  SetAsLaunched(ThisGame, FuzzDir());
  ThisGame.Setting[SetSfxVolume] = 7;
  ThisGame.Setting[SetMusicVolume] = 7;
  ThisGame.Setting[SetInvertStickY] = 1;
  ThisGame.Setting[SetBoard] = 2;
  ThisGame.KeyDefaults();
  ThisGame.NewUpdateList();
}

static void PlaceFile(const char* name, const uint8_t* data, size_t size, bool present) {
  if (present)
    InputFile(data, size, name);
  else
    unlink((FuzzDir() + "/" + name).c_str());
}

static void CheckLoaded(const MyGame& g) {
  const int* s = g.Setting;
  Require(s[SetIdCheck] == IdentityCheck(s[SetIdDate], s[SetIdTime], s[SetIdRandom]));
  Require(s[SetCopyDate] == s[SetIdDate] && s[SetCopyTime] == s[SetIdTime] &&
          s[SetCopyRandom] == s[SetIdRandom]);
  Require(s[SetCopyCheck] == CopyCheck(s[SetIdDate], s[SetIdTime], s[SetIdRandom]));
  Require(s[SetBoard] >= DiffEasy && s[SetBoard] <= DiffRandom);
  for (int v : g.Setting) Require(v > NothingRead);
  for (int v : g.ScoreTable) Require(v > NothingRead);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLog();
  Pristine = std::make_unique<MyGame>(ThisGame);
  Loaded = std::make_unique<MyGame>(ThisGame);
  if (!OutBuf) OutBuf = new unsigned char[OutBufBytes];
  // A score exchange set off by a loaded name is refused at once on this machine.
  ScoreHost = "127.0.0.1";
  ScorePort = 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  unsigned head = data[0] | data[1] << 8;
  size_t settingsSize = std::min<size_t>(head & 0x3FFF, size - 2);
  PlaceFile(SettingsName, data + 2, settingsSize, !(head & 0x8000));
  PlaceFile(SaveName.c_str(), data + 2 + settingsSize, size - 2 - settingsSize, !(head & 0x4000));

  Fresh();
  ThisGame.Load();
  CheckLoaded(ThisGame);
  *Loaded = ThisGame;

  // Whatever was loaded, the game's own save of it loads back unchanged.
  ThisGame.Save();
  for (int i = 0; i < SaveFinish; i++) ThisGame.SaveBit();
  Require(ThisGame.SaveStep == 0);
  Fresh();
  ThisGame.Load();
  Require(memcmp(ThisGame.Setting, Loaded->Setting, sizeof(Loaded->Setting)) == 0);
  Require(memcmp(ThisGame.ScoreTable, Loaded->ScoreTable, sizeof(Loaded->ScoreTable)) == 0);
  for (int vk = 0; vk < VirtualKeyCount; vk++)
    for (int j = 0; j < BindingSlots; j++)
      Require(ThisGame.KeyValue(vk, j) == Loaded->KeyValue(vk, j));
  return 0;
}
