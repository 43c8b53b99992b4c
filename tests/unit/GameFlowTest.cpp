// The update: tick factor, loading, dispatch, the end banner and the pause triggers.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "GameFixture.h"

namespace {

using GameFlow = GameFixture;

// Each expected factor is the gap, clamped to 5 to 128 ms, times 0.06. So 17 ms gives 1.02, 3 ms
// counts as 5 and gives 0.3, and 1000 or 5000 ms count as 128 and give 7.68.
TEST_F(GameFlow, TickFactorFollowsTheGapClampedTo5And128Ms) {
  ThisGame.LoadTo = 0;
  ThisGame.GameMode = -5; // no screen
  struct Step {
    int gap;
    float factor;
  } steps[] = {{1000, 7.68f}, {3, 0.3f}, {16, 0.96f}, {17, 1.02f}, {128, 7.68f}, {5000, 7.68f}};
  for (const Step& s : steps) {
    Now += s.gap;
    ThisGame.Update();
    EXPECT_NEAR(ThisGame.TickFactor, s.factor, 1e-5) << s.gap << " ms";
  }
}

// A heartbeat is one pass of the loop on the game object: the settings reach the
// framework and a due update runs, a render not yet due does not.
TEST_F(GameFlow, HeartbeatRunsOnePassOfTheLoop) {
  ThisGame.LoadTo = 0;
  ThisGame.GameMode = -5; // no screen
  ThisGame.PauseOn = 1;
  ThisGame.Setting[SetSfxVolume] = 3;
  ThisGame.Setting[SetMusicVolume] = 8;
  InputNow.focused = 1;
  Now = 500;
  // The update is due at the current time and the render one millisecond later, so a single pass
  // must run only the first.
  ThisGame.NextUpdate = 500;
  ThisGame.NextRender = 501;
  Heartbeat();
  // Each volume is its setting over ten: 3 gives 0.3 and 8 gives 0.8.
  EXPECT_FLOAT_EQ(ThisGame.SFXVol, 0.3f);
  EXPECT_FLOAT_EQ(ThisGame.MusicVol, 0.8f);
  // The update is rescheduled 16 ms after its due time, so 500 becomes 516.
  EXPECT_EQ(ThisGame.NextUpdate, 516) << "the update ran and was scheduled again";
  EXPECT_EQ(ThisGame.CurrentTime, 500);
  EXPECT_EQ(ThisGame.NextRender, 501) << "the render was not due";
}

// A home whose data directory is empty: every load fails and is skipped.
class EmptyHome : public GameFixture {
protected:
  std::string dir;
  void SetUp() override {
    GameFixture::SetUp();
    char tmpl[] = "/tmp/brimble-loader-XXXXXX";
    // mkdtemp fills the XXXXXX part of tmpl in place and creates the directory, so each run gets
    // its own empty home.
    dir = mkdtemp(tmpl);
    ThisGame.home = dir;
  }
  void TearDown() override {
    // Removes the directory and anything a load made in it before the base fixture restores the
    // clock.
    std::string cmd = "rm -rf " + dir;
    EXPECT_EQ(system(cmd.c_str()), 0);
    GameFixture::TearDown();
  }
};

TEST_F(EmptyHome, LoaderRunsAll81StepsWithNoFilesAndEndsAfterTheFirstEmptyStepPast60) {
  ThisGame.LoadTo = 1;
  // Each Loader call performs one step and advances LoadTo by one. With no files every step fails
  // quietly, so the count goes 2, 3 and on up to 81.
  for (int call = 1; call <= 80; call++) {
    ThisGame.Loader();
    ASSERT_EQ(ThisGame.LoadTo, call + 1) << "never 0 early";
    // Starts a new update list between calls, as each call would have had within its own update.
    ThisGame.NewUpdateList();
  }
  // The 81st call finishes the pass and drops LoadTo to 0.
  ThisGame.Loader();
  EXPECT_EQ(ThisGame.LoadTo, 0);
  EXPECT_EQ(ThisGame.StarCount, 50) << "step 80 resets the stars for the title";
}

TEST_F(EmptyHome, AReloadMidGameRunsAFullPassAndLeavesTheGameAlone) {
  ThisGame.LoadTo = 0;
  ThisGame.GameMode = ModeInGame;
  ThisGame.PauseOn = 1; // keeps the tick still so only loading could change the game
  ThisGame.GameVar[GvScore] = 1234;
  ThisGame.GameVar[GvLevel] = 3;
  ThisGame.StarCount = 100;
  ThisGame.LoadTo = 1;
  int updates = 0;
  // The cap of 200 stops the loop if loading never ends. Each 16 ms update drives one loading
  // step, so 81 updates take LoadTo from 1 to 0.
  while (ThisGame.LoadTo != 0 && updates < 200) {
    Now += 16;
    ThisGame.Update();
    updates++;
  }
  EXPECT_EQ(updates, 81);
  EXPECT_EQ(ThisGame.GameMode, ModeInGame);
  EXPECT_EQ(ThisGame.GameVar[GvScore], 1234);
  EXPECT_EQ(ThisGame.GameVar[GvLevel], 3);
  // Only the stars change: the loading pass resets them to the title's 50.
  EXPECT_EQ(ThisGame.StarCount, 50);
}

TEST_F(GameFlow, AnUpdateDuringLoadingDrawsOnlyTheLoadingScreen) {
  ThisGame.GameMode = ModeTitle;
  // A nonzero LoadTo puts the update into loading, where the banner and the particles are not run.
  ThisGame.LoadTo = 70;
  ThisGame.Particles[0][PartKind] = 1;
  ThisGame.Particles[0][PartAlpha] = 1;
  ThisGame.EndFlag = EndGameOver;
  ThisGame.Update();
  // An unchanged alpha of 1 shows the particle pass was skipped.
  EXPECT_EQ(ThisGame.Particles[0][PartAlpha], 1) << "no particle pass";
  EXPECT_EQ(ThisGame.EndTimer, 0) << "no banner";
}

TEST_F(GameFlow, TheFirstEndingWinsAndTheTitleReturnsOnUpdate121) {
  ThisGame.GameMode = ModeInGame;
  // The second call comes when an ending is already set, and it must not replace it.
  ThisGame.EndGame(EndGameOver);
  ThisGame.EndGame(EndQuit);
  EXPECT_EQ(ThisGame.EndKind, EndGameOver);
  ThisGame.TickFactor = 1;
  // With TickFactor 1 each DrawEndBanner call stands for one update. The mode holds for 120 calls
  // and turns to ModeBackToTitle on the 121st.
  for (int u = 1; u <= 121; u++) {
    ThisGame.DrawEndBanner();
    ASSERT_EQ(ThisGame.GameMode, u < 121 ? ModeInGame : ModeBackToTitle) << "update " << u;
    for (int i = 0; i < LatchSlots; i++) {
      // On every call the latch at LockStep reads 50 and every other key and touch latch reads 1,
      // so input stays locked while the banner shows.
      ASSERT_EQ(ThisGame.KeyLock[i], i == LockStep ? 50 : 1) << "latch " << i;
      ASSERT_EQ(ThisGame.TouchLock[i], 1);
    }
  }
}

TEST_F(GameFlow, TheNamePromptOpensOnceWhenTheBannerHasGone) {
  struct Case {
    int prompt, done, name;
    int screen;
  } cases[] = {
      {1, 0, 0, ScreenName}, {1, 1, 0, ScreenNone}, {0, 0, 0, ScreenNone}, {1, 0, 1, ScreenNone}};
  // A wanted prompt not yet done opens the name screen. A prompt already done, no prompt, or a
  // name whose first letter is set each leave no screen.
  for (const Case& c : cases) {
    ThisGame.NamePrompt = c.prompt;
    ThisGame.NamePromptDone = c.done;
    ThisGame.Setting[SetNameFirst] = c.name ? 12 : 0; // "A"
    ThisGame.SubScreen = ScreenNone;
    ThisGame.EndFlag = 0;
    // EndFlag 0 with a running timer is the banner on its way out. At TickFactor 1, 121 takes 39
    // calls to reach zero.
    ThisGame.EndTimer = 121;
    ThisGame.TickFactor = 1;
    int updates = 0;
    while (ThisGame.EndTimer > 0 && updates < 100) {
      ThisGame.DrawEndBanner();
      updates++;
    }
    EXPECT_EQ(updates, 39) << "shrinks three times as fast";
    EXPECT_EQ(ThisGame.SubScreen, c.screen) << c.prompt << c.done << c.name;
    // Afterwards the prompt counts as done whenever any of the three was set, so it opens at most
    // once.
    EXPECT_EQ(ThisGame.NamePromptDone, c.done || c.prompt || c.name);
  }
}

TEST_F(GameFlow, PauseLatchNeedsEnterAndStartReleased) {
  ThisGame.KeyDefaults();
  struct Step {
    bool escape;
    bool paused;
  } steps[] = {{true, true}, {true, false}, {false, false}, {true, true}};
  // Fresh Escape pauses; Escape held through a resume does not pause again.
  for (const Step& s : steps) {
    // The pause is cleared at each step, so the result shows only this step's effect. The input
    // latch carries over from the steps before.
    ThisGame.PauseOn = 0;
    ReleaseAll();
    // The key is held only in steps where s.escape is set. Otherwise the snapshot has no key down,
    // which frees the latch for the next press.
    if (s.escape) Hold({256});
    // PollInput reads InputNow through the fixture's do-nothing source, then Ingame acts on what
    // it read.
    ThisGame.PollInput(0);
    ThisGame.Ingame();
    EXPECT_EQ(ThisGame.PauseOn, s.paused ? 1 : 0);
    if (s.paused) {
      // A new pause sets PauseSel to 1.
      EXPECT_EQ(ThisGame.PauseSel, 1);
    }
  }
}

TEST_F(GameFlow, ReturningToTheTitleClearsAPauseRaisedUnderTheBanner) {
  ThisGame.GameMode = ModeBackToTitle;
  ThisGame.PauseOn = 1;
  ThisGame.EndFlag = EndGameOver;
  ThisGame.MenuPhase = 1;
  // One LoopTarget call carries ModeBackToTitle all the way to the title.
  ThisGame.LoopTarget();
  EXPECT_EQ(ThisGame.PauseOn, 0);
  EXPECT_EQ(ThisGame.GameMode, ModeTitle);
  EXPECT_EQ(ThisGame.EndFlag, 0);
  EXPECT_EQ(ThisGame.MenuPhase, 1) << "the list comes back";
  EXPECT_EQ(ThisGame.StarCount, 50);
}

TEST_F(GameFlow, ChoosingADifficultyStartsAGameInTheSameUpdateChain) {
  ThisGame.GameMode = ModeStartGame;
  ThisGame.Difficulty = DiffEasy;
  ThisGame.Setting[SetGamesStarted] = 4;
  ThisGame.PauseOn = 1;
  // One call takes ModeStartGame straight to ModeInGame. The games-started count goes from 4 to 5,
  // Easy sets health 4, the pause clears and the stars become 100.
  ThisGame.LoopTarget();
  EXPECT_EQ(ThisGame.GameMode, ModeInGame);
  EXPECT_EQ(ThisGame.Setting[SetGamesStarted], 5);
  EXPECT_EQ(ThisGame.GameVar[GvHealth], 4);
  EXPECT_EQ(ThisGame.PauseOn, 0);
  EXPECT_EQ(ThisGame.StarCount, 100);
}

} // namespace
