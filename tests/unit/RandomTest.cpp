// The seeded generator replays level layouts, so its sequence is pinned here
// number for number; the clock-driven one must never disturb it.
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "MyGame.h"

namespace {

// Each test runs with GameNum set to GameNumber and gets back whatever value was there before, so
// the pinned sequences do not depend on which test ran first.
class RandomTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedNum = ThisGame.GameNum;
    ThisGame.GameNum = GameNumber;
  }
  void TearDown() override { ThisGame.GameNum = savedNum; }
  int savedNum = 0;
};

// Both the raw state left in jRand_Out and the float that Rnd(0, 1) returns are pinned for the
// first three draws after seed 0, so a change to either the stepping or the scaling fails here.
TEST_F(RandomTest, SeedZeroGivesTheKnownRawOutputs) {
  const struct {
    int raw;
    float value;
  } expected[] = {{217828, 0.166189f}, {682899, 0.521009f}, {605286, 0.461795f}};
  ThisGame.SeedRnd(0);
  for (const auto& e : expected) {
    float v = ThisGame.Rnd(0, 1);
    EXPECT_EQ(VARNCore::jRand_Out, e.raw);
    EXPECT_NEAR(v, e.value, 1e-6);
  }
}

// Eight rolls of Rand(1, 6) after seed 1000 pin the integer mapping on top of the stepping.
TEST_F(RandomTest, SeedThousandRollsTheKnownDice) {
  ThisGame.SeedRnd(1000);
  std::vector<int> rolls;
  for (int i = 0; i < 8; i++) rolls.push_back(ThisGame.Rand(1, 6));
  EXPECT_EQ(rolls, (std::vector<int>{1, 1, 3, 2, 5, 1, 3, 4}));
}

// The first pass records 50 seeded draws; the second reseeds and calls both clock-driven functions
// before each draw, and every seeded value must still match exactly.
TEST_F(RandomTest, ReseedingRepeatsTheSequenceWhateverTheClockGeneratorDoes) {
  ThisGame.SeedRnd(4321);
  std::vector<float> first;
  for (int i = 0; i < 50; i++) first.push_back(ThisGame.Rnd(-5, 5));
  ThisGame.SeedRnd(4321);
  for (int i = 0; i < 50; i++) {
    ThisGame.tRnd(0, 100);
    ThisGame.tRand(3);
    EXPECT_EQ(ThisGame.Rnd(-5, 5), first[i]) << "draw " << i;
  }
}

TEST_F(RandomTest, RandCoversBothEndsAndNothingBeyond) {
  const struct { float a, b; } ranges[] = {{8, 12}, {-2, 2}, {0, 1}, {-3, -1}};
  ThisGame.SeedRnd(77);
  for (const auto& r : ranges) {
    // Set equality checks both halves at once: 3000 draws must hit every integer from a to b and
    // produce nothing outside, so -3..-1 must give exactly {-3, -2, -1}.
    std::set<int> seen;
    for (int i = 0; i < 3000; i++) seen.insert(ThisGame.Rand(r.a, r.b));
    std::set<int> all;
    for (int v = static_cast<int>(r.a); v <= static_cast<int>(r.b); v++) all.insert(v);
    EXPECT_EQ(seen, all) << r.a << ".." << r.b;
  }
  // A range of zero width returns its one endpoint exactly.
  EXPECT_EQ(ThisGame.Rnd(3.5f, 3.5f), 3.5f);
}

// Negative seeds, a negative game number and counters near the 32-bit limit
// must keep every index inside the table and every draw inside its range.
TEST_F(RandomTest, HostileStatesStayInRange) {
  const struct {
    int seed, gameNum, count, plus;
  } states[] = {{-1, 570, 0, 0},
                {-1000000, 570, 0, 0},
                {INT_MIN, 570, 0, 0},
                {INT_MAX, 570, 0, 0},
                {5, -570, 0, 0},
                {5, 570, INT_MAX - 3, 0},
                {5, 570, INT_MAX - 100, INT_MAX},
                {5, 570, 0, INT_MIN}};
  for (const auto& s : states) {
    ThisGame.GameNum = s.gameNum;
    ThisGame.SeedRnd(s.seed);
    // The counter and Plus are forced after SeedRnd so the seeding cannot reset them; a plus of 0
    // keeps what SeedRnd set.
    VARNCore::jRand_Count = s.count;
    if (s.plus) VARNCore::jRand_Plus = s.plus;
    for (int i = 0; i < 200; i++) {
      float v = ThisGame.Rnd(0, 1);
      ASSERT_GE(v, 0.0f) << "seed " << s.seed;
      ASSERT_LT(v, 1.0f) << "seed " << s.seed;
      ASSERT_GE(VARNCore::jRand_Bit, 0);
      ASSERT_LE(VARNCore::jRand_Bit, 255);
      ASSERT_GE(VARNCore::jRand_Count, 0);
    }
  }
}

// One draw from three below INT_MAX must leave the counter at 0, not at a wrapped negative value.
TEST_F(RandomTest, CounterPastTheLimitStartsAgainFromZero) {
  ThisGame.SeedRnd(5);
  VARNCore::jRand_Count = INT_MAX - 3;
  ThisGame.Rnd(0, 1);
  EXPECT_EQ(VARNCore::jRand_Count, 0);
}

TEST_F(RandomTest, ClockGeneratorCountsItsCallsAndLeavesTheSeededStateAlone) {
  const int starts[] = {0, INT_MAX};
  for (int start : starts) {
    ThisGame.SeedRnd(99);
    ThisGame.Rnd(0, 1);
    int bit = VARNCore::jRand_Bit, plus = VARNCore::jRand_Plus, out = VARNCore::jRand_Out;
    VARNCore::jRand_tSeed = start;
    float v = ThisGame.tRnd(10, 20);
    int r = ThisGame.tRand(2, 4);
    // Two calls advance the clock seed by exactly two; the sum is taken as unsigned so that
    // INT_MAX + 2 wraps to INT_MIN + 1 without signed overflow in the test itself.
    EXPECT_EQ(VARNCore::jRand_tSeed, static_cast<int>(static_cast<unsigned>(start) + 2));
    EXPECT_GE(v, 10.0f);
    EXPECT_LT(v, 20.0f);
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 4);
    EXPECT_EQ(VARNCore::jRand_Bit, bit);
    EXPECT_EQ(VARNCore::jRand_Plus, plus);
    EXPECT_EQ(VARNCore::jRand_Out, out);
  }
}

} // namespace
