/*
 * Checks that the game's window title reads back as it was set, cut to TitleChars - 1 characters
 * when longer, and that a zero or negative window size is refused with a log line and no new
 * window.
 */
#include <gtest/gtest.h>

#include <string>

#include "MyGame.h"

TEST(WindowForwardsTest, TitleRoundTripsAndLongTitlesAreCut) {
  std::string saved = ThisGame.GetTitle();
  ThisGame.SetTitle("Brimble Deluxe");
  EXPECT_EQ(ThisGame.GetTitle(), "Brimble Deluxe");
  ThisGame.SetTitle(std::string(5000, 'x'));
  EXPECT_EQ(ThisGame.GetTitle(), std::string(TitleChars - 1, 'x'));
  // The saved title is put back so that later tests see the title the process started with.
  ThisGame.SetTitle(saved);
}

TEST(WindowForwardsTest, AWindowOfNoSizeIsRefusedAndTheOldOneKept) {
  for (auto size : {std::make_pair(0, 600), std::make_pair(800, -1)}) {
    ::testing::internal::CaptureStdout();
    ThisGame.SetWindow(size.first, size.second);
    std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("> Window size refused"), std::string::npos) << log;
    EXPECT_EQ(log.find("Opened Window"), std::string::npos) << log;
  }
}
