// The level map, its generator and the level titles.
#include <set>
#include <vector>

#include "PlayFixture.h"

namespace {

using Level = PlayFixture;

// The copy includes the stored rows below the ground, so comparisons catch stray writes there too.
std::vector<float> MapCopy() {
  const float* first = &ThisGame.Map[0][0];
  return std::vector<float>(first, first + MapStoredRows * MapColumns * RecordFields);
}

// A new game's first level of the given difficulty.
void NewGame(int difficulty) {
  ThisGame.Difficulty = difficulty;
  ThisGame.FlushGame();
  ThisGame.GetLev();
}

TEST_F(Level, AccessorsStayInsideTheGrid) {
  // Put changes only the code field, so the fire value written directly into the cell survives a
  // second Put.
  ThisGame.Put(3, 4, 13);
  ThisGame.Map[4 * MapColumns + 3][CellFire] = 42;
  ThisGame.Put(3, 4, 2);
  EXPECT_EQ(ThisGame.isAt(3, 4), 2);
  EXPECT_EQ(ThisGame.isSolid(3, 4), 1);
  EXPECT_EQ(ThisGame.Map[4 * MapColumns + 3][CellFire], 42) << "Put writes the code only";
  ThisGame.Put(3, 4, CodeEnemyFirst);
  EXPECT_EQ(ThisGame.isSolid(3, 4), 0) << "an enemy is not ground";
  // isAt truncates the stored float, so 6.9 reads as 6.
  ThisGame.Map[5 * MapColumns + 3][CellCode] = 6.9f;
  EXPECT_EQ(ThisGame.isAt(3, 5), 6);
  EXPECT_EQ(ThisGame.isSolid(3, 5), 1);

  std::vector<float> before = MapCopy();
  // Coordinates past either edge of the grid, in either direction. Put must ignore them and the
  // readers must return 0, which the map comparison after the loop confirms.
  const int outside[][2] = {{1024, 0}, {-1, 5}, {5, 12}, {5, -1}, {100000, 3}, {3, 23}};
  for (const auto& at : outside) {
    ThisGame.Put(at[0], at[1], 1);
    EXPECT_EQ(ThisGame.isAt(at[0], at[1]), 0);
    EXPECT_EQ(ThisGame.isSolid(at[0], at[1]), 0);
  }
  EXPECT_TRUE(MapCopy() == before);
}

// The level does not depend on the clock or on earlier random draws. Once the level is built, the
// generator continues as if seeded with Now, which the three draws compared against SeedRnd(5000)
// show.
TEST_F(Level, TheSameLevelEveryTimeAndPlayRunsOnFromTheClock) {
  for (int difficulty : {DiffEasy, DiffNormal, DiffHard}) {
    SCOPED_TRACE(difficulty);
    Now = 1000;
    NewGame(difficulty);
    std::vector<float> first = MapCopy();
    float scenery = ThisGame.GameVar[GvScenery + 51];
    ThisGame.SeedRnd(777);
    for (int i = 0; i < 37; i++) ThisGame.Rnd(0, 1);
    Now = 5000;
    NewGame(difficulty);
    EXPECT_TRUE(MapCopy() == first) << "codes and phases cell for cell";
    EXPECT_EQ(ThisGame.GameVar[GvScenery + 51], scenery);
    float next[3] = {ThisGame.Rnd(0, 1), ThisGame.Rnd(0, 1), ThisGame.Rnd(0, 1)};
    ThisGame.SeedRnd(5000);
    for (float v : next) EXPECT_EQ(ThisGame.Rnd(0, 1), v) << "seeded from the clock after";
  }
}

// The Random setting gives different maps at clock values 100 and 2100 but plays at Normal's
// length of 105. Values outside the known settings build exactly Normal's map.
TEST_F(Level, RandomDrawsAFreshLevelAndOddDifficultiesPlayNormal) {
  Now = 100;
  NewGame(DiffRandom);
  std::vector<float> a = MapCopy();
  EXPECT_EQ(ThisGame.GameVar[GvLength], 105) << "played as Normal";
  Now = 2100;
  NewGame(DiffRandom);
  EXPECT_FALSE(MapCopy() == a);

  NewGame(DiffNormal);
  std::vector<float> normal = MapCopy();
  for (int odd : {0, 5, -3, 1000000}) {
    SCOPED_TRACE(odd);
    NewGame(odd);
    EXPECT_TRUE(MapCopy() == normal);
    EXPECT_EQ(ThisGame.GameVar[GvLength], 105);
  }
}

// The length starts at 80, 105 or 130 by difficulty and grows by 25 per level: Easy at level 38 is
// 80 + 37 × 25 = 1005. The next step, which would reach 1030, is held to the cap of 1020. GetLev
// advances the level by one, so it is set to one less than the level checked.
TEST_F(Level, LengthGrowsByLevelUpToTheCap) {
  struct Case {
    int difficulty, level;
    float length;
  } cases[] = {{1, 1, 80},    {2, 1, 105},   {3, 1, 130},   {1, 2, 105},   {1, 38, 1005},
               {1, 39, 1020}, {2, 37, 1005}, {2, 38, 1020}, {3, 37, 1020}, {3, 60, 1020}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << "," << c.level);
    ThisGame.Difficulty = c.difficulty;
    ThisGame.FlushGame();
    ThisGame.GameVar[GvLevel] = static_cast<float>(c.level - 1);
    ThisGame.GetLev();
    EXPECT_EQ(ThisGame.GameVar[GvLevel], c.level);
    EXPECT_EQ(ThisGame.GameVar[GvLength], c.length);
  }
}

// What any generated level holds, checked cell by cell.
void CheckLevel(int level) {
  const std::set<int> allowed = {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 19, 20};
  int length = static_cast<int>(ThisGame.GameVar[GvLength]);
  for (int c = 0; c < MapColumns; c++) {
    for (int r = 0; r < MapStoredRows; r++) {
      const float* cell = ThisGame.Map[r * MapColumns + c];
      int code = ThisGame.isAt(c, r);
      if (r >= MapRows) {
        ASSERT_EQ(cell[CellCode], 0) << "rows below the ground stay empty";
        continue;
      }
      ASSERT_EQ(cell[CellCode], static_cast<float>(code));
      ASSERT_TRUE(allowed.count(code)) << code << " at " << c << "," << r;
      ASSERT_TRUE(cell[CellFire] >= 0 && cell[CellFire] <= 360);
      ASSERT_TRUE(cell[CellBob] >= 0 && cell[CellBob] <= 360);
      ASSERT_TRUE(cell[CellAnim] >= 0 && cell[CellAnim] <= 4);
      if (code < CodeEnemyFirst) continue;
      ASSERT_LT(c, length) << "items stop at the level's end, level " << level;
      ASSERT_LT(r, GroundRow) << "an item stands on a block";
      ASSERT_EQ(ThisGame.isSolid(c, r + 1), 1) << c << "," << r << " level " << level;
    }
  }
  for (int c = 0; c <= 5; c++)
    ASSERT_EQ(ThisGame.isSolid(c, GroundRow), 1) << "ground at the start";
}

TEST_F(Level, EveryLevelHoldsOnlyBlocksAndItemsStandingOnThem) {
  for (int difficulty : {DiffEasy, DiffNormal, DiffHard}) {
    SCOPED_TRACE(difficulty);
    ThisGame.Difficulty = difficulty;
    ThisGame.FlushGame();
    int enemies = 0, hearts = 0, bonuses = 0;
    for (int level = 1; level <= 45; level++) {
      // A live bullet and a score are planted before each level, to show that GetLev clears the
      // first and keeps the second.
      ThisGame.Bullets[3][BulKind] = 1;
      ThisGame.GameVar[GvScore] = 1234;
      ThisGame.GetLev();
      ASSERT_NO_FATAL_FAILURE(CheckLevel(level));
      EXPECT_EQ(ThisGame.Bullets[3][BulKind], 0) << "bullets cleared";
      EXPECT_EQ(ThisGame.GameVar[GvScore], 1234) << "the score carries over";
      for (int i = 0; i < MapRows * MapColumns; i++) {
        int code = static_cast<int>(ThisGame.Map[i][CellCode]);
        enemies += code >= CodeEnemyFirst && code <= CodeEnemyLast;
        hearts += code == CodeHeart;
        bonuses += code == CodeBonus;
      }
    }
    // Across the 45 levels of each difficulty, at least one enemy, one heart and one bonus must
    // appear.
    EXPECT_GT(enemies, 0);
    EXPECT_GT(hearts, 0);
    EXPECT_GT(bonuses, 0);
  }
}

// GetLev resets the player to column 0, row 10, with no fraction. It puts the camera 16 units left
// of the start and sets its y to 352 - 600 = -248, whatever the state before.
TEST_F(Level, ANewLevelStartsThePlayerAndCameraAtTheLeft) {
  ThisGame.GameVar[GvColumn] = 70;
  ThisGame.GameVar[GvFracX] = 0.3f;
  ThisGame.CamX = 900;
  ThisGame.GetLev();
  const float* v = ThisGame.GameVar;
  EXPECT_EQ(v[GvLevel], 2);
  EXPECT_EQ(v[GvIntro], IntroTicks);
  EXPECT_EQ(v[GvColumn], 0);
  EXPECT_EQ(v[GvRow], 10);
  EXPECT_EQ(v[GvFracX], 0);
  EXPECT_EQ(ThisGame.CamX, -16);
  EXPECT_EQ(ThisGame.CamTargetX, -16);
  EXPECT_EQ(v[GvCamLeft], -16);
  EXPECT_EQ(ThisGame.CamY, 352 - 600);
  // Scenery is stored ten floats per entry. The first float picks one of 0 to 8, and the second is
  // an x that may reach 256 past either side of the 800-unit view.
  for (int k = 0; k < SceneryCount; k++) {
    EXPECT_GE(v[GvScenery + 10 * k], 0);
    EXPECT_LE(v[GvScenery + 10 * k], 8);
    EXPECT_GE(v[GvScenery + 10 * k + 1], -256);
    EXPECT_LE(v[GvScenery + 10 * k + 1], 800 + 256);
  }
}

// Titles are chosen by difficulty and level. 10.7 is treated as level 10. Levels past the named
// ones and levels of zero or below get a generic title. Difficulty 4 always gives one title, and
// unknown difficulties get another.
TEST_F(Level, TitlesByDifficultyAndLevel) {
  struct Case {
    int difficulty;
    float level;
    const char* title;
  } cases[] = {
      {1, 1, "Fruit of the Forest"},
      {1, 5, "The Chiller That Hops"},
      {1, 10, "Smashing Fruit"},
      {1, 11, "Another day in the park"},
      {1, 0, "Another day in the park"},
      {1, -2, "Another day in the park"},
      {2, 1, "The Wobbet that Hops"},
      {2, 3, "Hopping Proclaimer Dolls"},
      {2, 9, "Just Deserts"},
      {2, 10.7f, "Angry Strawberry"},
      {2, 44, "An average day in the park"},
      {3, 1, "Wobbet Harder"},
      {3, 5, "Where's the Cheese"},
      {3, 9, "Fruit Cocktail"},
      {3, 10, "Lovely Pear"},
      {3, 12, "A difficult day in the park"},
      {4, 1, "Fruit Cocktail"},
      {4, 30, "Fruit Cocktail"},
      {0, 1, "The continuing adventure"},
      {7, 3, "The continuing adventure"},
  };
  for (const Case& c : cases) {
    ThisGame.Difficulty = c.difficulty;
    ThisGame.GameVar[GvLevel] = c.level;
    EXPECT_EQ(ThisGame.LevelName(), c.title) << c.difficulty << "," << c.level;
  }
}

} // namespace
