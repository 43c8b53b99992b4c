// Calendar dates and times in local time, as numbers and as the texts the
// screenshots and save files use.
#include <ctime>

#include "VARNCore.h"

long long (*VARNCore::DateClock)() = [] { return static_cast<long long>(std::time(nullptr)); };

// One reading of the local calendar; a text takes all its fields from a single
// reading so it never mixes two sides of a midnight.
static std::tm LocalNow() {
  std::time_t now = static_cast<std::time_t>(VARNCore::DateClock());
  std::tm parts{};
  localtime_r(&now, &parts);
  return parts;
}

int VARNCore::Date_Day() { return LocalNow().tm_mday; }
int VARNCore::Date_Month() { return LocalNow().tm_mon + 1; }
int VARNCore::Date_Year() { return LocalNow().tm_year + 1900; }
int VARNCore::Time_Hour() { return LocalNow().tm_hour; }
int VARNCore::Time_Minute() { return LocalNow().tm_min; }
int VARNCore::Time_Second() { return LocalNow().tm_sec; }

std::string VARNCore::Date_str() {
  std::tm t = LocalNow();
  return fstr("%02i/%02i/%i", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
}

std::string VARNCore::Time_str() {
  std::tm t = LocalNow();
  return fstr("%02i:%02i:%02i", t.tm_hour, t.tm_min, t.tm_sec);
}

std::string VARNCore::DateTime_str() {
  std::tm t = LocalNow();
  return fstr("%02i/%02i/%i %02i:%02i:%02i", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
              t.tm_min, t.tm_sec);
}

std::string VARNCore::DateTime_file() {
  std::tm t = LocalNow();
  return fstr("%02i-%02i-%i_%02i-%02i-%02i", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
              t.tm_min, t.tm_sec);
}

// Year first, so screenshot names sort by time.
std::string VARNCore::DateTime_fileb() {
  std::tm t = LocalNow();
  return fstr("%i-%02i-%02i_%02i-%02i-%02i", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
              t.tm_min, t.tm_sec);
}
