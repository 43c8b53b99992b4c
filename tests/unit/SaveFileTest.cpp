// The settings file and the save file: their bytes and sums, loading and its
// checks, and the save spread over updates, in a fresh home folder per test.
#include <GLFW/glfw3.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "Backend.h"
#include "GameFixture.h"
#include "LaunchState.h"
#include "SaveFormat.h"
#include "ScoreServer.h"

namespace {

const char SettingsFile[] = "Settings.sav";
const char SaveFile[] = "Save_570_Brimble.sav";

class SaveFileTest : public GameFixture {
protected:
  void SetUp() override {
    GameFixture::SetUp();
    char tmpl[] = "/tmp/brimble-save-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    if (!OutBuf) OutBuf = new unsigned char[OutBufBytes]; // the window's start-up makes it
    savedHost = ScoreHost;
    ScoreHost = ""; // no score server: a name in the settings must not reach the network
    Fresh();
  }
  void TearDown() override {
    ThisGame.CloseFile();
    ScoreHost = savedHost;
    std::filesystem::remove_all(dir);
    GameFixture::TearDown();
  }

  // The game as Launch has it when it loads: a zero object with its title and home.
  void Fresh() {
    ThisGame = PristineGame;
    SetAsLaunched(ThisGame, dir);
    ASys.ClearKeys();
  }

  std::string Load() {
    testing::internal::CaptureStdout();
    ThisGame.Load();
    return testing::internal::GetCapturedStdout();
  }
  static void SaveAll() {
    ThisGame.Save();
    for (int i = 0; i < 60; i++) ThisGame.SaveBit();
  }
  // A first run: a new identity, some scores and settings, both files written.
  void FirstRun() {
    Load();
    for (int p = 0; p < ScoreEntries; p += 7) ThisGame.ScoreTable[p] = p * 13 + 1;
    ThisGame.Setting[SetBoard] = 3;
    ThisGame.Setting[150] = 77;
    SaveAll();
  }

  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  long Size(const std::string& name) const {
    std::error_code error;
    auto n = std::filesystem::file_size(Path(name), error);
    return error ? -1 : static_cast<long>(n);
  }
  int IntAt(const std::string& name, int offset) const { return IntIn(Bytes(name), offset); }
  static int IntIn(const std::string& bytes, int offset) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; k--) v = (v << 8) | static_cast<unsigned char>(bytes.at(offset + k));
    return static_cast<int>(v);
  }
  void SetIntAt(const std::string& name, int offset, int v) const {
    std::string b = Bytes(name);
    for (int k = 0; k < 4; k++)
      b[offset + k] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * k));
    Put(name, b);
  }
  // Where score p lies in the save file.
  static int ValueOffset(int p) {
    if (p < 2) return 404 + 4 * p;
    return 416 + 152 * ((p - 2) / 37) + 4 * ((p - 2) % 37);
  }
  static bool HasMarker() {
    for (int v : ThisGame.Setting)
      if (v == NothingRead) return true;
    for (int v : ThisGame.ScoreTable)
      if (v == NothingRead) return true;
    return false;
  }
  static bool ScoresEmpty() {
    for (int v : ThisGame.ScoreTable)
      if (v != 0) return false;
    return true;
  }

  std::string dir, savedHost;
};

TEST(SaveChecks, IdentityChecksAndKeys) {
  EXPECT_EQ(IdentityCheck(5, 2, 3), 10);
  EXPECT_EQ(CopyCheck(5, 2, 3), 10);
  EXPECT_EQ(IdentityCheck(37172, 17022, 53497), 3);
  EXPECT_EQ(CopyCheck(53497, 37172, 17022), 3);
  SaveKeys k = KeysFor(5, 2, 570);
  EXPECT_EQ(k.k1, 3);
  EXPECT_EQ(k.k2, 6);
  EXPECT_EQ(k.k3, 2);
}

// A term that wraps to a negative 32-bit value is rounded to a float with 128
// between neighbours and leaves a negative remainder.
TEST(SaveChecks, SumsWrapRoundAndKeepTheSign) {
  SaveKeys k = KeysFor(5, 2, 570);
  EXPECT_EQ(ScoreSum(0, 1000000000, 20, k, 570), -4279400);
  EXPECT_EQ(ScoreSum(77, 0, 20, k, 570), 77);
  EXPECT_EQ(SettingsSum(0, 0, 100, k, 570), 1922);
}

TEST(SaveChecks, SaveFileNameKeepsOnlySafeCharacters) {
  const struct {
    std::string title, name;
  } cases[] = {
      {"Brimble", "Save_570_Brimble.sav"},
      {"A&B c", "Save_570_A_B_c.sav"},
      {"&`\">#^{}<|%?+$, ", "Save_570_________________.sav"},
      {"x\xC3\xA9y\x80z", "Save_570_xyz.sav"},
      {"a/b\\c'd:e", "Save_570_a/b\\c'd:e.sav"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveFileName(570, c.title), c.name) << c.title;
}

// Identity 5, 2, 3: keys 3, 6 and 2; every figure is read from the written file.
TEST_F(SaveFileTest, SumsInTheWrittenSaveFile) {
  const struct {
    int value, offset, sum;
  } cases[] = {
      {0, 400, 202100}, {1234, 564, 5544}, {6000001, 564, 18001844}, {12800000, 564, 440484}};
  for (const auto& c : cases) {
    Fresh();
    int* s = ThisGame.Setting;
    s[SetIdDate] = 5;
    s[SetIdTime] = 2;
    s[SetIdRandom] = 3;
    s[SetIdCheck] = 10;
    ThisGame.ScoreTable[20] = c.value;
    SaveAll();
    ASSERT_EQ(Size(SettingsFile), 4496);
    ASSERT_EQ(Size(SaveFile), 90788);
    EXPECT_EQ(IntAt(SaveFile, c.offset), c.sum) << c.value;
    EXPECT_EQ(IntAt(SaveFile, ValueOffset(20)), c.value);
    EXPECT_EQ(IntAt(SettingsFile, 4 * SetIdCheck), 10);
  }
  std::string bytes = Bytes(SaveFile);
  EXPECT_EQ(IntIn(bytes, 412), 0);
  for (int b = 1; b < 594; b++) ASSERT_EQ(IntIn(bytes, 564 + 152 * b), 0) << b;
  EXPECT_EQ(IntIn(bytes, 90784), 0);
}

TEST_F(SaveFileTest, FirstRunCreatesAnIdentity) {
  GameFixture::Now = 123456;
  std::string out = Load();
  const int* s = ThisGame.Setting;
  EXPECT_NE(out.find("Load Settings"), std::string::npos);
  EXPECT_NE(out.find("Reset User"), std::string::npos);
  EXPECT_NE(out.find("User ID '" + IdentityText(ThisGame) + "'"), std::string::npos);
  EXPECT_EQ(out.find("Checksum Error"), std::string::npos);
  EXPECT_GE(IdentityText(ThisGame).size(), 6u);
  EXPECT_GT(s[SetIdDate], 20000000);
  EXPECT_EQ(s[SetIdRandom] / 10000, 456);
  EXPECT_EQ(s[SetIdCheck], IdentityCheck(s[SetIdDate], s[SetIdTime], s[SetIdRandom]));
  EXPECT_EQ(s[SetCopyRandom], s[SetIdRandom]);
  EXPECT_EQ(s[SetCopyCheck], CopyCheck(s[SetIdDate], s[SetIdTime], s[SetIdRandom]));
  EXPECT_EQ(s[SetBoard], 1);
  EXPECT_EQ(ThisGame.NamePrompt, 1);
  // A second load finds the identity and says nothing about resetting it.
  SaveAll();
  int id = s[SetIdRandom];
  Fresh();
  out = Load();
  EXPECT_EQ(out.find("Reset User"), std::string::npos) << out;
  EXPECT_EQ(ThisGame.Setting[SetIdRandom], id);
}

TEST_F(SaveFileTest, SettingsBindingsAndScoresComeBack) {
  Load();
  std::mt19937 rng(570);
  for (int i = 0; i < SettingCount; i++) {
    if ((i >= SetIdDate && i <= SetIdCheck) || (i >= SetCopyDate && i <= SetCopyCheck)) continue;
    ThisGame.Setting[i] = static_cast<int>(rng() % 200000) - 30000;
  }
  ThisGame.Setting[SetBoard] = 4;
  for (int n = 0; n < 100; n++) {
    int code = rng() % 2
                   ? KeyCodeFirst + static_cast<int>(rng() % 317)
                   : PadCodeBase + 100 * static_cast<int>(rng() % 4) + static_cast<int>(rng() % 98);
    ThisGame.SetKey(static_cast<int>(rng() % VirtualKeyCount), code);
  }
  for (int& v : ThisGame.ScoreTable) v = rng() % 3 ? 0 : static_cast<int>(rng() % 100000000);
  auto expected = std::make_unique<MyGame>(ThisGame);
  int keys[VirtualKeyCount][BindingSlots];
  for (int k = 0; k < VirtualKeyCount; k++)
    for (int j = 0; j < BindingSlots; j++) keys[k][j] = ThisGame.KeyValue(k, j);

  ThisGame.Save();
  for (int i = 0; i < 59; i++) ThisGame.SaveBit();
  EXPECT_NE(ThisGame.SaveStep, 0);
  ThisGame.SaveBit();
  EXPECT_EQ(ThisGame.SaveStep, 0);

  Fresh();
  std::string out = Load();
  EXPECT_EQ(out.find("Checksum Error"), std::string::npos) << out;
  for (int i = 0; i < SettingCount; i++) EXPECT_EQ(ThisGame.Setting[i], expected->Setting[i]) << i;
  for (int p = 0; p < ScoreEntries; p++)
    ASSERT_EQ(ThisGame.ScoreTable[p], expected->ScoreTable[p]) << p;
  for (int k = 0; k < VirtualKeyCount; k++)
    for (int j = 0; j < BindingSlots; j++)
      EXPECT_EQ(ThisGame.KeyValue(k, j), keys[k][j]) << k << " " << j;
}

// Whenever a save is asked for, the files in place stay whole, and the last
// request's values are what the files end up holding.
TEST_F(SaveFileTest, SaveAskedForDuringASaveKeepsTheFilesWhole) {
  for (int at : {5, 12, 28, 40, 60}) {
    Fresh();
    FirstRun();
    ThisGame.Save();
    for (int i = 0; i < at; i++) ThisGame.SaveBit();
    ThisGame.ScoreTable[40] = 999 + at;
    ThisGame.Setting[SetMusicVolume] = at;
    ThisGame.Save();
    int calls = 0;
    while (ThisGame.SaveStep > 0 && calls < 200) {
      ThisGame.SaveBit();
      calls++;
      ASSERT_EQ(Size(SettingsFile), 4496) << at << " " << calls;
      ASSERT_EQ(Size(SaveFile), 90788) << at << " " << calls;
    }
    EXPECT_LE(calls, 120);
    Fresh();
    std::string out = Load();
    EXPECT_EQ(out.find("Checksum Error"), std::string::npos) << at;
    EXPECT_EQ(ThisGame.ScoreTable[40], 999 + at);
    EXPECT_EQ(ThisGame.Setting[SetMusicVolume], at);
  }
}

// A crash at any step of a save leaves each file either as it was or wholly new.
TEST_F(SaveFileTest, CrashAtAnyStepLeavesThePreviousFiles) {
  FirstRun();
  std::string oldSettings = Bytes(SettingsFile), oldSave = Bytes(SaveFile);
  ThisGame.Setting[SetSfxVolume] = 3;
  ThisGame.ScoreTable[20] = 4242;
  std::string home = dir;
  for (int calls = 0; calls <= 60; calls++) {
    fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      ThisGame.Save();
      for (int i = 0; i < calls; i++) ThisGame.SaveBit();
      _exit(0); // no close, no flush: the process just ends
    }
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    std::string settings = Bytes(SettingsFile), save = Bytes(SaveFile);
    EXPECT_EQ(settings.size(), 4496u) << calls;
    EXPECT_EQ(settings == oldSettings, calls < 26) << calls;
    EXPECT_EQ(save == oldSave, calls < 60) << calls;
    EXPECT_EQ(save.size(), 90788u) << calls;
    Put(SettingsFile, oldSettings);
    Put(SaveFile, oldSave);
  }
}

TEST_F(SaveFileTest, QuittingDuringASaveFinishesIt) {
  FirstRun();
  ThisGame.ScoreTable[60] = 31337;
  ThisGame.Save();
  for (int i = 0; i < 20; i++) ThisGame.SaveBit();
  ThisGame.KeyDefaults();
  InputNow.focused = 1;
  Hold({GLFW_KEY_F4});
  ThisGame.Active = 1;
  GameFixture::Now = 1000;
  ThisGame.NextUpdate = 0;
  ThisGame.NextRender = 5000; // no frame is drawn in this test
  testing::internal::CaptureStdout();
  ThisGame.GameLoop();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ThisGame.SaveStep, 0);
  Fresh();
  Load();
  EXPECT_EQ(ThisGame.ScoreTable[60], 31337);
}

// Each damage is found; the scores and the save file's settings are cleared, and
// loading never writes the settings file.
TEST_F(SaveFileTest, DamagedSaveIsReportedAndCleared) {
  const struct {
    const char* what;
    std::function<void()> damage;
    bool identityReset;
  } cases[] = {
      {"flipped score",
       [this] { SetIntAt(SaveFile, ValueOffset(21), IntAt(SaveFile, ValueOffset(21)) ^ 4); },
       false},
      {"bad identity check",
       [this] { SetIntAt(SettingsFile, 4 * SetIdCheck, IntAt(SettingsFile, 108) + 1); }, true},
      // Another player's save: an identity with the same keys passes every block sum.
      {"copied identity",
       [this] {
         int date = IntAt(SettingsFile, 4 * SetIdDate) + 5;
         int time = IntAt(SettingsFile, 4 * SetIdTime) + 4;
         int random = IntAt(SettingsFile, 4 * SetIdRandom);
         SetIntAt(SettingsFile, 4 * SetIdDate, date);
         SetIntAt(SettingsFile, 4 * SetIdTime, time);
         SetIntAt(SettingsFile, 4 * SetIdCheck, IdentityCheck(date, time, random));
       },
       false},
      {"six-byte settings file", [this] { Put(SettingsFile, Bytes(SettingsFile).substr(0, 6)); },
       true},
      {"settings check", [this] { SetIntAt(SaveFile, 4 * (150 - 100), 78); }, false},
      {"final sum", [this] { SetIntAt(SaveFile, 90784, IntAt(SaveFile, 90784) + 1); }, false},
  };
  for (const auto& c : cases) {
    Fresh();
    GameFixture::Now = 0;
    FirstRun();
    int id = ThisGame.Setting[SetIdRandom];
    c.damage();
    std::string settings = Bytes(SettingsFile);
    Fresh();
    GameFixture::Now = 777; // a new identity would differ from the first run's
    std::string out = Load();
    EXPECT_NE(out.find("Checksum Error"), std::string::npos) << c.what << "\n" << out;
    EXPECT_LT(out.find("Checksum Error"), out.find("Clearing Scoreboard")) << c.what;
    EXPECT_EQ(out.find("Checksum Error"), out.rfind("Checksum Error")) << c.what;
    EXPECT_EQ(out.find("\nA ") != std::string::npos, c.what == std::string("bad identity check"))
        << c.what;
    EXPECT_TRUE(ScoresEmpty()) << c.what;
    EXPECT_EQ(ThisGame.Setting[150], 0) << c.what;
    EXPECT_EQ(ThisGame.Setting[SetBoard], 1) << c.what;
    EXPECT_EQ(ThisGame.Setting[SetIdRandom] != id, c.identityReset) << c.what;
    EXPECT_EQ(Bytes(SettingsFile), settings) << c.what;
  }
}

// Values past the end of a short file keep what they were; the values before
// the cut are loaded.
TEST_F(SaveFileTest, ShortSaveFileStoresNoMarker) {
  FirstRun();
  auto saved = std::make_unique<MyGame>(ThisGame);
  std::string whole = Bytes(SaveFile);
  for (int cut : {402, 1000, 50000, 90784}) {
    Put(SaveFile, whole.substr(0, cut));
    Fresh();
    std::string out = Load();
    EXPECT_EQ(out.find("Checksum Error"), std::string::npos) << cut;
    EXPECT_FALSE(HasMarker()) << cut;
    EXPECT_EQ(ThisGame.Setting[150], 77) << cut;
    for (int p = 0; p < ScoreEntries; p++) {
      int want = ValueOffset(p) + 4 <= cut ? saved->ScoreTable[p] : 0;
      ASSERT_EQ(ThisGame.ScoreTable[p], want) << cut << " " << p;
    }
  }
}

// Flipped, cut and lengthened files: what each damage costs, and nothing more.
// Bytes past the end are never read; a cut loses only what lay beyond it, unless
// it takes the identity, whose loss leaves the scores unverifiable and cleared.
TEST_F(SaveFileTest, DamageToEitherFileLosesOnlyWhatItHeld) {
  const struct {
    const char* what;
    const char* file;
    std::function<std::string(const std::string&)> damage;
    bool reported, identityKept, scoresKept, bindingsKept;
    int musicVolume;
  } cases[] = {
      {"settings lengthened", SettingsFile, [](auto b) { return b + std::string(4, '\xff'); },
       false, true, true, true, 3},
      {"settings lengthened a lot", SettingsFile, [](auto b) { return b + b + b; }, false, true,
       true, true, 3},
      {"settings cut inside its last value", SettingsFile, [](auto b) { return b.substr(0, 4495); },
       false, true, true, true, 3},
      {"settings cut after the values", SettingsFile, [](auto b) { return b.substr(0, 400); },
       false, true, true, false, 3},
      {"settings cut inside the identity", SettingsFile, [](auto b) { return b.substr(0, 102); },
       true, false, false, false, 3},
      {"settings emptied", SettingsFile, [](auto) { return std::string(); }, true, false, false,
       false, 0},
      // The settings file carries no sum: a changed volume loads as it reads.
      {"settings volume flipped", SettingsFile,
       [](auto b) { return b.replace(4 * SetMusicVolume, 1, 1, '\x05'); }, false, true, true, true,
       5},
      {"save lengthened", SaveFile, [](auto b) { return b + std::string(3, '\x01'); }, false, true,
       true, true, 3},
      {"save lengthened a lot", SaveFile, [](auto b) { return b + b; }, false, true, true, true, 3},
      {"save cut inside the final sum", SaveFile, [](auto b) { return b.substr(0, 90786); }, false,
       true, true, true, 3},
      {"save block sum flipped", SaveFile,
       [](auto b) { return b.replace(564 + 152 * 7 + 2, 1, 1, b[564 + 152 * 7 + 2] ^ 0x10); }, true,
       true, false, true, 3},
  };
  for (const auto& c : cases) {
    Fresh();
    GameFixture::Now = 0;
    FirstRun();
    ThisGame.Setting[SetMusicVolume] = 3;
    ThisGame.SetKey(VkButton1, GLFW_KEY_A);
    SaveAll();
    auto before = std::make_unique<MyGame>(ThisGame);
    Put(c.file, c.damage(Bytes(c.file)));
    std::string settings = Bytes(SettingsFile), save = Bytes(SaveFile);
    Fresh();
    GameFixture::Now = 777; // a new identity would differ from the first run's
    std::string out = Load();
    bool reported = out.find("Checksum Error") != std::string::npos;
    EXPECT_EQ(reported, c.reported) << c.what << "\n" << out;
    EXPECT_EQ(out.find("Clearing Scoreboard") != std::string::npos, c.reported) << c.what;
    EXPECT_EQ(ThisGame.Setting[SetIdRandom] == before->Setting[SetIdRandom], c.identityKept)
        << c.what;
    EXPECT_FALSE(HasMarker()) << c.what;
    EXPECT_EQ(ThisGame.Setting[SetMusicVolume], c.musicVolume) << c.what;
    bool scoresKept = std::equal(std::begin(ThisGame.ScoreTable), std::end(ThisGame.ScoreTable),
                                 std::begin(before->ScoreTable));
    EXPECT_EQ(scoresKept, c.scoresKept) << c.what;
    if (!c.scoresKept) {
      EXPECT_TRUE(ScoresEmpty()) << c.what;
    }
    EXPECT_EQ(ThisGame.Setting[150], c.scoresKept ? 77 : 0) << c.what;
    EXPECT_EQ(ThisGame.KeyValue(VkButton1, BindingRowLast) == GLFW_KEY_A, c.bindingsKept) << c.what;
    // Loading reports and clears in memory; the files stay as found until the next save.
    EXPECT_EQ(Bytes(SettingsFile), settings) << c.what;
    EXPECT_EQ(Bytes(SaveFile), save) << c.what;
  }
}

TEST_F(SaveFileTest, BindingCodesAreValidated) {
  Load();
  for (int code : {GLFW_KEY_A, GLFW_KEY_B, GLFW_KEY_C, PadCodeBase + 3})
    ThisGame.SetKey(VkButton1, code);
  SaveAll();
  int base = 400 + 256 * VkButton1;
  SetIntAt(SettingsFile, base + 4 * 60, 9999);
  SetIntAt(SettingsFile, base + 4 * 62, PadCodeBase + 98);
  SetIntAt(SettingsFile, base + 4 * 61, -5);
  Fresh();
  Load();
  EXPECT_EQ(ThisGame.KeyValue(VkButton1, 60), 0);
  EXPECT_EQ(ThisGame.KeyValue(VkButton1, 61), 0);
  EXPECT_EQ(ThisGame.KeyValue(VkButton1, 62), 0);
  EXPECT_EQ(ThisGame.KeyValue(VkButton1, 63), PadCodeBase + 3);
}

TEST_F(SaveFileTest, ChosenBoardIsKeptWithinTheBoards) {
  const int cases[][2] = {{0, 1}, {1, 1}, {4, 4}, {5, 1}, {-3, 1}, {1100, 1}};
  for (const auto& c : cases) {
    Fresh();
    Load();
    ThisGame.Setting[SetBoard] = c[0];
    SaveAll();
    Fresh();
    Load();
    EXPECT_EQ(ThisGame.Setting[SetBoard], c[1]) << c[0];
  }
}

// The spinner of step S: two squares turning at 2S and -3S degrees in the lower
// right corner, and red, green and blue dots circling them.
TEST_F(SaveFileTest, SpinnerShowsTheStep) {
  ThisGame.SaveStep = 7;
  ThisGame.SaveBit();
  ASSERT_EQ(ASys.DrawCount, 5);
  std::vector<std::vector<double>> drawn;
  for (int k = 0; k < 5; k++) drawn.emplace_back(Record(k), Record(k) + DrawRecordSize);

  ThisGame.NewUpdateList();
  MyGame& g = ThisGame;
  g.ResetDraw();
  g.SetDepth(0.5f);
  g.SetCol(255, 255, 255, 0.5f);
  g.SetRot(14);
  g.Rect(776, 576, 12, 12);
  g.SetCol(0, 0, 0, 0.5f);
  g.SetDepth(0.7f);
  g.SetRot(-21);
  g.Rect(776, 576, 10, 10);
  const double rad = M_PI / 180;
  g.SetCol(255, 0, 0, 0.75f);
  g.SetDepth(0.3f);
  g.Rect(776 + 16 * std::sin(84 * rad), 576 - 16 * std::cos(28 * rad), 6, 6);
  g.SetCol(0, 255, 0, 0.75f);
  g.SetDepth(0.6f);
  g.Rect(776 + 16 * std::sin(204 * rad), 576 - 16 * std::cos(148 * rad), 6, 6);
  g.SetCol(0, 0, 255, 0.75f);
  g.SetDepth(0.9f);
  g.Rect(776 + 16 * std::sin(324 * rad), 576 - 16 * std::cos(268 * rad), 6, 6);
  ASSERT_EQ(ASys.DrawCount, 5);
  for (int k = 0; k < 5; k++)
    for (int i = 0; i < DrawRecordSize; i++)
      EXPECT_NEAR(drawn[k][i], Record(k)[i], 1e-3) << k << " " << i;
}

} // namespace
