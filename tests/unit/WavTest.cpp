// The WAV reader on bytes in memory, and the effect loader on files built byte by byte.
#include "LittleEndian.h"
#include "Backend.h"
#include "SoundFixtures.h"
#include "Wav.h"

// The FILE reads straight from the string's buffer, so the Bytes must outlive it. The const_cast
// only satisfies fmemopen's signature, since the mode is read-only.
static FILE* OpenBytes(const Bytes& bytes) {
  return fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
}

// Le32(0xFFFFFFFE) reads back as the signed -2. The bytes FF FF read as the unsigned 65535, and 34
// 12 read as 0x1234, which shows the reader is little-endian.
TEST(WavReaders, LittleEndianAndNothingRead) {
  FILE* f = OpenBytes("RIFF" + Le32(0xFFFFFFFE) + "\xFF\xFF" + "\x34\x12" + "AB");
  EXPECT_STREQ(readTag(f), "RIFF");
  EXPECT_EQ(readInt(f), -2);
  EXPECT_EQ(readShort(f), 65535);
  EXPECT_EQ(readShort(f), 0x1234);
  EXPECT_EQ(readInt(f), NothingRead); // two bytes left
  // The failed int read has already used up the last two bytes, so a short finds nothing either.
  EXPECT_EQ(readShort(f), NothingRead);
  EXPECT_STREQ(readTag(f), "");
  fclose(f);
}

// With no file open, ReadIntb_Sys returns 0. After four ints and a single byte are written, the
// four come back in order and the lone byte is too short for a fifth.
TEST(WavReaders, FileApiReadsThroughTheSameReader) {
  std::string path = TestDir() + "/ints.bin";
  EXPECT_EQ(ASys.ReadIntb_Sys(), 0); // no file open
  ASys.WriteFile_Sys(path);
  for (int v : {0, -1, 570, -37170}) ASys.WriteInt_Sys(v);
  ASys.WriteByte_Sys(7);
  ASys.CloseFile_Sys();
  ASys.ReadFile_Sys(path);
  for (int v : {0, -1, 570, -37170}) EXPECT_EQ(ASys.ReadIntb_Sys(), v);
  EXPECT_EQ(ASys.ReadIntb_Sys(), NothingRead);
  ASys.CloseFile_Sys();
}

// Each case gives one in-memory file for ParseWav and what it must produce.
struct WavCase {
  const char* name;
  Bytes file;
  int last;         // bytes of the last "data" chunk read, 0 for none
  const char* logs; // the refusal it must log, or "" for a file read without complaint
};

// Fmt16 is a mono, 22050 Hz, 16-bit fmt chunk that most cases share.
static const Bytes Fmt16 = Chunk("fmt ", FmtBody(1, 22050, 16));
static const Bytes List = Chunk("LIST", "INFOsome text");
static const Bytes OddList = Chunk("LIST", "INFOodd"); // seven bytes of body

// The table covers several rules. A LIST chunk before fmt is refused. Odd-sized chunks pass
// whether padded or not. An fmt body longer than 16 bytes passes. The last data chunk wins. A size
// past the file's end is logged with its value. A format tag of 3, a tag other than RIFF, and
// empty input are all refused.
static std::vector<WavCase> WavCases() {
  return {
      {"mono16", PlainWav(1, 22050, 16, 1000), 1000, ""},
      {"stereo8", PlainWav(2, 8000, 8, 600), 600, ""},
      {"list after fmt", Riff(Fmt16 + List + Chunk("data", Loud(400))), 400, ""},
      {"list before fmt", Riff(List + Fmt16 + Chunk("data", Loud(400))), 0, "Bad Wave Header"},
      {"odd chunk padded", Riff(Fmt16 + OddList + Bytes(1, 0) + Chunk("data", Loud(400))), 400, ""},
      {"odd chunk unpadded", Riff(Fmt16 + OddList + Chunk("data", Loud(400))), 400, ""},
      {"odd chunks padded twice",
       Riff(Fmt16 + OddList + Bytes(1, 0) + OddList + Bytes(1, 0) + Chunk("data", Loud(400))), 400,
       ""},
      {"longer fmt", Riff(Chunk("fmt ", FmtBody(1, 22050, 16) + Le16(0)) + Chunk("data", Loud(64))),
       64, ""},
      {"last data wins", Riff(Fmt16 + Chunk("data", Loud(100)) + Chunk("data", Loud(300))), 300,
       ""},
      {"zero channels", PlainWav(0, 22050, 16, 300), 0, "Bad Wave Header"},
      {"four bits", PlainWav(1, 22050, 4, 300), 0, "Bad Wave Header"},
      {"fmt larger than file", Riff(Chunk("fmt ", FmtBody(1, 22050, 16)).replace(4, 4, Le32(9999))),
       0, "Bad Wave Header"},
      {"data larger than file", Riff(Fmt16 + "data" + Le32(5000) + Loud(100)), 0,
       "Bad Wave Chunk 5000"},
      {"negative chunk", Riff(Fmt16 + "LIST" + Le32(-5) + Chunk("data", Loud(100))), 0,
       "Bad Wave Chunk -5"},
      {"not pcm",
       Riff(Chunk("fmt ", Le16(3) + FmtBody(1, 22050, 32).substr(2)) + Chunk("data", Loud(8))), 0,
       "Bad Wave Header"},
      {"not riff", "RIFX" + PlainWav(1, 22050, 16, 100).substr(4), 0, "Bad Wave Header"},
      {"empty", "", 0, "Bad Wave Header"},
  };
}

TEST(WavParse, AcceptsAndRefuses) {
  for (const WavCase& c : WavCases()) {
    SCOPED_TRACE(c.name);
    int last = 0, chunks = 0;
    // The callback keeps the size of the last data chunk it receives and counts how many it gets.
    std::string log = LogOf([&] {
      ParseWav(c.file, [&](const WavFormat&, const std::vector<unsigned char>& data) {
        last = static_cast<int>(data.size());
        chunks++;
      });
    });
    EXPECT_EQ(last, c.last);
    // A non-empty logs field means refusal: the message must appear and the callback must never
    // run, even for a data chunk that comes after a good fmt.
    if (*c.logs) {
      EXPECT_NE(log.find(c.logs), std::string::npos) << log;
      EXPECT_EQ(chunks, 0);
    } else {
      EXPECT_EQ(log.find("Bad"), std::string::npos) << log;
    }
  }
}

// Every cut of a good file is either refused or still a valid file: nothing
// half-read is handed on and nothing reads past the end.
TEST(WavParse, TruncatedFilesHandOnNothing) {
  Bytes whole = PlainWav(1, 22050, 16, 200);
  for (size_t cut = 0; cut < whole.size(); cut++) {
    int chunks = 0;
    // The log is captured only to keep refusals quiet; its text is not checked.
    LogOf([&] {
      ParseWav(whole.substr(0, cut),
               [&](const WavFormat&, const std::vector<unsigned char>&) { chunks++; });
    });
    ASSERT_EQ(chunks, 0) << cut;
  }
}

class WavLoad : public SoundTest {};

// Each data chunk is uploaded in turn, so the last one is what plays.
TEST_F(WavLoad, UploadsTheLastDataChunk) {
  // Two data chunks of 100 and 300 bytes are both uploaded to buffer 5, leaving 300 in it.
  Bytes file = Riff(Fmt16 + Chunk("data", Loud(100)) + Chunk("data", Loud(300)));
  std::string path = WriteBytes("two.wav", file);
  std::string log = LogOf([&] { ASys.GetWAV(5, path.c_str()); });
  EXPECT_EQ(ALbufferActive[5], 1);
  EXPECT_EQ(BufferSize(ALbuffer[5]), 300);
  // Both loads must be logged, with the 100-byte load first.
  EXPECT_LT(log.find("     Load 100 bytes"), log.find("     Load 300 bytes")) << log;
}

TEST_F(WavLoad, RefusedFileLeavesAnEmptyBuffer) {
  std::string path = WriteBytes("bad.wav", PlainWav(0, 22050, 16, 300));
  // A refused file still marks slot 5 active, but leaves its buffer with zero bytes.
  std::string log = LogOf([&] { ASys.GetWAV(5, path.c_str()); });
  EXPECT_EQ(ALbufferActive[5], 1);
  EXPECT_EQ(BufferSize(ALbuffer[5]), 0);
  EXPECT_NE(log.find("Bad Wave Header"), std::string::npos) << log;
}

TEST_F(WavLoad, LoadThenPostErrorForTwentyFourBits) {
  // Unlike 4 bits, 24 bits passes the parse, and 300 bytes are loaded before the upload logs an
  // error.
  std::string path = WriteBytes("deep.wav", PlainWav(1, 22050, 24, 300));
  std::string log = LogOf([&] { ASys.GetWAV(9, path.c_str()); });
  size_t load = log.find("     Load 300 bytes"), post = log.find("Post Error");
  ASSERT_NE(load, std::string::npos);
  EXPECT_GT(post, load);
  // find returns npos for a missing line, which would satisfy the comparison above, so the line's
  // presence is checked separately.
  EXPECT_NE(post, std::string::npos);
}

TEST_F(WavLoad, RecordsTheSampleLayout) {
  std::string path = WriteBytes("layout.wav", PlainWav(2, 11025, 16, 4000));
  LogOf([&] { ASys.GetWAV(4, path.c_str()); });
  // 4000 bytes; 1000 is 4000 over two channels of two-byte samples; then the two 2s and the rate
  // 11025.
  const int expected[SFXDataInts] = {4000, 1000, 2, 2, 11025};
  for (int k = 0; k < SFXDataInts; k++) EXPECT_EQ(SFXData[4][k], expected[k]) << k;
}

TEST_F(WavLoad, MissingFileLeavesAnEmptyBuffer) {
  // A missing file logs an error, yet slot 3 is still active with an empty buffer.
  std::string log = LogOf([] { ASys.GetWAV(3, "/nonexistent/none.wav"); });
  EXPECT_NE(log.find("Error Opening Wave"), std::string::npos);
  EXPECT_EQ(ALbufferActive[3], 1);
  EXPECT_EQ(BufferSize(ALbuffer[3]), 0);
}
