// Text helpers: the scratch pool, number texts, the 64-character alphabet, the
// name packing of the save file, run-length packing, fields and alignment.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "MyGame.h"

namespace {

// fstr and tstr share one rotating pool of scratch buffers. After kept, 28 fstr calls and one tstr
// leave it intact, and the thirtieth use overwrites it. A returned pointer therefore lasts for 29
// further uses only.
TEST(StringsTest, ScratchTextSurvivesTwentyNineFurtherUses) {
  char* kept = ThisGame.fstr("kept %d", 7);
  for (int i = 0; i < 28; i++) ThisGame.fstr("other %d", i);
  ThisGame.tstr("a tstr counts too");
  EXPECT_STREQ(kept, "kept 7");
  ThisGame.fstr("the thirtieth");
  EXPECT_STREQ(kept, "the thirtieth");
}

// The six LeftPads, three RightPads, one Strip and one nth must take exactly 29 pool slots between
// them. kept survives them, and the next Strip lands on its buffer.
TEST(StringsTest, PaddingAndStripUseThePoolAsOftenAsDocumented) {
  char* kept = ThisGame.fstr("kept");
  for (int i = 0; i < 6; i++) ThisGame.LeftPad("a", 3, '.');
  for (int i = 0; i < 3; i++) ThisGame.RightPad("a", 3, '.');
  ThisGame.Strip("a b");
  ThisGame.nth(3);
  EXPECT_STREQ(kept, "kept");
  ThisGame.Strip("x y");
  EXPECT_STREQ(kept, "xy");
}

TEST(StringsTest, TstrReturnsTheLengthActuallyStored) {
  EXPECT_EQ(ThisGame.tstr("%d-%s", 42, "ab"), 5);
  EXPECT_STREQ(ThisGame.Tempstr[ThisGame.TempstrUse], "42-ab");
  std::string huge(20000, 'q');
  // Output longer than a buffer is cut, and the return value is the length stored, ScratchChars -
  // 1, not the length asked for.
  EXPECT_EQ(ThisGame.tstr("%s", huge.c_str()), ScratchChars - 1);
  EXPECT_EQ(strlen(ThisGame.Tempstr[ThisGame.TempstrUse]), static_cast<size_t>(ScratchChars - 1));
}

// Hex and Bin write the two's-complement bits with no leading zeros and capital digits. Negative
// values therefore use all 32 bits, and INT_MIN and INT_MAX round-trip.
TEST(StringsTest, HexAndBinaryRoundTripEveryPattern) {
  const int values[] = {0, 1, 255, 0x7FFF, -1, -256, INT_MIN, INT_MAX};
  for (int v : values) {
    EXPECT_EQ(ThisGame.HexToInt(ThisGame.Hex(v)), v) << ThisGame.Hex(v);
    EXPECT_EQ(ThisGame.BinToInt(ThisGame.Bin(v)), v) << ThisGame.Bin(v);
  }
  EXPECT_EQ(ThisGame.Hex(255), "FF");
  EXPECT_EQ(ThisGame.Hex(-1), "FFFFFFFF");
  EXPECT_EQ(ThisGame.Bin(5), "101");
  // HexToInt skips leading spaces and a 0x prefix, accepts a minus sign, and gives 0 when no digit
  // follows.
  EXPECT_EQ(ThisGame.HexToInt("  0x1f"), 31);
  EXPECT_EQ(ThisGame.HexToInt("-1"), -1);
  EXPECT_EQ(ThisGame.HexToInt("zz"), 0);
}

// Both readers take the leading digits after optional spaces and a sign, and ignore what follows.
// They give 0 without digits and clamp overflow to INT_MAX or INT_MIN.
TEST(StringsTest, DecimalTexts) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"42abc", 42},
               {"  -7", -7},
               {"abc", 0},
               {"", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  for (const auto& c : cases) {
    EXPECT_EQ(ThisGame.StrToInt(c.text), c.value) << c.text;
    EXPECT_EQ(ThisGame.ToInt(c.text), c.value) << c.text;
  }
}

// 0 is '_', 1 is '-', 2 to 11 are the digits, 12 to 37 the capitals and 38 to 63 the small
// letters. Values are taken modulo 64, so 64 gives '_' and -1 gives 'z'.
TEST(StringsTest, AlphabetCharacters) {
  const struct {
    int value;
    char c;
  } cases[] = {{0, '_'},  {1, '-'},  {2, '0'},  {11, '9'}, {12, 'A'},
               {37, 'Z'}, {38, 'a'}, {63, 'z'}, {64, '_'}, {-1, 'z'}};
  for (const auto& c : cases) EXPECT_EQ(ThisGame.Char64(c.value), c.c) << c.value;
  EXPECT_EQ(ThisGame.Char64b(0), ' ');
  EXPECT_EQ(ThisGame.Char64b(38), 'a');
  for (int v = 0; v < 64; v++) EXPECT_EQ(ThisGame.Int64(ThisGame.Char64(v)), v);
  EXPECT_EQ(ThisGame.Int64(' '), 50);
  // Int64 inverts Char64, and any other byte, signed ones included, still lands inside 0 to 63.
  for (int c = -128; c < 128; c++) {
    int v = ThisGame.Int64(static_cast<char>(c));
    EXPECT_TRUE(v >= 0 && v < 64) << c;
  }
}

// The low 24 bits are written as four alphabet characters, least significant first. For example,
// 1000 = 15 x 64 + 40 gives 'c' (40), then 'D' (15), then two '_'. -1 wraps to 16777215, which is
// all 'z'.
TEST(StringsTest, FourCharacterNumbers) {
  const struct {
    long value;
    const char* text;
    int back;
  } cases[] = {{1000, "cD__", 1000},
               {0, "____", 0},
               {16777215, "zzzz", 16777215},
               {-1, "zzzz", 16777215},
               {64, "_-__", 64}};
  for (const auto& c : cases) {
    EXPECT_EQ(ThisGame.Char64x4(c.value), c.text);
    EXPECT_EQ(ThisGame.Int64x4(c.text), c.back);
  }
  // Short texts read only what is there.
  EXPECT_EQ(ThisGame.Int64x4("cD"), 1000);
  EXPECT_EQ(ThisGame.Int64x4(""), 0);
  EXPECT_EQ(ThisGame.Int64x4(nullptr), 0);
}

TEST(StringsTest, SixLetterPacking) {
  // Each letter takes five bits, A to Z as 1 to 26, first letter highest, case ignored. For
  // PLAYER: 16<<25 + 12<<20 + 1<<15 + 25<<10 + 5<<5 + 18 = 549512370.
  EXPECT_EQ(ThisGame.SixDigitString(std::string("PLAYER")), 549512370);
  EXPECT_EQ(ThisGame.SixDigitString(std::string("player")), 549512370);
  EXPECT_EQ(ThisGame.SixDigitString(549512370), "PLAYER");
  int ab = ThisGame.SixDigitString(std::string("ab1cd"));
  // Non-letters and missing letters read back as spaces.
  EXPECT_EQ(ThisGame.SixDigitString(ab), "AB CD ");
  EXPECT_EQ(ThisGame.SixDigitString(549512370, ab), "PLAYERAB CD ");
  // Several packed values are joined in argument order, and 0 adds six spaces.
  EXPECT_EQ(ThisGame.SixDigitString(ab, 0, 549512370), "AB CD       PLAYER");
  // High bytes count as blanks, leaving only z (26) in the third place, at bit 15.
  EXPECT_EQ(ThisGame.SixDigitString(std::string("\xC1\xE1z")), 26 << 15);
  // -1 sets every five-bit field to 31, which is past Z, so all six read back as spaces.
  EXPECT_EQ(ThisGame.SixDigitString(-1), "      ");
}

// Each run becomes a count letter followed by the byte. A to Z count 1 to 26 and a to z count 27
// to 52, so a run of 60 splits into z (52) and H (8). After ten pairs a space is written if more
// pairs follow.
TEST(StringsTest, RunLengthPacking) {
  const struct {
    std::string text, packed;
  } cases[] = {{"aaabccccccc", "CaAbGc"},
               {std::string(60, 'x'), "zxHx"},
               {std::string(52, 'x'), "zx"},
               {std::string(53, 'x'), "zxAx"},
               {"abcdefghijkl", "AaAbAcAdAeAfAgAhAiAj AkAl"},
               {"abcdefghij", "AaAbAcAdAeAfAgAhAiAj"},
               {"", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(ThisGame.JNKrunch(c.text), c.packed) << c.text;
    EXPECT_EQ(ThisGame.JuNKrunch(c.packed), c.text) << c.packed;
  }
  // Spaces, capitals, high bytes and control bytes inside the text must all survive the round
  // trip.
  const std::string awkward[] = {"  a  b", "AAAAz z", "ab\xE9\xE9\xE9 \x01", std::string(120, ' ')};
  for (const auto& text : awkward) EXPECT_EQ(ThisGame.JuNKrunch(ThisGame.JNKrunch(text)), text);
}

// A count with no byte after it yields nothing, and the other odd inputs here decode to exactly
// the lengths listed.
TEST(StringsTest, RunLengthUnpackingStopsAtTheEnd) {
  const struct {
    const char* packed;
    std::string text;
  } cases[] = {{"C", ""},
               {"CaB", "aaa"},
               {"[x", std::string(21, 'x')},
               {"`y", std::string(26, 'y')},
               {" \x01"
                "Ab",
                "b"}};
  for (const auto& c : cases) EXPECT_EQ(ThisGame.JuNKrunch(c.packed), c.text) << c.packed;
}

// Fields count from 1, and an empty field between separators is "". Numbers outside the fields
// give the text -=+=-. A trailing separator stays on the last field instead of opening an empty
// one, so "a,b," has two fields.
TEST(StringsTest, Fields) {
  const struct {
    const char* text;
    int n;
    const char* field;
  } cases[] = {{"a,b,,c", 1, "a"},     {"a,b,,c", 2, "b"}, {"a,b,,c", 3, ""},    {"a,b,,c", 4, "c"},
               {"a,b,,c", 5, "-=+=-"}, {"a,b,", 2, "b,"},  {"a,b,", 3, "-=+=-"}, {"", 1, "-=+=-"},
               {"abc", 0, "-=+=-"},    {"abc", 1, "abc"},  {",", 1, ","}};
  for (const auto& c : cases)
    EXPECT_EQ(ThisGame.Split(c.text, ',', c.n), c.field) << c.text << " #" << c.n;
  // The empty text counts as one field.
  EXPECT_EQ(ThisGame.SplitCount("", ','), 1);
  EXPECT_EQ(ThisGame.SplitCount("a,b,,c", ','), 4);
  // The ini helpers cut at the first '=' and keep later ones on the right side. Without any '='
  // both give -=+=-.
  EXPECT_EQ(ThisGame.iniLeft("Name=Bob=2"), "Name");
  EXPECT_EQ(ThisGame.iniRight("Name=Bob=2"), "Bob=2");
  EXPECT_EQ(ThisGame.iniRight("Name="), "");
  EXPECT_EQ(ThisGame.iniLeft("Name"), "-=+=-");
  EXPECT_EQ(ThisGame.iniRight("Name"), "-=+=-");
}

TEST(StringsTest, TrimAndStrip) {
  const struct {
    std::string text, trimmed;
  } cases[] = {{"  a b  ", "a b"},
               {"   ", ""},
               {"", ""},
               {"\t\nx\r", "x"},
               {"\xE9"
                "a\xE9",
                "a"}};
  // Trim drops whitespace and high bytes from both ends but keeps inner spaces.
  for (const auto& c : cases) EXPECT_EQ(ThisGame.Trim(c.text), c.trimmed) << c.text;
  EXPECT_EQ(ThisGame.Strip(" a b "), "ab");
  // Strip removes spaces anywhere but leaves tabs.
  EXPECT_EQ(ThisGame.Strip("a\tb"), "a\tb");
}

TEST(StringsTest, CuttingNeverReadsOutsideTheText) {
  const std::string s = "hello";
  // Mid takes a 0-based start and a length, both clamped to the text. A start below 0 counts as 0.
  EXPECT_EQ(ThisGame.Mid(s, 1, 3), "ell");
  EXPECT_EQ(ThisGame.Mid(s, 3, 10), "lo");
  EXPECT_EQ(ThisGame.Mid(s, 10, 2), "");
  EXPECT_EQ(ThisGame.Mid(s, -3, 2), "he");
  EXPECT_EQ(ThisGame.Left(s, 2), "he");
  EXPECT_EQ(ThisGame.Left(s, 10), "hello");
  EXPECT_EQ(ThisGame.Right(s, 2), "lo");
  EXPECT_EQ(ThisGame.Right(s, 10), "hello");
  // A length of 0 or less, even INT_MIN, gives the empty text.
  EXPECT_EQ(ThisGame.Right(s, 0), "");
  EXPECT_EQ(ThisGame.Right(s, INT_MIN), "");
}

TEST(StringsTest, PaddingCutsAndClamps) {
  // LeftPad keeps the text at the left and fills after it, while RightPad fills before it. A
  // longer text is cut to its first or last characters respectively.
  EXPECT_EQ(ThisGame.LeftPad("abc", 6, '.'), "abc...");
  EXPECT_EQ(ThisGame.RightPad("abc", 6, '.'), "...abc");
  EXPECT_EQ(ThisGame.LeftPad("abcdef", 3, '.'), "abc");
  EXPECT_EQ(ThisGame.RightPad("abcdef", 3, '.'), "def");
  // The width is clamped to 1020 characters: 3 of text plus 1017 of fill.
  EXPECT_EQ(ThisGame.LeftPad("abc", 5000, '.'), "abc" + std::string(1017, '.'));
  EXPECT_EQ(ThisGame.RightPad("abc", 5000, '.'), std::string(1017, '.') + "abc");
  const std::string longText(3000, 'x');
  // A 3000-character text gives the empty result from both pads.
  EXPECT_EQ(ThisGame.LeftPad(longText, 3, '.'), "");
  EXPECT_EQ(ThisGame.RightPad(longText, 3, '.'), "");
  // A zero fill byte ends the C string right after abc.
  EXPECT_EQ(ThisGame.RightPad("abc", 6, '\0'), "abc");
}

TEST(StringsTest, Ordinals) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "0th"},   {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
               {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"}, {22, "22nd"},
               {23, "23rd"}, {100, "100th"}, {111, "111st"}, {-1, "-1th"}};
  // The suffix follows the last digit alone, except that 11, 12 and 13 take th. So 111 gets st,
  // and negative numbers get th.
  for (const auto& c : cases) EXPECT_STREQ(ThisGame.nth(c.n), c.text);
}

} // namespace
