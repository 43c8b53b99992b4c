// The settings file and the checksummed save file: read once at start, written
// a piece per update so that saving never stalls the game.
#include <cstdio>

#include "MyGame.h"
#include "SaveFormat.h"

namespace {

const char SettingsName[] = "Settings.sav";

// Anything below this was never written: the file ended before it.
bool WasRead(int v) { return v > NothingRead; }

// A sum missing from a short file is no evidence of damage.
bool SumMatches(int stored, int sum) { return stored == NothingRead || stored == sum; }

SaveKeys Keys(const MyGame& g) {
  return KeysFor(g.Setting[SetIdDate], g.Setting[SetIdTime], g.GameNum);
}

std::string SaveName(MyGame& g) { return SaveFileName(g.GameNum, g.GetTitle()); }

// A code the binding table refuses is loaded as an empty slot, so the key's
// other bindings keep their places.
void LoadBinding(MyGame& g, int vk, int code) {
  g.SetKey(vk, code);
  if (g.KeyValue(vk, BindingRowLast) != code) g.SetKey(vk, 0);
}

void ReadSettingsFile(MyGame& g) {
  if (!g.ReadFile(SettingsName)) return;
  for (int i = 0; i < FileSettings; i++) {
    int v = g.ReadInt();
    if (WasRead(v)) g.Setting[i] = v;
  }
  for (int vk = 0; vk < VirtualKeyCount; vk++) {
    for (int j = 0; j < BindingSlots; j++) {
      int code = g.ReadInt();
      if (WasRead(code)) LoadBinding(g, vk, code);
    }
  }
  g.CloseFile();
}

bool IdentityHolds(const MyGame& g) {
  const int* s = g.Setting;
  return s[SetIdCheck] == IdentityCheck(s[SetIdDate], s[SetIdTime], s[SetIdRandom]);
}

// The save file's copy must be this identity's: a save taken from another
// player can pass the block sums, whose keys use only part of the identity.
bool CopyHolds(const MyGame& g) {
  const int* s = g.Setting;
  return s[SetCopyDate] == s[SetIdDate] && s[SetCopyTime] == s[SetIdTime] &&
         s[SetCopyRandom] == s[SetIdRandom] &&
         s[SetCopyCheck] == CopyCheck(s[SetCopyDate], s[SetCopyTime], s[SetCopyRandom]);
}

// Setting[100..199] and the settings check; false when the check disagrees.
// Verifying this check and the final sum, not only the block sums, is our own
// choice: a save edited there is as damaged as one edited inside a block.
bool ReadSaveSettings(MyGame& g, const SaveKeys& keys) {
  int sum = 0;
  for (int p = FileSettings; p < SettingCount; p++) {
    int v = g.ReadInt();
    sum = SettingsSum(sum, v, p, keys, g.GameNum);
    if (WasRead(v)) g.Setting[p] = v;
  }
  return SumMatches(g.ReadInt(), sum);
}

// The score table with its block sums and the final sum; false when any disagrees.
bool ReadScores(MyGame& g, const SaveKeys& keys) {
  bool good = true;
  int sum = 0;
  for (int p = 0; p < ScoreEntries; p++) {
    int v = g.ReadInt();
    sum = ScoreSum(sum, v, p, keys, g.GameNum);
    if (WasRead(v)) g.ScoreTable[p] = v;
    if (p % ScoreBlock != ScoreBlockEnd) continue;
    good = SumMatches(g.ReadInt(), sum) && good;
    sum = 0;
  }
  return SumMatches(g.ReadInt(), sum) && good;
}

// True when the save file is there and damaged.
bool SaveFileDamaged(MyGame& g) {
  if (!g.ReadFile(SaveName(g))) return false;
  SaveKeys keys = Keys(g);
  bool good = ReadSaveSettings(g, keys);
  good = ReadScores(g, keys) && good;
  g.CloseFile();
  good = good && CopyHolds(g);
  if (!good) g.Print("Checksum Error");
  return !good;
}

void NewIdentity(MyGame& g) {
  g.Print("Reset User");
  g.Setting[SetIdDate] = g.Date_Year() * 10000 + g.Date_Month() * 100 + g.Date_Day();
  g.Setting[SetIdTime] = g.Time_Hour() * 10000 + g.Time_Minute() * 100 + g.Time_Second();
  g.SeedRnd();
  for (int i = 0; i < 100; i++) g.Rnd(10);
  int m = g.Mills();
  g.Setting[SetIdRandom] = (m % 1000) * 10000 + static_cast<int>(g.Rnd(1000, 9999));
  g.Setting[SetIdCheck] =
      IdentityCheck(g.Setting[SetIdDate], g.Setting[SetIdTime], g.Setting[SetIdRandom]);
}

void ClearScores(MyGame& g) {
  g.Print("Clearing Scoreboard");
  for (int p = FileSettings; p < SettingCount; p++) g.Setting[p] = 0;
  for (int& v : g.ScoreTable) v = 0;
}

void CopyIdentity(MyGame& g) {
  int* s = g.Setting;
  s[SetCopyDate] = s[SetIdDate];
  s[SetCopyTime] = s[SetIdTime];
  s[SetCopyRandom] = s[SetIdRandom];
  s[SetCopyCheck] = CopyCheck(s[SetCopyDate], s[SetCopyTime], s[SetCopyRandom]);
}

// --- the save, one piece per update ---

void DrawSpinner(MyGame& g, int step) {
  float x = g.ViewW - 24, y = g.ViewH - 24;
  g.ResetDraw();
  g.SetDepth(0.5f);
  g.SetCol(255, 255, 255, 0.5f);
  g.SetRot(2.0f * step);
  g.Rect(x, y, 12, 12);
  g.SetCol(0, 0, 0, 0.5f);
  g.SetDepth(0.7f);
  g.SetRot(-3.0f * step);
  g.Rect(x, y, 10, 10);
  static const struct {
    float r, g, b, depth, phase;
  } Dots[] = {{255, 0, 0, 0.3f, 0}, {0, 255, 0, 0.6f, 120}, {0, 0, 255, 0.9f, 240}};
  float t = 4.0f * step;
  for (const auto& d : Dots) {
    g.SetCol(d.r, d.g, d.b, 0.75f);
    g.SetDepth(d.depth);
    g.Rect(x + 16 * g.Sin(3 * t + d.phase), y - 16 * g.Cos(t + d.phase), 6, 6);
  }
}

void WriteSettingsValues(MyGame& g) {
  for (int i = 0; i < FileSettings; i++) g.WriteInt(g.Setting[i]);
}

void WriteBindings(MyGame& g, int vk) {
  for (int j = 0; j < BindingSlots; j++) g.WriteInt(g.KeyValue(vk, j));
}

void WriteScoreHead(MyGame& g, const SaveKeys& keys) {
  g.SaveSum = 0;
  for (int p = FileSettings; p < SettingCount; p++) {
    g.WriteInt(g.Setting[p]);
    g.SaveSum = SettingsSum(g.SaveSum, g.Setting[p], p, keys, g.GameNum);
  }
  g.WriteInt(g.SaveSum);
  g.SaveSum = 0;
}

void WriteScoreChunk(MyGame& g, const SaveKeys& keys, int chunk) {
  g.BulkClear();
  int first = chunk * SaveChunk;
  for (int p = first; p < first + SaveChunk && p < ScoreEntries; p++) {
    g.SaveSum = ScoreSum(g.SaveSum, g.ScoreTable[p], p, keys, g.GameNum);
    g.BulkInt(g.ScoreTable[p]);
    if (p % ScoreBlock != ScoreBlockEnd) continue;
    g.BulkInt(g.SaveSum);
    g.SaveSum = 0;
  }
  g.BulkWrite();
}

} // namespace

std::string IdentityText(MyGame& g) {
  return g.Strip(
      g.SixDigitString(g.Setting[SetIdDate], g.Setting[SetIdTime], g.Setting[SetIdRandom]));
}

void MyGame::Load() {
  NamePromptDone = 0;
  NamePrompt = 1;
  Print("Load Settings");
  ReadSettingsFile(*this);
  if (!IdentityHolds(*this)) {
    fputs("A", stdout);
    Setting[SetIdDate] = Setting[SetIdTime] = Setting[SetIdRandom] = 0;
  }
  Print("Load Scores");
  bool damaged = SaveFileDamaged(*this);
  if (Setting[SetIdDate] == 0 && Setting[SetIdTime] == 0 && Setting[SetIdRandom] == 0)
    NewIdentity(*this);
  if (damaged) ClearScores(*this);
  CopyIdentity(*this);
  if (Setting[SetBoard] < DiffEasy || Setting[SetBoard] > DiffRandom) Setting[SetBoard] = DiffEasy;
  Print(fstr("User ID '%s'", IdentityText(*this).c_str()));
  SendScores(0);
}

// The files on disk are replaced only when complete, so a request during a
// save is run once the one in progress has finished.
void MyGame::Save() {
  if (SaveStep > SaveRequested)
    SaveAgain = 1;
  else
    SaveStep = SaveRequested;
}

void MyGame::SaveBit() {
  if (SaveStep == 0) return;
  SaveKeys keys = Keys(*this);
  DrawSpinner(*this, SaveStep);
  int step = ++SaveStep;
  if (step == SaveOpenSettings) WriteFile(SettingsName);
  if (step == SaveSettingsValues) WriteSettingsValues(*this);
  if (step >= SaveBindingsFirst && step <= SaveBindingsLast)
    WriteBindings(*this, step - SaveBindingsFirst);
  if (step == SaveCloseSettings) CloseFile();
  if (step == SaveOpenScores) WriteFile(SaveName(*this));
  if (step == SaveScoreHead) WriteScoreHead(*this, keys);
  if (step >= SaveScoresFirst && step <= SaveScoresLast)
    WriteScoreChunk(*this, keys, step - SaveScoresFirst);
  if (step < SaveFinish) return;
  WriteInt(SaveSum);
  CloseFile();
  SaveStep = SaveAgain ? SaveRequested : 0;
  SaveAgain = 0;
}
