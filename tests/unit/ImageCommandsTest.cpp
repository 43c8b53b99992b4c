/*
 * Checks that DrawImg, DrawBlur and QuadImg each append one record to ASys.DrawList. Positions are
 * moved by the fixture's corner (-400, -300), sizes come from the drawing state, and the colours
 * and rotation are stamped from ASys.DrawSet. Slot 3 is given four frames, while every other slot
 * stays empty, which the refusal tests rely on. Logged captures stdout around a call and counts
 * the records it added, and ExpectStamped checks the stamped fields of one record.
 */
#include <string>

#include "Backend.h"
#include "ImageDrawFixture.h"

class ImageCommandsTest : public ImageDrawFixture {
protected:
  static constexpr int Slot = 3;
  void SetUp() override {
    ImageDrawFixture::SetUp();
    // The base fixture empties every slot, so this frame count is what makes slot 3 drawable.
    ASys.iFrames[Slot] = 4;
    // ExpectStamped looks for this rotation in each record.
    ASys.DrawSet[DsRot] = 30;
  }
  // The numbered log's output of f(), with the count of commands it appended.
  template <class F> std::string Logged(F f, int* appended) {
    // The change in DrawCount is the number of records f appended, 0 when the call was refused.
    int before = ASys.DrawCount;
    ::testing::internal::CaptureStdout();
    f();
    std::string out = ::testing::internal::GetCapturedStdout();
    *appended = ASys.DrawCount - before;
    return out;
  }
  void ExpectStamped(const double* rec) {
    // The fixture set colours 1 to 8 to 200 through 207.
    for (int i = 0; i < 8; i++) EXPECT_EQ(rec[RecColour1 + i], 200 + i);
    EXPECT_EQ(rec[RecRot], 30);
  }
};

TEST_F(ImageCommandsTest, DrawImgWritesAFrameCommand) {
  ThisGame.DrawImg(Slot, 120, 80, 5);
  ASSERT_EQ(ASys.DrawCount, 1);
  const double* rec = Rec(0);
  EXPECT_EQ(rec[RecKind], CmdImage);
  // Positions are stored minus the corner: 120 - 400 = -280 and 80 - 300 = -220.
  EXPECT_EQ(rec[RecX], 120 - 400);
  EXPECT_EQ(rec[RecY], 80 - 300);
  // At view 800 and size 1 the width is 1 / 0.0025 = 400, and the height is the same with its sign
  // flipped.
  EXPECT_EQ(rec[RecW], 400);
  EXPECT_EQ(rec[RecH], -400);
  // DrawImg writes the asked frame into both frame fields. Called without a frame, both hold 0.
  EXPECT_EQ(rec[RecFrameAsked], 5);
  EXPECT_EQ(rec[RecImage], Slot);
  EXPECT_EQ(rec[RecFrame], 5);
  ExpectStamped(rec);
  ThisGame.DrawImg(Slot, 0, 0);
  EXPECT_EQ(Rec(1)[RecFrameAsked], 0);
  EXPECT_EQ(Rec(1)[RecFrame], 0);
}

TEST_F(ImageCommandsTest, ImageSizeIsFourHundredTimesTheSizeInEitherView) {
  struct Case {
    float view, size;
  } cases[] = {{800, 1}, {800, 0.5f}, {512, 1}, {512, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    ThisGame.NewUpdateList();
    // At view 512 and size 2 the setter stores 2 / (2 / 512) = 512, yet the record must still read
    // 400 × 2 = 800, which is 512 times VirtualScale 800 / 512.
    SetView(c.view);
    SetSize(c.size);
    ThisGame.DrawImg(Slot, 0, 0);
    ThisGame.DrawBlur(Slot, 0, 0);
    for (int i = 0; i < 2; i++) {
      EXPECT_FLOAT_EQ(Rec(i)[RecW], 400 * c.size);
      EXPECT_FLOAT_EQ(Rec(i)[RecH], -400 * c.size);
    }
  }
}

TEST_F(ImageCommandsTest, BlurAndQuadLeaveTheDrawImgFrameFieldAlone) {
  // Blur and quad records keep the fixture's filler 99 in RecFrameAsked, the field only DrawImg
  // writes.
  ThisGame.DrawBlur(Slot, 10, 20, 3);
  ThisGame.DrawBlur(Slot, 10, 20);
  ThisGame.QuadImg(Slot, 1, 2, 3, 4, 5, 6, 7, 8, 2);
  ASSERT_EQ(ASys.DrawCount, 3);
  EXPECT_EQ(Rec(0)[RecKind], CmdBlurImage);
  EXPECT_EQ(Rec(0)[RecX], 10 - 400);
  EXPECT_EQ(Rec(0)[RecY], 20 - 300);
  EXPECT_EQ(Rec(0)[RecImage], Slot);
  EXPECT_EQ(Rec(0)[RecFrame], 3);
  EXPECT_EQ(Rec(1)[RecFrame], 0);
  const double* quad = Rec(2);
  EXPECT_EQ(quad[RecKind], CmdQuadImage);
  for (int i = 0; i < 8; i += 2) {
    // Each quad corner is shifted like a single position: (1, 2) becomes (-399, -298).
    EXPECT_EQ(quad[RecCorners + i], i + 1 - 400);
    EXPECT_EQ(quad[RecCorners + i + 1], i + 2 - 300);
  }
  EXPECT_EQ(quad[RecImage], Slot);
  EXPECT_EQ(quad[RecFrame], 2);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(Rec(i)[RecFrameAsked], 99);
    ExpectStamped(Rec(i));
  }
}

TEST_F(ImageCommandsTest, MissingOrOutOfRangeSlotsAppendNothing) {
  // Slot 4 is in range but empty, and the others fall outside the slots. DrawImg refuses silently,
  // while DrawBlur and QuadImg log the missing slot.
  for (int img : {4, -1, 105, 100000}) {
    SCOPED_TRACE(img);
    std::string missing = "> Missing Image " + std::to_string(img) + "\n";
    int appended = -1;
    EXPECT_EQ(Logged([&] { ThisGame.DrawImg(img, 1, 1, 1); }, &appended), "");
    EXPECT_EQ(appended, 0);
    EXPECT_TRUE(Logged([&] { ThisGame.DrawBlur(img, 1, 1); }, &appended).find(missing) !=
                std::string::npos);
    EXPECT_EQ(appended, 0);
    EXPECT_TRUE(Logged([&] { ThisGame.QuadImg(img, 0, 0, 1, 0, 1, 1, 0, 1, 0); }, &appended)
                    .find(missing) != std::string::npos);
    EXPECT_EQ(appended, 0);
  }
}

TEST_F(ImageCommandsTest, AFullListTakesNoMoreImages) {
  // DrawCount at its limit marks a full list, so each call must add nothing. The captured output
  // is thrown away.
  ASys.DrawCount = DrawListRecords;
  ::testing::internal::CaptureStdout();
  ThisGame.DrawImg(Slot, 0, 0);
  ThisGame.DrawBlur(Slot, 0, 0);
  ThisGame.QuadImg(Slot, 0, 0, 1, 0, 1, 1, 0, 1, 0);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ASys.DrawCount, DrawListRecords);
}
