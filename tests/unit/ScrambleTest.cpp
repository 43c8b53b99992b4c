// The score text's scrambling, the save file's checksums, the log forwards and
// the two desktop helpers.
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Backend.h"
#include "MyGame.h"

namespace {

// The keyword the tests set; its 68-character length is checked below.
const char GameKeyword[] = "Kvi o9zee1UWx vxr i8ek evT P9Wydl jG9 q8ek 0f the S0CK5 are in paIRs";

// ThisGame is global, so the fixture saves and restores its GameNum, GameKey and GameScramble.
// That keeps one test's keyword and table from reaching another.
class ScrambleTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedNum = ThisGame.GameNum;
    memcpy(savedKey, ThisGame.GameKey, sizeof savedKey);
    memcpy(savedTable, ThisGame.GameScramble, sizeof savedTable);
    ThisGame.GameNum = GameNumber;
  }
  void TearDown() override {
    ThisGame.GameNum = savedNum;
    memcpy(ThisGame.GameKey, savedKey, sizeof savedKey);
    memcpy(ThisGame.GameScramble, savedTable, sizeof savedTable);
  }
  // Puts one value in every table entry, so a test can tell whether SetKeyword rewrote the table.
  void FillTable(int value) {
    for (signed char& e : ThisGame.GameScramble) e = static_cast<signed char>(value);
  }
  int savedNum = 0;
  char savedKey[KeywordChars];
  signed char savedTable[ScrambleEntries];
};

TEST_F(ScrambleTest, GameKeywordScramblesAsTheServerExpects) {
  ThisGame.SetKeyword(GameKeyword);
  EXPECT_EQ(strlen(ThisGame.GameKey), 68u);
  const int head[] = {1, 45, 33, 53, 41, 80, 54, 34};
  for (int i = 0; i < 8; i++) EXPECT_EQ(ThisGame.GameScramble[i], head[i]) << i;
  // Scrambling depends on position: "aaaa" gives four different characters, and empty text gives
  // empty text.
  EXPECT_EQ(ThisGame.ScrambleTxt("PLAYER 123"), "Qz4%:;?r:+");
  EXPECT_EQ(ThisGame.ScrambleTxt("aaaa"), "b3T-");
  EXPECT_EQ(ThisGame.ScrambleTxt(""), "");
}

// SetKeyword leaves the table as it was when the keyword is empty or GameNum is zero or negative.
TEST_F(ScrambleTest, MissingKeywordOrGameNumberKeepsTheTable) {
  const struct {
    const char* keyword;
    int gameNum;
  } cases[] = {{"", 570}, {"abc", 0}, {"abc", -5}};
  for (const auto& c : cases) {
    FillTable(7);
    ThisGame.GameNum = c.gameNum;
    ThisGame.SetKeyword(c.keyword);
    for (signed char e : ThisGame.GameScramble) ASSERT_EQ(e, 7) << c.keyword << " " << c.gameNum;
  }
}

TEST_F(ScrambleTest, ZeroTablePassesPrintableTextAndBlanksTheRest) {
  FillTable(0);
  EXPECT_EQ(ThisGame.ScrambleTxt("abc"), "abc");
  // With a zero table, text from blank to "{" passes through unchanged, while "~", DEL, control
  // bytes and high bytes each become a blank.
  EXPECT_EQ(ThisGame.ScrambleTxt("~\x7f\x01{"), "   {");
  EXPECT_EQ(ThisGame.ScrambleTxt("\xE9"), " ");
}

// High keyword bytes give negative table entries; the output must still stay
// printable, from blank to "{", at every position.
TEST_F(ScrambleTest, EveryByteScramblesIntoBlankToBrace) {
  std::string all;
  // Three rounds of all 256 byte values, so each byte meets several table positions.
  for (int round = 0; round < 3; round++)
    for (int c = 0; c < 256; c++) all += static_cast<char>(c);
  const struct {
    const char* keyword;
    int gameNum;
  } keys[] = {{GameKeyword, 570}, {"\xFF\x80\x90", 1}, {"\x80", INT_MAX}};
  for (const auto& k : keys) {
    ThisGame.GameNum = k.gameNum;
    ThisGame.SetKeyword(k.keyword);
    std::string out = ThisGame.ScrambleTxt(all);
    ASSERT_EQ(out.size(), all.size());
    for (char c : out) ASSERT_TRUE(c >= 32 && c <= 123) << static_cast<int>(c);
  }
}

// A 3000-character keyword is cut to KeywordChars - 1 characters so it fits with its terminating
// zero.
TEST_F(ScrambleTest, KeywordIsCutToItsBuffer) {
  ThisGame.SetKeyword(std::string(3000, 'k'));
  EXPECT_EQ(strlen(ThisGame.GameKey), static_cast<size_t>(KeywordChars - 1));
  EXPECT_EQ(ThisGame.UnscrambleTxt("Qz4%"), "I haven't coded this bit yet!");
}

TEST_F(ScrambleTest, SetNumRestartsTheClockAndRekeys) {
  int savedStart = GameStartTime;
  ThisGame.SetKeyword("A");
  // Moving the start back 100000 makes Mills at least 100000, so the reset by SetNum shows.
  GameStartTime -= 100000;
  ASSERT_GE(ThisGame.Mills(), 100000);
  ThisGame.SetNum(571);
  EXPECT_LT(ThisGame.Mills(), 1000);
  EXPECT_EQ(ThisGame.GameNum, 571);
  // For the keyword "A" (65) with 571, entry 0 is 636 % 92 = 84 and entry 63 is 699 % 92 = 55.
  EXPECT_EQ(ThisGame.GameScramble[0], (65 + 571) % 92);
  EXPECT_EQ(ThisGame.GameScramble[63], (63 + 65 + 571) % 92);
  GameStartTime = savedStart;
}

TEST_F(ScrambleTest, Checksums) {
  const struct {
    std::string text;
    int key, sum;
  } cases[] = {{"abc", 0, 3530}, {"abc", 570, 1583}, {"", 570, 0}, {"\xFF", 0, 3521}};
  for (const auto& c : cases) EXPECT_EQ(ThisGame.Checksum(c.text, c.key), c.sum) << c.text;
  // With no key given, Checksum matches key 570: "abc" sums to 1583 both ways.
  EXPECT_EQ(ThisGame.Checksum("abc"), 1583);
  // Keys and texts far past the usual sizes wrap quietly and stay in range.
  const std::string longText(5000, '\x9C');
  // Extreme keys with 5000 high bytes must still give a sum in [0, ChecksumModulus).
  for (int key : {INT_MAX, INT_MIN, -1}) {
    int sum = ThisGame.Checksum(longText, key);
    EXPECT_TRUE(sum >= 0 && sum < ChecksumModulus) << key;
  }
}

TEST_F(ScrambleTest, LogForwardsEachAddOneNumberedLine) {
  // Each of the four VARNCore forwards must return 1, raise DebugMessages by one and print exactly
  // one line.
  int (VARNCore::*forwards[])(const char*) = {&VARNCore::Print, &VARNCore::Debuglog,
                                              &VARNCore::DebugLog, &VARNCore::Debug};
  for (auto forward : forwards) {
    int before = DebugMessages;
    testing::internal::CaptureStdout();
    int result = (ThisGame.*forward)("hello log");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(DebugMessages, before + 1);
    char expected[64];
    // The expected line is the new message count, space-padded to width 8, then "> " and the text.
    snprintf(expected, sizeof expected, "% 8i> hello log\n", before + 1);
    EXPECT_EQ(out, expected);
  }
}

// Runs a shell command through popen and gathers its output in chunks of up to 256 bytes. Trailing
// newlines are stripped, and the result is empty if popen fails.
std::string CommandOutput(const char* command) {
  std::string out;
  FILE* p = popen(command, "r");
  if (!p) return out;
  char line[256];
  while (fgets(line, sizeof line, p)) out += line;
  pclose(p);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST_F(ScrambleTest, MyNameIsTheLoginName) {
  EXPECT_EQ(ThisGame.MyName(), CommandOutput("id -un"));
}

// A stand-in opener on PATH records its arguments: the address must arrive as
// one argument, with nothing in it run by a shell.
TEST_F(ScrambleTest, OpenBrowserPassesTheAddressWithoutAShell) {
  char dir[] = "/tmp/brimble_openXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string d = dir;
  {
    // The script writes the argument count and first argument to args.tmp, then renames it, so the
    // poll below never reads a half-written args.txt.
    std::ofstream script(d + "/xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << d << "/args.tmp\"\nmv \"" << d
           << "/args.tmp\" \"" << d << "/args.txt\"\n";
  }
  chmod((d + "/xdg-open").c_str(), 0755);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // The directory goes first on PATH, so any lookup of xdg-open finds the script.
  setenv("PATH", (d + ":" + oldPath).c_str(), 1);
  // A shell would treat "&", ";" and "$(...)" in this target as separators and substitution,
  // creating injected or sub.
  std::string target = "http://127.0.0.1/?a=1&b=2; touch " + d + "/injected $(touch " + d + "/sub)";
  ThisGame.OpenBrowser(target);
  setenv("PATH", oldPath.c_str(), 1);
  std::string recorded;
  // The opener may finish after OpenBrowser returns, so args.txt is polled up to 500 times, 20 ms
  // apart.
  for (int i = 0; i < 500 && recorded.empty(); i++) {
    std::ifstream in(d + "/args.txt");
    std::stringstream text;
    text << in.rdbuf();
    recorded = text.str();
    if (recorded.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // "1" then the target shows that exactly one argument arrived, and it held the whole address.
  EXPECT_EQ(recorded, "1\n" + target + "\n");
  EXPECT_NE(access((d + "/injected").c_str(), F_OK), 0);
  EXPECT_NE(access((d + "/sub").c_str(), F_OK), 0);
  for (const char* f : {"/xdg-open", "/args.txt", "/args.tmp", "/injected", "/sub"})
    unlink((d + f).c_str());
  rmdir(dir);
}

} // namespace
