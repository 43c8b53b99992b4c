// The score text's scrambling, the keyed checksums of the save file, the web
// fetch with its escape tokens, and the log forwards.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "VARNCore.h"

namespace {

// Characters that may not travel in the request path, and the tokens the score
// server turns back into them.
struct EscapeToken {
  char c;
  const char* token;
};
const EscapeToken EscapeTokens[] = {
    {'&', "*!A!*"}, {'\\', "*!B!*"}, {'\'', "*!C!*"}, {'`', "*!D!*"}, {'"', "*!E!*"},
    {'/', "*!F!*"}, {'>', "*!G!*"},  {'#', "*!H!*"},  {'^', "*!I!*"}, {'{', "*!J!*"},
    {'}', "*!K!*"}, {'<', "*!L!*"},  {'|', "*!M!*"},  {'%', "*!P!*"}, {'?', "*!Q!*"},
    {'+', "*!R!*"}, {'$', "*!S!*"},  {',', "*!T!*"},  {' ', "*!U!*"}};

int Signed(char c) { return static_cast<signed char>(c); }

// Bytes from 128 up and control characters never reach the request.
std::string Escape(const std::string& data) {
  std::string out;
  for (char ch : data) {
    if (Signed(ch) < ' ' || ch == 127) continue;
    const char* token = nullptr;
    for (const EscapeToken& e : EscapeTokens)
      if (e.c == ch) token = e.token;
    if (token)
      out += token;
    else
      out += ch;
  }
  return out;
}

} // namespace

// Restarts the clock (Mills counts from 0 again) under a new game number.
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

// Returns the reply between the tags, or the previous reply when the exchange failed.
std::string VARNCore::GetURL(const std::string& host, const std::string& path,
                             const std::string& data) {
  ASys.URLData(host, path + Escape(data));
  return ASys.URLGrabbed;
}

int VARNCore::Print(const char* text) {
  ASys.Debuglog(text ? text : "");
  return 1;
}
int VARNCore::Debuglog(const char* text) { return Print(text); }
int VARNCore::DebugLog(const char* text) { return Print(text); }
int VARNCore::Debug(const char* text) { return Print(text); }

// Hands the address to the desktop's opener as one argument, never through a
// shell. The middle process exits at once so the opener is not left a zombie.
void VARNCore::OpenBrowser(const std::string& target) {
  pid_t child = fork();
  if (child < 0) {
    ASys.Debuglog("Unable to open the browser");
    return;
  }
  if (child == 0) {
    if (fork() == 0) {
      execlp("xdg-open", "xdg-open", target.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

std::string VARNCore::MyName() {
  struct passwd* pw = getpwuid(geteuid());
  if (pw && pw->pw_name) return pw->pw_name;
  const char* user = getenv("USER");
  return user ? user : "";
}
