// How the loaders read the file names the game gives them.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// Names may be written with backslashes; paths use slashes.
inline std::string Slashed(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// True when the name ends in the lower-case extension written exactly as given,
// capitalised or in upper case (".wav", ".Wav", ".WAV").
inline bool HasExtension(const std::string& name, const std::string& lower) {
  if (name.size() < lower.size()) return false;
  std::string ending = name.substr(name.size() - lower.size());
  std::string upper = lower, capital = lower;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  capital[1] = upper[1];
  return ending == lower || ending == capital || ending == upper;
}
