// The file API: byte layout of integers, the bulk buffer, text lines and the
// safe replacement of a file being written.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "Backend.h"
#include "MyGame.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/brimble-files-XXXXXX";
    dir = mkdtemp(tmpl);
    if (!OutBuf) OutBuf = new unsigned char[OutBufBytes];
    ASys.BulkClear_Sys();
    ThisGame.home = dir;
  }
  void TearDown() override {
    ASys.CloseFile_Sys();
    std::string cmd = "rm -rf " + dir;
    ASSERT_EQ(system(cmd.c_str()), 0);
  }
  std::vector<unsigned char> Bytes(const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::string dir;
};

TEST_F(FilesTest, IntegersAreFourBytesLeastSignificantFirst) {
  struct Case {
    int value;
    std::vector<unsigned char> bytes;
  } cases[] = {{-37171, {0xCD, 0x6E, 0xFF, 0xFF}},
               {258, {0x02, 0x01, 0x00, 0x00}},
               {0x7FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
               {static_cast<int>(0x80000000u), {0x00, 0x00, 0x00, 0x80}}};
  for (const Case& c : cases) {
    ASSERT_EQ(ThisGame.WriteFile("ints.bin"), 1);
    ThisGame.WriteInt(c.value);
    ThisGame.CloseFile();
    EXPECT_EQ(Bytes("ints.bin"), c.bytes) << c.value;
    ASSERT_EQ(ThisGame.ReadFile("ints.bin"), 1);
    EXPECT_EQ(ThisGame.ReadInt(), c.value);
    EXPECT_EQ(ThisGame.ReadInt(), NothingRead) << "past the end";
    ThisGame.CloseFile();
  }
}

TEST_F(FilesTest, ShortTailReadsAsNothing) {
  Put("six.bin", {0x02, 0x01, 0x00, 0x00, 0x07, 0x07});
  ASSERT_EQ(ThisGame.ReadFile("six.bin"), 1);
  EXPECT_EQ(ThisGame.ReadInt(), 258);
  EXPECT_EQ(ThisGame.ReadInt(), NothingRead);
  EXPECT_EQ(ThisGame.ReadByte(), -1);
}

TEST_F(FilesTest, BulkBufferHoldsAtMost4998Integers) {
  for (int i = 0; i < 4999; i++) ThisGame.BulkInt(i);
  ASSERT_EQ(ThisGame.WriteFile("bulk.bin"), 1);
  ThisGame.BulkWrite();
  ThisGame.BulkWrite(); // already empty: writes nothing more
  ThisGame.CloseFile();
  std::vector<unsigned char> b = Bytes("bulk.bin");
  ASSERT_EQ(b.size(), 19992u);
  EXPECT_EQ(b[19988] | (b[19989] << 8), 4997);
}

TEST_F(FilesTest, BulkWriteWithoutFileEmptiesTheBuffer) {
  ThisGame.BulkInt(5);
  ThisGame.BulkWrite();
  ASSERT_EQ(ThisGame.WriteFile("empty.bin"), 1);
  ThisGame.BulkWrite();
  ThisGame.CloseFile();
  EXPECT_TRUE(Bytes("empty.bin").empty());
}

TEST_F(FilesTest, MissingFileReportsAndReadsNothing) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(ThisGame.ReadFile("absent.sav"), 0);
  EXPECT_EQ(ThisGame.ReadInt(), 0);
  EXPECT_EQ(ThisGame.ReadLine(), "");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Error Reading File\n");
}

TEST_F(FilesTest, UnwritableFileReportsFailure) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(ThisGame.WriteFile("no/such/dir/file.sav"), 0);
  ThisGame.WriteInt(1); // nothing open: ignored
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error Writing File\n");
}

TEST_F(FilesTest, LinesRoundTripAndEndCleanly) {
  std::string longText(3000, 'x');
  ASSERT_EQ(ThisGame.WriteFile("lines.txt"), 1);
  ThisGame.WriteLine("abc");
  ThisGame.WriteString("abc");
  ThisGame.WriteString(longText);
  ThisGame.CloseFile();
  std::vector<unsigned char> b = Bytes("lines.txt");
  ASSERT_EQ(b.size(), 8u + 3001u);
  EXPECT_EQ(b.back(), '\n') << "a long line still ends with its line feed";

  Put("tail.txt", {'a', 'b', 'c', '\n', 'x', 'y'});
  ASSERT_EQ(ThisGame.ReadFile("tail.txt"), 1);
  EXPECT_EQ(ThisGame.ReadLine(), "abc");
  EXPECT_EQ(ThisGame.ReadLine(), "xy") << "only a line feed is stripped";
  EXPECT_EQ(ThisGame.ReadLine(), "") << "end of file";
  int slot = ThisGame.ReadString();
  EXPECT_STREQ(ThisGame.Tempstr[slot], "");
}

TEST_F(FilesTest, ReadStringUsesThirtyRotatingSlots) {
  Put("one.txt", {'h', 'i', '\n'});
  ASSERT_EQ(ThisGame.ReadFile("one.txt"), 1);
  int first = ThisGame.ReadString();
  EXPECT_STREQ(ThisGame.Tempstr[first], "hi");
  for (int i = 1; i < 30; i++) EXPECT_EQ(ThisGame.ReadString(), (first + i) % 30);
}

TEST_F(FilesTest, SeekAndPosition) {
  ASSERT_EQ(ThisGame.WriteFile("seek.bin"), 1);
  for (int i = 0; i < 4; i++) ThisGame.WriteInt(i * 100);
  EXPECT_EQ(ThisGame.FilePos(), 16);
  ThisGame.CloseFile();
  ASSERT_EQ(ThisGame.ReadFile("seek.bin"), 1);
  ThisGame.FileSeek(8);
  EXPECT_EQ(ThisGame.ReadInt(), 200);
}

TEST_F(FilesTest, AFileBeingWrittenReplacesTheOldOneOnlyWhenClosed) {
  Put("Settings.sav", {1, 0, 0, 0});
  ASSERT_EQ(ThisGame.WriteFile("Settings.sav"), 1);
  ThisGame.WriteInt(2);
  ThisGame.WriteInt(3);
  EXPECT_EQ(Bytes("Settings.sav"), (std::vector<unsigned char>{1, 0, 0, 0}))
      << "the old file stays whole while the new one is written";
  // Opening another file closes the one being written, which completes it.
  ASSERT_EQ(ThisGame.ReadFile("Settings.sav"), 1);
  EXPECT_EQ(ThisGame.ReadInt(), 2);
  EXPECT_EQ(ThisGame.ReadInt(), 3);
  ThisGame.CloseFile();
  EXPECT_NE(access((dir + "/Settings.sav.tmp").c_str(), F_OK), 0);
}

TEST_F(FilesTest, WithoutOpenFileEverythingIsQuiet) {
  ThisGame.CloseFile();
  ThisGame.WriteInt(5);
  ThisGame.FileSeek(3);
  EXPECT_EQ(ThisGame.ReadInt(), 0);
  EXPECT_EQ(ThisGame.ReadByte(), 0);
  EXPECT_EQ(ThisGame.FilePos(), 0);
  EXPECT_EQ(ASys.ReadString_Sys(), nullptr);
}

} // namespace
