// A whole Easy first level played through the real update, with the keyboard's
// default bindings: Right held (let go briefly now and then) and Z for high bounces.
#include "GameFixture.h"

namespace {

using PlayThrough = GameFixture;

TEST_F(PlayThrough, TheFirstEasyLevelLeadsToTheSecondWithTheBonus) {
  ThisGame.KeyDefaults();
  ThisGame.LoadTo = 0;
  ThisGame.Setting[SetBoard] = DiffEasy;
  ThisGame.Difficulty = DiffEasy;
  ThisGame.GameMode = ModeStartGame;
  int updates = 0;
  float scoreBefore = 0;
  while (ThisGame.GameVar[GvLevel] < 2 && ThisGame.EndFlag == 0 && updates < 3000) {
    ReleaseAll();
    Hold({90});                           // Z: Button 1
    if (updates % 115 < 110) Hold({262}); // Right
    scoreBefore = ThisGame.GameVar[GvScore];
    Now += 16;
    ThisGame.Update();
    updates++;
  }
  ASSERT_EQ(ThisGame.EndFlag, 0) << "the character fell or was shot after " << updates;
  ASSERT_EQ(ThisGame.GameVar[GvLevel], 2) << "still on level 1 after " << updates;
  EXPECT_EQ(ThisGame.GameVar[GvScore], scoreBefore + 1000);
  EXPECT_GE(ThisGame.GameVar[GvHealth], 0);
  EXPECT_EQ(ThisGame.GameVar[GvLength], 105) << "level 2 on Easy is 25 columns longer";
  EXPECT_EQ(ThisGame.LevelName(), "The Ripe Banana");
}

} // namespace
