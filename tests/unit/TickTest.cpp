// One tick of play: bouncing, steering, bullets, pick-ups, squashing, the
// camera, the next level and the two ways a game ends.
#include <algorithm>
#include <cmath>

#include "Backend.h"
#include "PlayFixture.h"

namespace {

using Play = PlayFixture;

// Player position in cells: the whole row or column plus the fraction kept beside it.
float PlayerY() { return ThisGame.GameVar[GvRow] + ThisGame.GameVar[GvFracY]; }
float PlayerX() { return ThisGame.GameVar[GvColumn] + ThisGame.GameVar[GvFracX]; }

// Ticks between bounces and the rise above the ground row's top edge, over a few bounces.
struct Rhythm {
  int period;
  float rise;
};

// Runs 400 ticks with button one at the given level and notes a bounce whenever the vertical speed
// is set to -3 from zero or above. The peak is measured only from the second bounce on, so the
// first drop from the start height does not count.
Rhythm Bouncing(float button) {
  ASys.Keyv[VkButton1] = button;
  std::vector<int> bounces;
  float top = 100;
  for (int t = 0; t < 400; t++) {
    float before = ThisGame.GameVar[GvSpeedY];
    PlayFixture::Step();
    if (ThisGame.GameVar[GvSpeedY] == -3 && before >= 0) bounces.push_back(t);
    if (bounces.size() >= 2) top = std::min(top, PlayerY());
  }
  EXPECT_GE(bounces.size(), 5u);
  for (size_t i = 2; i < bounces.size(); i++)
    EXPECT_EQ(bounces[i] - bounces[i - 1], bounces[1] - bounces[0]) << "a steady rhythm";
  return {bounces[1] - bounces[0], (GroundRow - 0.5f) - top};
}

TEST_F(Play, BouncesRiseHigherWithButtonOneHeld) {
  FlatLevel(5);
  Rhythm loose = Bouncing(0);
  // From -3 tenths a tick: 0.15 a tick of gravity with the button up, 0.1 held.
  EXPECT_NEAR(loose.rise, 2.85f, 0.05f);
  // The speed falls 0.15 a tick from 3, so the peak comes after 20 ticks and the next bounce after
  // 40. The rise is (3 x 20 - 0.15 x 210) / 10 = 2.85 cells. With the button held, 0.1 a tick
  // gives 30 and 60 ticks and (90 - 46.5) / 10 = 4.35.
  EXPECT_NEAR(loose.period, 40, 1);
  FlatLevel(5);
  Rhythm held = Bouncing(1);
  EXPECT_NEAR(held.rise, 4.35f, 0.05f);
  EXPECT_NEAR(held.period, 60, 1);
  EXPECT_EQ(ThisGame.EndFlag, 0);
}

TEST_F(Play, AFallFromHighLandsOnAThinPlatformAtAnyTickFactor) {
  // The player drops from row -30 onto a one-row platform at row 6 at tick factors from 0.3 to
  // 7.68. TickFactor is never stored above 1.5, so no step carries the player through, and the
  // landings cost no health.
  for (float factor : {0.3f, 1.0f, 1.5f, 7.68f}) {
    SCOPED_TRACE(factor);
    FlatLevel(20, false);
    for (int c = 0; c < 60; c++) ThisGame.Put(c, 6, 1);
    ThisGame.GameVar[GvRow] = -30;
    ThisGame.GameVar[GvSpeedY] = 0;
    int bounces = 0;
    for (int t = 0; t < 600; t++) {
      float before = ThisGame.GameVar[GvSpeedY];
      Step(factor);
      bounces += ThisGame.GameVar[GvSpeedY] == -3 && before >= 0;
      ASSERT_LE(PlayerY(), 6.25f) << "passed through the platform at tick " << t;
      EXPECT_LE(ThisGame.TickFactor, 1.5f);
    }
    EXPECT_GE(bounces, 3);
    EXPECT_EQ(ThisGame.GameVar[GvHealth], 4);
  }
}

TEST_F(Play, SteeringUsesTheWholeTickButFallingIsCapped) {
  FlatLevel(5);
  ThisGame.GameVar[GvFracY] = -0.4f;
  ThisGame.GameVar[GvSpeedY] = 1;
  SetVirtual(VkRight, 1);
  Step(7.68f);
  // Steering moves 0.1 of a cell times the uncapped factor: 5 + 0.1 x 7.68 = 5.768. TickFactor
  // itself is stored capped at 1.5.
  EXPECT_NEAR(PlayerX(), 5.768f, 1e-4);
  EXPECT_EQ(ThisGame.TickFactor, 1.5f);
  // 1 + 0.1 x 1.5 + 0.05, moved by a tenth of that times 1.5.
  EXPECT_NEAR(ThisGame.GameVar[GvSpeedY], 1.2f, 1e-5);
  // Starting 0.4 above row 10, the fall of 0.12 x 1.5 = 0.18 cells uses the capped factor.
  EXPECT_NEAR(PlayerY(), 10 - 0.4f + 0.18f, 1e-4);
}

TEST_F(Play, SteeringWaitsForTheIntroAndStopsAtTheEdges) {
  FlatLevel(5);
  ThisGame.GameVar[GvIntro] = IntroTicks;
  SetVirtual(VkRight, 1);
  int firstMove = -1;
  for (int t = 0; t < 130 && firstMove < 0; t++) {
    Step();
    if (PlayerX() != 5) firstMove = t;
  }
  // IntroTicks is 240 here and the timer drops 2 a tick. After 105 ticks it reaches 30, so the
  // tick with t = 105 is the first to move, and the timer then reads 28.
  EXPECT_EQ(firstMove, 105) << "locked while the intro timer is above 30";
  EXPECT_EQ(ThisGame.GameVar[GvIntro], 240 - 2 * 106);

  SetVirtual(VkRight, 0);
  SetVirtual(VkLeft, 1);
  for (int t = 0; t < 300; t++) Step();
  // With left held for long enough, the player stops in column 0 with a fraction no lower than
  // -0.5.
  EXPECT_EQ(ThisGame.GameVar[GvColumn], 0);
  EXPECT_GE(ThisGame.GameVar[GvFracX], -0.5f);
}

// The camera follows the player while they walk right, but its X never decreases. After turning
// round, the player reaches the left of the view and is held between 12.7 and 20 units from it.
TEST_F(Play, TheCameraNeverScrollsBack) {
  FlatLevel(5);
  SetVirtual(VkRight, 1);
  float cam = ThisGame.CamX, lowestScreenX = 1000;
  for (int t = 0; t < 900; t++) {
    if (t == 400) {
      SetVirtual(VkRight, 0);
      SetVirtual(VkLeft, 1);
    }
    Step();
    ASSERT_GE(ThisGame.CamX, cam) << t;
    cam = ThisGame.CamX;
    if (t > 400) lowestScreenX = std::min(lowestScreenX, ThisGame.GameVar[GvScreenX]);
  }
  EXPECT_GT(cam, 500);
  EXPECT_LT(lowestScreenX, 20) << "the player walked back to the left edge of the view";
  EXPECT_GT(lowestScreenX, 16 - 3.3f) << "and stopped there";
}

TEST_F(Play, ScrollEasesAnEighthAndSnapsTheLastFraction) {
  ThisGame.CamX = 0;
  ThisGame.CamTargetX = 80;
  ThisGame.CamY = 10;
  ThisGame.CamTargetY = 10.5f;
  // Scroll(8) moves an eighth of the remaining gap, 80 / 8 = 10, and CamDX records that move
  // negated. The Y gap of 0.5 would give 0.0625; CamY snaps to the target instead, while CamDY
  // keeps -0.0625.
  ThisGame.Scroll(8);
  EXPECT_FLOAT_EQ(ThisGame.CamX, 10);
  EXPECT_FLOAT_EQ(ThisGame.CamDX, -10);
  EXPECT_FLOAT_EQ(ThisGame.CamPrevX, 0);
  EXPECT_FLOAT_EQ(ThisGame.CamY, 10.5f) << "snapped";
  EXPECT_FLOAT_EQ(ThisGame.CamDY, -0.0625f) << "the snap is not counted";
}

// A bullet kept on the player's last screen position each tick, armed or not.
void BulletOnPlayer(bool armed) {
  float* b = ThisGame.Bullets[0];
  // Expects Shoot to use record 0 while it is free. The position is then moved onto the player
  // every tick, so the bullet stays on them.
  if (b[BulKind] == 0) ThisGame.Shoot(0, 0, 0, 0);
  b[BulX] = ThisGame.GameVar[GvScreenX] + ThisGame.CamX;
  b[BulY] = ThisGame.GameVar[GvScreenY] + ThisGame.CamY;
  // Zeroing BulArm lets the bullet hit at once.
  if (armed) b[BulArm] = 0;
}

TEST_F(Play, ABulletIsHarmlessForTenTicks) {
  FlatLevel(5);
  Step();
  for (int t = 1; t <= 10; t++) {
    BulletOnPlayer(false);
    Step();
    // The bullet hurts only on the tenth tick after it was shot. The hit uses it up and starts the
    // hurt timer, which reads HurtTicks - 1 afterwards.
    EXPECT_EQ(ThisGame.GameVar[GvHealth], t < 10 ? 4 : 3) << t;
  }
  EXPECT_EQ(ThisGame.Bullets[0][BulKind], 0) << "spent on the hit";
  EXPECT_EQ(ThisGame.GameVar[GvHurt], HurtTicks - 1);
}

// With an always-armed bullet kept on the player, hits land exactly 90 ticks apart, and five of
// them take health from 4 to -1. An EndTimer of 50 set afterwards is left alone, and the bullet
// stays live once the player is dead.
TEST_F(Play, FiveHitsNinetyTicksApartEndTheGameOnce) {
  FlatLevel(5);
  Step();
  std::vector<int> hits;
  int sparks = 0;
  for (int t = 0; t < 500; t++) {
    BulletOnPlayer(true);
    float health = ThisGame.GameVar[GvHealth];
    Step();
    if (ThisGame.GameVar[GvHealth] < health) {
      hits.push_back(t);
      sparks = LiveParticles(2);
      if (hits.size() == 4) {
        EXPECT_EQ(sparks, 16) << "a hit throws 16 sparks";
      }
    }
    if (t == 450) ThisGame.EndTimer = 50;
  }
  ASSERT_EQ(hits.size(), 5u);
  for (size_t i = 1; i < hits.size(); i++) EXPECT_EQ(hits[i] - hits[i - 1], 90);
  EXPECT_EQ(sparks, 16 + 24) << "the fifth adds the death burst";
  EXPECT_EQ(ThisGame.GameVar[GvHealth], -1);
  EXPECT_EQ(ThisGame.EndFlag, EndGameOver);
  EXPECT_EQ(ThisGame.EndTimer, 50) << "no second ending";
  EXPECT_NE(ThisGame.Bullets[0][BulKind], 0) << "a dead player is not hit";
}

// Each pick-up scores 100, and a heart raises health by one up to 4 while a bonus leaves it alone.
// It throws 16 particles, the first a number at the cell: x 5 x 32 = 160, y 32 per row, hue 60.
TEST_F(Play, PickUpsGivePointsAndHeartsHealth) {
  struct Case {
    int code;
    float health, after;
  } cases[] = {{CodeHeart, 4, 4}, {CodeHeart, 2, 3}, {CodeBonus, 2, 2}, {CodeHeart, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.health);
    FlatLevel(5);
    Step();
    // Particles are cleared after the first tick so only the pick-up's own are counted.
    memset(ThisGame.Particles, 0, sizeof ThisGame.Particles);
    ThisGame.GameVar[GvScore] = 0;
    ThisGame.GameVar[GvHealth] = c.health;
    int row = static_cast<int>(ThisGame.GameVar[GvRow]);
    ThisGame.Put(5, row, c.code);
    Step();
    EXPECT_EQ(ThisGame.isAt(5, row), 0);
    EXPECT_EQ(ThisGame.GameVar[GvScore], 100);
    EXPECT_EQ(ThisGame.GameVar[GvHealth], c.after);
    EXPECT_EQ(LiveParticles(4), 16);
    const float* number = ThisGame.Particles[0];
    EXPECT_EQ(number[PartKind], ParticleKindNumber);
    EXPECT_EQ(number[PartX], 160);
    EXPECT_EQ(number[PartY], 32 * row);
    EXPECT_EQ(number[PartHue], 60);
  }
}

TEST_F(Play, APickUpOutsideTheViewCannotBeTaken) {
  FlatLevel(40);
  Step();
  ThisGame.Put(5, 9, CodeBonus);
  // As if the player stood on it, far off to the left of the view.
  ThisGame.GameVar[GvScreenX] = 5 * 32 - ThisGame.CamX;
  ThisGame.GameVar[GvScreenY] = 9 * 32 - ThisGame.CamY;
  // The player stands on the bonus in screen terms, yet the bonus stays, because its cell is
  // outside the view.
  Step();
  EXPECT_EQ(ThisGame.isAt(5, 9), CodeBonus);
}

// The player falls from row 4 above column 8 with the given fraction. A bounce happens only when
// the fraction is 0 or more than a quarter of a cell either way. A squash removes the enemy and
// scores 50.
TEST_F(Play, LandingOnAnEnemysBlockSquashesIt) {
  struct Case {
    float fracX;
    int block, enemy;
    bool squashed;
  } cases[] = {
      {0, 8, 8, true},     // straight down onto it
      {0.3f, 9, 9, false}, // bounced off the neighbour's block, the enemy beside
      {0.3f, 9, 8, true},  // an enemy in the player's own column above the bounce
      {-0.3f, 7, 8, true}, // bounced off the left neighbour
      {0.2f, 9, 9, false}, // a fifth of a cell over is not landing: a fall
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fracX << " " << c.block << " " << c.enemy);
    FlatLevel(8, false);
    ThisGame.GameVar[GvFracX] = c.fracX;
    ThisGame.GameVar[GvRow] = 4;
    ThisGame.GameVar[GvScore] = 0;
    ThisGame.Put(c.block, GroundRow, 1);
    ThisGame.Put(c.enemy, GroundRow - 1, CodeEnemyFirst + 1);
    bool bounced = false;
    for (int t = 0; t < 60 && !bounced && ThisGame.EndFlag == 0; t++) {
      Step();
      bounced = ThisGame.GameVar[GvSpeedY] == -3;
    }
    EXPECT_EQ(bounced, c.fracX > 0.25f || c.fracX < -0.25f || c.fracX == 0);
    EXPECT_EQ(ThisGame.isAt(c.enemy, GroundRow - 1), c.squashed ? 0 : CodeEnemyFirst + 1);
    EXPECT_EQ(ThisGame.GameVar[GvScore], c.squashed ? 50 : 0);
    // A fall may end the game inside the loop, so the flag is cleared before the next case.
    ThisGame.EndFlag = 0;
  }
}

// With no ground under the player, they fall past row 14, health goes to -1, the game ends and 64
// particles are thrown. Later ticks change neither EndTimer, the row nor the particle count.
TEST_F(Play, AFallEndsTheGameOnce) {
  FlatLevel(5, false);
  int ticks = 0;
  while (ThisGame.EndFlag == 0 && ticks < 200) {
    Step();
    ticks++;
  }
  EXPECT_EQ(ThisGame.EndFlag, EndGameOver);
  EXPECT_EQ(ThisGame.GameVar[GvHealth], -1);
  EXPECT_GT(ThisGame.GameVar[GvRow], 14);
  int thrown = LiveParticles(1) + LiveParticles(2);
  EXPECT_EQ(thrown, 64);
  ThisGame.EndTimer = 30;
  float row = ThisGame.GameVar[GvRow];
  for (int t = 0; t < 20; t++) Step();
  EXPECT_EQ(ThisGame.EndTimer, 30);
  EXPECT_EQ(ThisGame.GameVar[GvRow], row) << "a lost player no longer falls";
  EXPECT_EQ(LiveParticles(1) + LiveParticles(2), thrown);
}

// A screen X of 801, past the 800-unit view, moves play to level 2. The score gains a 1000 bonus
// on top of 500, health is kept and the hurt timer ticks from 40 to 39. The player returns to
// column 0, and the intro names the new level.
TEST_F(Play, LeavingAtTheRightBuildsTheNextLevelWithABonus) {
  FlatLevel(70);
  ThisGame.GameVar[GvScore] = 500;
  ThisGame.GameVar[GvHealth] = 2;
  ThisGame.GameVar[GvHurt] = 40;
  ThisGame.GameVar[GvScreenX] = 801;
  Step();
  const float* v = ThisGame.GameVar;
  EXPECT_EQ(v[GvLevel], 2);
  EXPECT_EQ(v[GvLength], 105);
  EXPECT_EQ(v[GvScore], 1500);
  EXPECT_EQ(v[GvHealth], 2);
  EXPECT_EQ(v[GvHurt], 39);
  EXPECT_EQ(v[GvColumn], 0);
  EXPECT_TRUE(Drew("Level 2"));
  EXPECT_TRUE(Drew("The Ripe Banana"));
}

TEST_F(Play, TheCameraStopsAtTheLevelsEndAndThePlayerWalksOut) {
  FlatLevel(5);
  SetVirtual(VkRight, 1);
  int t = 0;
  while (ThisGame.GameVar[GvLevel] == 1 && t < 2000) {
    Step();
    t++;
    // The camera target never passes 78.5 x 32 - 800 = 1712, so the view stops at the level's end
    // and the player walks out of it.
    ASSERT_LE(ThisGame.CamTargetX, (80 - 1.5f) * 32 - 800);
  }
  EXPECT_EQ(ThisGame.GameVar[GvLevel], 2);
  EXPECT_EQ(ThisGame.GameVar[GvScore], 1000)
      << "the bonus only: nothing of the new level is taken where the old one was left";
}

// Each on-screen tick adds 2 + d to 4 + d to an enemy's fire counter, where d is the difficulty,
// or 2 outside 1 to 3. Passing 360 fires a bullet and wraps the counter. The bullet's speed is
// -1.28 x (6 - d), giving -6.4, -5.12 or -3.84.
TEST_F(Play, EnemiesFireFasterBulletsOnEasierGames) {
  struct Case {
    int difficulty;
    float speed;
  } cases[] = {{1, -6.4f}, {2, -5.12f}, {3, -3.84f}, {4, -5.12f}, {0, -5.12f}, {9, -5.12f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    FlatLevel(5);
    ThisGame.Difficulty = c.difficulty;
    int d = c.difficulty >= 1 && c.difficulty <= 3 ? c.difficulty : 2;
    ThisGame.Put(20, 10, CodeEnemyFirst);
    ThisGame.Put(200, 10, CodeEnemyFirst); // far off screen
    float* near = ThisGame.Map[10 * MapColumns + 20];
    float* far = ThisGame.Map[10 * MapColumns + 200];
    near[CellFire] = 100;
    far[CellFire] = 359;
    float farBob = far[CellBob];
    Step();
    EXPECT_GE(near[CellFire], 102 + d);
    EXPECT_LE(near[CellFire], 104 + d);
    EXPECT_EQ(far[CellFire], 359) << "an enemy off screen stands still";
    EXPECT_EQ(far[CellBob], farBob);
    near[CellFire] = 359.5f;
    memset(ThisGame.Bullets, 0, sizeof ThisGame.Bullets);
    Step();
    EXPECT_LT(near[CellFire], 360);
    const float* b = ThisGame.Bullets[0];
    EXPECT_EQ(b[BulKind], BulletKindEnemy);
    EXPECT_NEAR(b[BulVX], c.speed, 1e-5);
    // The new bullet appears at the enemy's cell, 640 by 320, and moves by its speed only on the
    // next tick.
    EXPECT_EQ(b[BulX], 20 * 32) << "fired after the bullets moved";
    EXPECT_EQ(b[BulY], 320);
    Step();
    EXPECT_NEAR(b[BulX], 20 * 32 + c.speed, 1e-3);
  }
}

// Shoot takes the single free record, 17, and arms it with BulletArmTicks; with every record taken
// it does nothing. Gimme still adds its points (100 + 7) when every particle is busy, and the
// record past ParticlesUsed is left untouched.
TEST_F(Play, FullPoolsDropBulletsAndNumbersButKeepThePoints) {
  for (int i = 0; i < BulletRecords; i++) ThisGame.Bullets[i][BulKind] = 1;
  ThisGame.Bullets[17][BulKind] = 0;
  ThisGame.Shoot(5, 6, -1, 0);
  EXPECT_EQ(ThisGame.Bullets[17][BulArm], BulletArmTicks);
  ThisGame.Shoot(5, 6, -1, 0); // no room: nothing else changes
  for (int i = 0; i < BulletRecords; i++) EXPECT_EQ(ThisGame.Bullets[i][BulKind], 1);

  for (int i = 0; i < ParticlesUsed; i++) ThisGame.Particles[i][PartKind] = 1;
  ThisGame.GameVar[GvScore] = 0;
  ThisGame.Gimme(100, 1, 2, 200);
  ThisGame.Gimme(7);
  EXPECT_EQ(ThisGame.GameVar[GvScore], 107);
  EXPECT_EQ(ThisGame.Particles[ParticlesUsed][PartKind], 0);
}

// During the intro, the level number, the level name and the eight-digit score are drawn. Once the
// intro is over and ImgLevel has 20 frames, five hearts are drawn at screen y 48. With health 2,
// the first three share one alpha and the last two another.
TEST_F(Play, TheIntroVeilsTheLevelAndTheHeartsShowHealth) {
  ThisGame.GameVar[GvHealth] = 2;
  Step();
  EXPECT_TRUE(Drew("Level 1"));
  EXPECT_TRUE(Drew("Fruit of the Forest"));
  EXPECT_TRUE(Drew("00000000"));
  ASys.iFrames[ImgLevel] = 20;
  ThisGame.GameVar[GvIntro] = 0;
  Step();
  EXPECT_FALSE(Drew("Level 1"));
  std::vector<double> alphas;
  for (int i = 0; i < ASys.DrawCount; i++) {
    const double* r = Record(i);
    if (r[RecKind] == CmdImage && r[RecImage] == ImgLevel && r[RecFrame] == FrameHeart &&
        r[RecY] + rh2 == 48)
      alphas.push_back(r[RecColour1]);
  }
  ASSERT_EQ(alphas.size(), 5u);
  EXPECT_NE(alphas[2], alphas[3]) << "health 2 shows three full hearts";
  EXPECT_EQ(alphas[0], alphas[2]);
  EXPECT_EQ(alphas[3], alphas[4]);
}

// With LoadTo 0, one Update in ModeStartGame starts level 1 at full health and switches to
// ModeInGame. Setting Now to 16 then runs one tick, which lowers the intro timer by 2 and places
// the player on screen.
TEST_F(Play, AStartedGameRunsThroughTheUpdate) {
  ThisGame.LoadTo = 0;
  ThisGame.GameMode = ModeStartGame;
  ThisGame.Update();
  EXPECT_EQ(ThisGame.GameMode, ModeInGame);
  EXPECT_EQ(ThisGame.GameVar[GvLevel], 1);
  EXPECT_EQ(ThisGame.GameVar[GvHealth], 4);
  Now = 16;
  ThisGame.Update();
  EXPECT_EQ(ThisGame.GameVar[GvIntro], IntroTicks - 2);
  EXPECT_GT(ThisGame.GameVar[GvScreenY], 0) << "the player was placed on screen";
}

} // namespace
