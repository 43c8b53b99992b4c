// Formatted text into the 30 rotating scratch buffers, and the text helpers:
// number conversions, the 64-character alphabet, six-letter packing, run-length
// packing, fields, cutting and aligning, ordinals.
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "VARNCore.h"

namespace {

// Every use of a scratch buffer clears this much of it first; the padding
// functions stay within it.
constexpr int ScratchCleared = 1023;
const char NoField[] = "-=+=-";

int FormatInto(char* out, const char* format, va_list args) {
  memset(out, 0, ScratchCleared);
  int n = vsnprintf(out, ScratchChars, format, args);
  if (n < 0) return 0;
  return n < ScratchChars ? n : ScratchChars - 1;
}

// Characters are compared and multiplied as signed 8-bit values: 128 to 255 count as negative.
int Signed(char c) { return static_cast<signed char>(c); }

// Reads the 32-bit pattern, so Hex and Bin texts come back as the number they came from.
int ParseWrapped(const std::string& s, int base) {
  return static_cast<int>(static_cast<uint32_t>(strtoul(s.c_str(), nullptr, base)));
}

char AlphabetChar(int v, char zero) {
  int c = (v % 64 + 64) % 64 + 46;
  if (c > '9') c += 7;
  if (c > 'Z') c += 6;
  if (c == '.') return zero;
  if (c == '/') return '-';
  return static_cast<char>(c);
}

void AppendSix(std::string& out, long x) {
  for (int i = 0; i < 6; i++) {
    long v = ((x >> (25 - 5 * i)) & 31) | 64;
    out += v >= 'A' && v <= 'Z' ? static_cast<char>(v) : ' ';
  }
}

char CountLetter(int run) { return static_cast<char>(run <= 26 ? 64 + run : 70 + run); }

// Fill characters joined to s, cut to width. The width is held within the
// cleared part of a scratch buffer; three uses of the pool, like any padding.
std::string Pad(VARNCore& core, const std::string& s, unsigned width, char fill, bool fillFirst) {
  unsigned room = s.size() < ScratchCleared ? ScratchCleared - static_cast<unsigned>(s.size()) : 0;
  width = std::min(width, room);
  char* fills = core.fstr("%s", "");
  memset(fills, fill, width);
  fills[width] = 0;
  char* joined =
      fillFirst ? core.fstr("%s%s", fills, s.c_str()) : core.fstr("%s%s", s.c_str(), fills);
  if (!fillFirst) return core.fstr("%.*s", static_cast<int>(width), joined);
  return core.fstr("%s", joined + strlen(joined) - std::min(strlen(joined), size_t{width}));
}

} // namespace

char* VARNCore::NextScratch() {
  TempstrUse = (TempstrUse + 1) % ScratchTexts;
  if (TempstrUse < 0) TempstrUse = 0;
  return Tempstr[TempstrUse];
}

char* VARNCore::fstr(const char* format, ...) {
  char* out = NextScratch();
  va_list args;
  va_start(args, format);
  FormatInto(out, format, args);
  va_end(args);
  return out;
}

int VARNCore::tstr(const char* format, ...) {
  char* out = NextScratch();
  va_list args;
  va_start(args, format);
  int n = FormatInto(out, format, args);
  va_end(args);
  return n;
}

std::string VARNCore::Hex(int v) { return fstr("%X", static_cast<unsigned>(v)); }
int VARNCore::HexToInt(const std::string& s) { return ParseWrapped(s, 16); }

// Base-2 digits of the 32-bit pattern, the form BinToInt reads back.
std::string VARNCore::Bin(int v) {
  uint32_t u = static_cast<uint32_t>(v);
  std::string out;
  do {
    out.insert(out.begin(), static_cast<char>('0' + (u & 1)));
    u >>= 1;
  } while (u);
  return out;
}
int VARNCore::BinToInt(const std::string& s) { return ParseWrapped(s, 2); }

int VARNCore::StrToInt(const std::string& s) {
  return static_cast<int>(std::clamp(strtol(s.c_str(), nullptr, 10), long{INT_MIN}, long{INT_MAX}));
}
int VARNCore::ToInt(const std::string& s) { return StrToInt(s); }

char VARNCore::Char64(int v) { return AlphabetChar(v, '_'); }
char VARNCore::Char64b(int v) { return AlphabetChar(v, ' '); }

int VARNCore::Int64(char ch) {
  int c = Signed(ch);
  if (c == '_') c = '.';
  if (c == '-') c = '/';
  if (c > 'Z') c -= 6;
  if (c > '9') c -= 7;
  return ((c - 46) % 64 + 64) % 64;
}

std::string VARNCore::Char64x4(long v) {
  std::string out;
  for (int i = 0; i < 4; i++) {
    out += Char64(static_cast<int>(v % 64));
    v >>= 6;
  }
  return out;
}

// Missing characters of a short text count as 0, the value of "_".
int VARNCore::Int64x4(const char* s) {
  size_t n = s ? strnlen(s, 4) : 0;
  int r = 0;
  for (int i = 3; i >= 0; i--) r = r * 64 + (static_cast<size_t>(i) < n ? Int64(s[i]) : 0);
  return r;
}

std::string VARNCore::iniLeft(const std::string& s) {
  size_t eq = s.find('=');
  return eq == std::string::npos ? NoField : s.substr(0, eq);
}

std::string VARNCore::iniRight(const std::string& s) {
  size_t eq = s.find('=');
  return eq == std::string::npos ? NoField : s.substr(eq + 1);
}

std::string VARNCore::Trim(const std::string& s) {
  size_t first = 0, last = s.size();
  while (first < last && Signed(s[first]) <= ' ') first++;
  while (last > first && Signed(s[last - 1]) <= ' ') last--;
  return s.substr(first, last - first);
}

// A start outside the text is held to it: nothing is read before or after it.
std::string VARNCore::Mid(const std::string& s, int start, int len) {
  size_t from = std::min(static_cast<size_t>(std::max(start, 0)), s.size());
  return fstr("%.*s", len, s.c_str() + from);
}

std::string VARNCore::Left(const std::string& s, int len) { return Mid(s, 0, len); }

std::string VARNCore::Right(const std::string& s, int len) {
  long long from = static_cast<long long>(s.size()) - len;
  return Mid(s, static_cast<int>(std::clamp(from, 0LL, static_cast<long long>(s.size()))), len);
}

std::string VARNCore::LeftPad(const std::string& s, unsigned width, char fill) {
  return Pad(*this, s, width, fill, false);
}

std::string VARNCore::RightPad(const std::string& s, unsigned width, char fill) {
  return Pad(*this, s, width, fill, true);
}

std::string VARNCore::Strip(const std::string& s) {
  char* out = NextScratch();
  size_t n = 0;
  for (char c : s)
    if (c != ' ' && n < ScratchChars - 1) out[n++] = c;
  out[n] = 0;
  return out;
}

// Five bits a letter, the first letter highest; case does not matter and
// anything that is not a letter packs as 0.
int VARNCore::SixDigitString(const std::string& s) {
  uint32_t packed = 0;
  for (size_t i = 0; i < 6 && i < s.size(); i++) {
    int c = Signed(s[i]);
    if (c <= 'Z') c += 32;
    c -= 96;
    if (c < 1 || c > 26) c = 0;
    packed += static_cast<uint32_t>(c) << (25 - 5 * i);
  }
  return static_cast<int>(packed);
}

std::string VARNCore::SixDigitString(long a) {
  std::string out;
  AppendSix(out, a);
  return out;
}

std::string VARNCore::SixDigitString(long a, long b) {
  return SixDigitString(a) + SixDigitString(b);
}

std::string VARNCore::SixDigitString(long a, long b, long c) {
  return SixDigitString(a, b) + SixDigitString(c);
}

// Runs of up to 52 as count letter and character; a blank after every ten pairs.
std::string VARNCore::JNKrunch(const std::string& s) {
  std::string out;
  if (s.empty()) return out;
  char current = s[0];
  int run = 1, pairs = 0;
  for (size_t i = 1; i < s.size(); i++) {
    if (s[i] == current && run < 52) {
      run++;
      continue;
    }
    out += CountLetter(run);
    out += current;
    current = s[i];
    run = 1;
    if (++pairs == 10) {
      out += ' ';
      pairs = 0;
    }
  }
  out += CountLetter(run);
  out += current;
  return out;
}

// A count letter at the very end has nothing to repeat and is left out.
std::string VARNCore::JuNKrunch(const std::string& s) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    int c = Signed(s[i]);
    if (c < 'A' || c > 'z') {
      i++;
      continue;
    }
    if (i + 1 >= s.size()) break;
    out.append(static_cast<size_t>(c <= 'Z' ? c - 64 : c - 70), s[i + 1]);
    i += 2;
  }
  return out;
}

// Field n counted from 1. The last field runs to the end of the text, so a
// trailing separator belongs to it.
std::string VARNCore::Split(const std::string& s, char sep, int n) {
  int field = 1;
  size_t start = 0;
  for (size_t pos = 0; n > 0 && pos < s.size(); pos++) {
    bool last = pos + 1 == s.size();
    if (s[pos] != sep && !last) continue;
    if (field == n) return s.substr(start, (last ? pos + 1 : pos) - start);
    field++;
    start = pos + 1;
  }
  return NoField;
}

int VARNCore::SplitCount(const std::string& s, char sep) {
  return 1 + static_cast<int>(std::count(s.begin(), s.end(), sep));
}

char* VARNCore::nth(int n) {
  const char* suffix = "th";
  bool ones = n > 20;
  if (n == 1 || (ones && n % 10 == 1)) suffix = "st";
  if (n == 2 || (ones && n % 10 == 2)) suffix = "nd";
  if (n == 3 || (ones && n % 10 == 3)) suffix = "rd";
  return fstr("%d%s", n, suffix);
}
