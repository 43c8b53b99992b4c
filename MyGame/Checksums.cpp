// The identity's check values and the save file's running sums. Each sum goes
// through a single-precision float on purpose: every build must agree to the bit
// with files already written, so the rounding is forced through volatile floats.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "SaveFormat.h"

namespace {

constexpr float SettingsModulus = 37171652.0f;
constexpr float ScoreModulus = 37961356.0f;

uint32_t U(int v) { return static_cast<uint32_t>(v); }

// The 32-bit term, rounded to the nearest float, then its float remainder by modulus.
int Reduce(uint32_t term, float modulus) {
  volatile float rounded = static_cast<float>(static_cast<int32_t>(term));
  volatile float rest = std::fmod(static_cast<float>(rounded), modulus);
  return static_cast<int>(rest);
}

} // namespace

SaveKeys KeysFor(int idDate, int idTime, int gameNum) {
  return {idDate % 5 + 3, idTime % 4 + 4, gameNum % 6 + 2};
}

int IdentityCheck(int idDate, int idTime, int idRandom) {
  return idDate % 37171 + idTime % 17021 + idRandom % 53496;
}

// The same moduli in another order, so a copy cannot pass as the identity.
int CopyCheck(int idDate, int idTime, int idRandom) {
  return idDate % 53496 + idTime % 37171 + idRandom % 17021;
}

int SettingsSum(int sum, int value, int index, const SaveKeys& keys, int gameNum) {
  uint32_t term =
      (U(value) + U(gameNum)) * U(keys.k1) + (U(index) + U(keys.k2)) * U(keys.k3) + U(sum);
  return Reduce(term, SettingsModulus);
}

// Empty score slots leave the sum alone.
int ScoreSum(int sum, int value, int index, const SaveKeys& keys, int gameNum) {
  if (value == 0) return sum;
  uint32_t term =
      (U(value) + U(gameNum)) * U(keys.k1) + (U(index) + U(keys.k3)) * U(keys.k2) + U(sum);
  return Reduce(term, ScoreModulus);
}

// Characters a file name may not carry become "_"; bytes from 128 up are dropped.
std::string SaveFileName(int gameNum, const std::string& title) {
  static const char Replaced[] = "&`\">#^{}<|%?+$, ";
  std::string name;
  for (char c : title) {
    if (static_cast<signed char>(c) < 0) continue;
    name += c != 0 && strchr(Replaced, c) ? '_' : c;
  }
  return "Save_" + std::to_string(gameNum) + "_" + name + ".sav";
}
