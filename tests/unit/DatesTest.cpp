// Calendar texts against a fixed clock in a fixed time zone.
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "MyGame.h"

namespace {

long long FakeNow = 0;
int Readings = 0;

// Each reading moves the clock on by a second, so a text built from more than
// one reading would show it.
long long TickingClock() {
  Readings++;
  return FakeNow++;
}

class DatesTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* tz = getenv("TZ");
    hadZone = tz != nullptr;
    if (tz) savedZone = tz;
    setenv("TZ", "UTC0", 1);
    tzset();
    savedClock = VARNCore::DateClock;
    VARNCore::DateClock = TickingClock;
  }
  void TearDown() override {
    VARNCore::DateClock = savedClock;
    if (hadZone)
      setenv("TZ", savedZone.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  bool hadZone = false;
  std::string savedZone;
  long long (*savedClock)() = nullptr;
};

const long long March7At090502 = 1772874302;  // 2026-03-07 09:05:02 UTC
const long long YearsLastSecond = 1798761599; // 2026-12-31 23:59:59 UTC

TEST_F(DatesTest, NumbersOfTheDay) {
  int (VARNCore::*fields[])() = {&VARNCore::Date_Day,    &VARNCore::Date_Month,
                                 &VARNCore::Date_Year,   &VARNCore::Time_Hour,
                                 &VARNCore::Time_Minute, &VARNCore::Time_Second};
  const int expected[] = {7, 3, 2026, 9, 5, 2};
  for (int i = 0; i < 6; i++) {
    FakeNow = March7At090502;
    EXPECT_EQ((ThisGame.*fields[i])(), expected[i]) << "field " << i;
  }
}

// Each text is made from one reading: at the last second of the year it must
// not pick up the next year's date with the old time.
TEST_F(DatesTest, TextsTakeEveryFieldFromOneReading) {
  const struct {
    std::string (VARNCore::*text)();
    long long at;
    const char* expected;
  } cases[] = {
      {&VARNCore::Date_str, March7At090502, "07/03/2026"},
      {&VARNCore::Time_str, March7At090502, "09:05:02"},
      {&VARNCore::DateTime_str, March7At090502, "07/03/2026 09:05:02"},
      {&VARNCore::DateTime_file, March7At090502, "07-03-2026_09-05-02"},
      {&VARNCore::DateTime_fileb, March7At090502, "2026-03-07_09-05-02"},
      {&VARNCore::DateTime_str, YearsLastSecond, "31/12/2026 23:59:59"},
      {&VARNCore::DateTime_file, YearsLastSecond, "31-12-2026_23-59-59"},
      {&VARNCore::DateTime_fileb, YearsLastSecond, "2026-12-31_23-59-59"},
  };
  for (const auto& c : cases) {
    FakeNow = c.at;
    Readings = 0;
    EXPECT_EQ((ThisGame.*c.text)(), c.expected);
    EXPECT_EQ(Readings, 1) << c.expected;
  }
}

TEST_F(DatesTest, RealClockGivesAPlausibleDate) {
  VARNCore::DateClock = savedClock;
  int year = ThisGame.Date_Year();
  EXPECT_GE(year, 2024);
  EXPECT_EQ(ThisGame.Date_str().size(), 10u);
  EXPECT_EQ(ThisGame.DateTime_fileb().size(), 19u);
}

} // namespace
