// The file API: byte layout of integers, the bulk buffer, text lines, the
// safe replacement of a file being written, and what others plant at its names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "Backend.h"
#include "MyGame.h"
#include "PlantedFifo.h"

namespace {

// Each test gets its own temporary directory, and ThisGame.home points at it, so the file names
// used resolve inside it.
class FilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp rewrites the X characters in place, so the template must be a writable array.
    char tmpl[] = "/tmp/brimble-files-XXXXXX";
    dir = mkdtemp(tmpl);
    // OutBuf is allocated only when absent and is kept across tests. The bulk buffer is emptied
    // for each test.
    if (!OutBuf) OutBuf = new unsigned char[OutBufBytes];
    ASys.BulkClear_Sys();
    ThisGame.home = dir;
  }
  void TearDown() override {
    // Any open file is closed first, so a file still being written is finished before the
    // directory is removed.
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
  // Two bytes are too few for an integer. ReadByte then reports the end (-1), so the failed read
  // used up those two bytes.
  EXPECT_EQ(ThisGame.ReadInt(), NothingRead);
  EXPECT_EQ(ThisGame.ReadByte(), -1);
}

TEST_F(FilesTest, BulkBufferHoldsAtMost4998Integers) {
  // Of 4999 integers added, 4998 are kept. That is 19992 bytes, and the last one kept, 4997,
  // starts at byte 19988.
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
  // A write with no open file still empties the buffer, so nothing is left for the real file
  // opened next.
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
  // After a failed open, reads give 0 and an empty line, and the error is printed once.
  EXPECT_EQ(ThisGame.ReadInt(), 0);
  EXPECT_EQ(ThisGame.ReadLine(), "");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Error Reading File\n");
}

TEST_F(FilesTest, UnwritableFileReportsFailure) {
  testing::internal::CaptureStdout();
  // Opening fails because the directories do not exist, so the call returns 0.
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
  // "abc" from each call takes 4 bytes with its line feed, 8 in all, and the 3000-character text
  // adds 3001.
  ASSERT_EQ(b.size(), 8u + 3001u);
  EXPECT_EQ(b.back(), '\n') << "a long line still ends with its line feed";

  Put("tail.txt", {'a', 'b', 'c', '\n', 'x', 'y'});
  ASSERT_EQ(ThisGame.ReadFile("tail.txt"), 1);
  EXPECT_EQ(ThisGame.ReadLine(), "abc");
  EXPECT_EQ(ThisGame.ReadLine(), "xy") << "only a line feed is stripped";
  EXPECT_EQ(ThisGame.ReadLine(), "") << "end of file";
  // At the end of the file, ReadString still returns a slot, and that slot holds an empty text.
  int slot = ThisGame.ReadString();
  EXPECT_STREQ(ThisGame.Tempstr[slot], "");
}

TEST_F(FilesTest, ReadStringUsesThirtyRotatingSlots) {
  Put("one.txt", {'h', 'i', '\n'});
  ASSERT_EQ(ThisGame.ReadFile("one.txt"), 1);
  int first = ThisGame.ReadString();
  EXPECT_STREQ(ThisGame.Tempstr[first], "hi");
  // Each call takes the next of 30 slots, wrapping to 0 after 29.
  for (int i = 1; i < 30; i++) EXPECT_EQ(ThisGame.ReadString(), (first + i) % 30);
}

TEST_F(FilesTest, SeekAndPosition) {
  ASSERT_EQ(ThisGame.WriteFile("seek.bin"), 1);
  for (int i = 0; i < 4; i++) ThisGame.WriteInt(i * 100);
  // Four 4-byte integers put the position at 16. Seeking to 8 then lands on the third integer,
  // 200.
  EXPECT_EQ(ThisGame.FilePos(), 16);
  ThisGame.CloseFile();
  ASSERT_EQ(ThisGame.ReadFile("seek.bin"), 1);
  ThisGame.FileSeek(8);
  EXPECT_EQ(ThisGame.ReadInt(), 200);
}

TEST_F(FilesTest, AFileBeingWrittenReplacesTheOldOneOnlyWhenClosed) {
  Put("Settings.sav", {1, 0, 0, 0});
  // The new content goes to Settings.sav.tmp. The old file is replaced only when the writing file
  // is closed.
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
  // After the replacement, nothing is left at the temporary name.
  EXPECT_NE(access((dir + "/Settings.sav.tmp").c_str(), F_OK), 0);
}

static bool IsRegular(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link reads as not regular even when its target is a regular
  // file.
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whatever stands at the temporary name goes: the file is written afresh, never
// through a link, and the link's target is left as it was.
TEST_F(FilesTest, TheTemporaryFileIsAlwaysAFreshOneOfOurOwn) {
  std::string victim = dir + "/elsewhere", settings = dir + "/Settings.sav";
  struct Case {
    const char* planted;
    void (*plant)(const std::string& temp, const std::string& victim);
    bool victimExists;
  } cases[] = {
      {"a stale file",
       [](const std::string& temp, const std::string&) {
         std::ofstream(temp) << "left by a crash";
       },
       false},
      {"a link to another file",
       [](const std::string& temp, const std::string& victim) {
         std::ofstream(victim) << "not the game's";
         ASSERT_EQ(symlink(victim.c_str(), temp.c_str()), 0);
       },
       true},
      {"a link to nothing yet",
       [](const std::string& temp, const std::string& victim) {
         ASSERT_EQ(symlink(victim.c_str(), temp.c_str()), 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    // Something is planted at the temporary name before each write.
    c.plant(settings + ".tmp", victim);
    ASSERT_EQ(ThisGame.WriteFile("Settings.sav"), 1);
    ThisGame.WriteInt(7);
    ThisGame.CloseFile();
    EXPECT_TRUE(IsRegular(settings));
    EXPECT_EQ(Bytes("Settings.sav"), (std::vector<unsigned char>{7, 0, 0, 0}));
    EXPECT_NE(access((settings + ".tmp").c_str(), F_OK), 0);
    // A link's existing target keeps its text. A dangling link must not create its target.
    if (c.victimExists) {
      std::vector<unsigned char> left = Bytes("elsewhere");
      EXPECT_EQ(std::string(left.begin(), left.end()), "not the game's");
    } else {
      EXPECT_NE(access(victim.c_str(), F_OK), 0) << "the link made a file of its own";
    }
    unlink(victim.c_str());
  }
}

// A directory where the file belongs cannot be replaced: the write is reported
// and nothing is left at the temporary name. One at the temporary name is kept.
TEST_F(FilesTest, ADirectoryInTheWayFailsTheWriteAndLeavesNoTemporaryFile) {
  std::string settings = dir + "/Settings.sav";
  // With a directory at the final name, opening still succeeds, but closing cannot rename over it.
  // The failure is printed there, and the temporary file is removed.
  ASSERT_EQ(mkdir(settings.c_str(), 0700), 0);
  testing::internal::CaptureStdout();
  ASSERT_EQ(ThisGame.WriteFile("Settings.sav"), 1);
  ThisGame.WriteInt(7);
  ThisGame.CloseFile();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error Writing File\n");
  EXPECT_NE(access((settings + ".tmp").c_str(), F_OK), 0);
  ASSERT_EQ(rmdir(settings.c_str()), 0);

  // With a directory at the temporary name, the open fails at once. The directory is left in
  // place, and no file is made at the final name.
  ASSERT_EQ(mkdir((settings + ".tmp").c_str(), 0700), 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ThisGame.WriteFile("Settings.sav"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error Writing File\n");
  EXPECT_EQ(rmdir((settings + ".tmp").c_str()), 0) << "someone else's directory stays";
  EXPECT_NE(access(settings.c_str(), F_OK), 0);
}

// Only regular files are read, through links or not; a FIFO, a device or a
// directory is a file that could not be read, and nothing waits on it.
TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingWaitsOnASpecialOne) {
  PlantedFifo fifo(dir + "/fifo");
  ASSERT_TRUE(fifo.Made());
  Put("real.sav", {9, 0, 0, 0});
  ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0700), 0);
  // /dev/null, reached through a link, stands as the device.
  ASSERT_EQ(symlink("/dev/null", (dir + "/device").c_str()), 0);
  ASSERT_EQ(symlink((dir + "/fifo").c_str(), (dir + "/to-fifo").c_str()), 0);
  ASSERT_EQ(symlink((dir + "/real.sav").c_str(), (dir + "/to-real").c_str()), 0);
  for (const char* name : {"fifo", "folder", "device", "to-fifo"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStdout();
    // Each special file fails like a missing one: 0 from the open, 0 from a read, and the same
    // message.
    EXPECT_EQ(ThisGame.ReadFile(name), 0);
    EXPECT_EQ(ThisGame.ReadInt(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error Reading File\n");
  }
  // A link to a regular file is followed and read.
  ASSERT_EQ(ThisGame.ReadFile("to-real"), 1);
  EXPECT_EQ(ThisGame.ReadInt(), 9);
  ThisGame.CloseFile();
  EXPECT_EQ(fifo.Freed(), 0) << "a reader waited on the FIFO";
}

TEST_F(FilesTest, WithoutOpenFileEverythingIsQuiet) {
  // With no file open, writes and seeks are ignored, reads and the position give 0, and the raw
  // text read returns null.
  ThisGame.CloseFile();
  ThisGame.WriteInt(5);
  ThisGame.FileSeek(3);
  EXPECT_EQ(ThisGame.ReadInt(), 0);
  EXPECT_EQ(ThisGame.ReadByte(), 0);
  EXPECT_EQ(ThisGame.FilePos(), 0);
  EXPECT_EQ(ASys.ReadString_Sys(), nullptr);
}

} // namespace
