// The score text's scrambling and the keyed checksums of the save file.
#include <cstdint>
#include <cstring>

#include "VARNCore.h"
#include "VARNSys.h"

static int Signed(char c) { return static_cast<signed char>(c); }

// The keyword and the game number together key the score text's scrambling.
void VARNCore::SetKeyword(const std::string& keyword) {
  CopyText(GameKey, keyword);
  Rescramble();
}

// Without a keyword or a game number the table stays as it was.
void VARNCore::Rescramble() {
  int n = static_cast<int>(strnlen(GameKey, KeywordChars));
  if (n < 1 || GameNum <= 0) return;
  for (int i = 0; i < ScrambleEntries; i++) {
    long long k = Signed(GameKey[i % n]);
    GameScramble[i] = static_cast<signed char>((i + k + GameNum) % ScrambleRange);
  }
}

// The running key is held in 0..91, so every character comes out between
// blank and "{" even when a keyword byte above 127 made a table entry negative.
std::string VARNCore::ScrambleTxt(const std::string& text) {
  std::string out(text.size(), ' ');
  int key = 0;
  for (size_t i = 0; i < text.size(); i++) {
    int v = Signed(text[i]) - 32;
    if (v < 0 || v >= ScrambleRange) v = 0;
    key =
        ((GameScramble[i % ScrambleEntries] + key) % ScrambleRange + ScrambleRange) % ScrambleRange;
    out[i] = static_cast<char>((v + key) % ScrambleRange + 32);
  }
  return out;
}

// Unscrambling is the score server's business; the game never needs it.
std::string VARNCore::UnscrambleTxt(const std::string&) { return "I haven't coded this bit yet!"; }

// Sums in 32-bit unsigned arithmetic, characters taken as signed, so the save
// file's checksums come out the same on every machine.
int VARNCore::Checksum(const std::string& s, int key) {
  uint32_t sum = 0;
  for (uint32_t i = 0; i < s.size(); i++) {
    uint32_t weight = i + (i + 73) / 7 + static_cast<uint32_t>(key) * (i + 1) + 1;
    sum = (sum + weight * static_cast<uint32_t>(Signed(s[i]))) % ChecksumModulus;
  }
  return static_cast<int>(sum);
}
int VARNCore::Checksum(const std::string& s) { return Checksum(s, GameNum); }
