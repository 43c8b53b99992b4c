// Streamed music on a real device: priming, refills, endings, loops, failures,
// and the files a stream leaves open.
#include <optional>
#include <set>

#include "Backend.h"
#include "PlantedFifo.h"
#include "SoundFixtures.h"

// Music is the OpenAL source at MusicSource, and Queued reads how many buffers wait on it.
static ALuint Music() { return ALsource[MusicSource]; }
static int Queued() { return SourceInt(Music(), AL_BUFFERS_QUEUED); }

// Service calls HandleMusicSys the given number of times with no pause in between.
class Streams : public SoundTest {
protected:
  static void Service(int times) {
    for (int k = 0; k < times; k++) ASys.HandleMusicSys();
  }
};

// Slow streams: one block lasts seconds, so no buffer is finished during a test.
struct StreamCase {
  const char* name;
  Bytes file;
  // start opens the file with the decoder under test, and type is the MusicSet.Type it should
  // leave.
  void (*start)(const char* path, int loop);
  int type;
};

static std::vector<StreamCase> SlowStreams() {
  return {
      {"slow.wav", PlainWav(1, 8000, 8, 6 * MusicWavBlock),
       [](const char* p, int loop) { ASys.PlayMusic_Wav_Sys(p, loop); }, MusicWav},
      {"slow.ogg", EncodeOgg(1, 8000, 6 * MusicOggSamples),
       [](const char* p, int loop) { ASys.PlayMusic_Ogg_Sys(p, loop); }, MusicOgg},
  };
}

// Starting queues one block and plays it. Three services fill the queue to four, and three more
// leave it at four, so the ring holds four distinct buffer names.
TEST_F(Streams, PrimeOneBlockAtStartAndThreeOnTheNextServices) {
  for (const StreamCase& c : SlowStreams()) {
    SCOPED_TRACE(c.name);
    std::string path = AudioFile(c.name, c.file);
    std::string log = LogOf([&] { c.start(path.c_str(), 1); });
    EXPECT_EQ(MusicSet.Type, c.type);
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(SourceInt(Music(), AL_SOURCE_STATE), AL_PLAYING);
    log += LogOf([] { Service(3); });
    EXPECT_EQ(Queued(), 4);
    log += LogOf([] { Service(3); });
    EXPECT_EQ(Queued(), 4);
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    std::set<ALuint> names(MusicBuffer, MusicBuffer + MusicBuffers);
    EXPECT_EQ(names.size(), 4u);
  }
}

TEST_F(Streams, WavEndsAfterItsWholeBlocksOrWraps) {
  // The file is two whole blocks plus 1000 bytes. Played once, the stream ends after the two
  // blocks and Type returns to 0; the 1000-byte tail is never queued. The loop then waits up to 2
  // seconds (100 × 20 ms) for the source to stop.
  std::string path = AudioFile("short.wav", PlainWav(2, 48000, 16, 2 * MusicWavBlock + 1000));
  LogOf([&] { ASys.PlayMusic_Wav_Sys(path.c_str(), 0); });
  Service(2);
  EXPECT_EQ(MusicSet.Type, 0);
  EXPECT_EQ(Queued(), 2);
  EXPECT_EQ(BufferSize(MusicBuffer[0]) + BufferSize(MusicBuffer[1]), 2 * MusicWavBlock);
  for (int wait = 0; wait < 100 && SourceInt(Music(), AL_SOURCE_STATE) == AL_PLAYING; wait++)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(SourceInt(Music(), AL_SOURCE_STATE), AL_STOPPED);

  // Looped, the same file wraps to its start and reaches four queued buffers.
  LogOf([&] { ASys.PlayMusic_Wav_Sys(path.c_str(), 1); });
  Service(4);
  EXPECT_EQ(MusicSet.Type, MusicWav);
  EXPECT_EQ(Queued(), 4);
}

// RIFF writers pad an odd-sized chunk with one byte; some leave the pad out.
TEST_F(Streams, WavWithAnOddChunkStreamsPaddedOrNot) {
  // "INFOodd" gives the LIST chunk an odd size of seven bytes. The file is built both with and
  // without its pad byte, and each must yield a full first block.
  Bytes head = Chunk("fmt ", FmtBody(1, 8000, 8)) + Chunk("LIST", "INFOodd");
  Bytes data = Chunk("data", Loud(3 * MusicWavBlock));
  for (const Bytes& file : {Riff(head + Bytes(1, 0) + data), Riff(head + data)}) {
    std::string path = AudioFile("odd.wav", file);
    std::string log = LogOf([&] { ASys.PlayMusic_Wav_Sys(path.c_str(), 1); });
    EXPECT_EQ(MusicSet.Type, MusicWav) << log;
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(BufferSize(MusicBuffer[0]), MusicWavBlock);
  }
}

struct OggCase {
  int channels, frames;
  int firstBytes, lastBytes;
};

TEST_F(Streams, OggPlaysAtFullLength) {
  // 20000 mono or 10000 stereo frames at two bytes a sample make 40000 bytes. That is one full
  // block of 32768 and a last one of 7232.
  const OggCase cases[] = {{1, 20000, 32768, 7232}, {2, 10000, 32768, 7232}};
  for (const OggCase& c : cases) {
    SCOPED_TRACE(c.channels);
    std::string path = AudioFile("tone.ogg", EncodeOgg(c.channels, 22050, c.frames));
    LogOf([&] { ASys.PlayMusic_Ogg_Sys(path.c_str(), 0); });
    Service(2);
    EXPECT_EQ(MusicSet.Type, 0);
    EXPECT_EQ(Queued(), 2);
    EXPECT_EQ(BufferSize(MusicBuffer[0]), c.firstBytes);
    EXPECT_EQ(BufferSize(MusicBuffer[1]), c.lastBytes);
  }
}

struct RefusedCase {
  const char* name;
  bool exists;
  Bytes file;
  const char* logs;
};

// Each case first starts good.wav so that a stream is running. The bad name must then log its
// message, print nothing to stderr, and leave no stream and no queued buffer.
TEST_F(Streams, FilesThatCannotStreamLeaveNoStream) {
  const RefusedCase cases[] = {
      {"gone.ogg", false, "", "Error Opening Ogg"},
      {"junk.ogg", true, Bytes(5000, 'x'), "Error Opening Ogg"},
      {"three.ogg", true, EncodeOgg(3, 22050, 5000), "Ogg Format Error - "},
      {"gone.wav", false, "", "Error Opening Wave - "},
      {"deep.wav", true, PlainWav(1, 22050, 24, 3 * MusicWavBlock), "Wave Format Error - "},
      {"four.wav", true, PlainWav(4, 22050, 16, 3 * MusicWavBlock), "Wave Format Error - "},
      {"nodata.wav", true, Riff(Chunk("fmt ", FmtBody(1, 22050, 16))), "Wave Format Error - "},
      {"text.wav", true, "not a sound at all", "Wave Format Error - "},
  };
  std::string good = AudioFile("good.wav", PlainWav(1, 8000, 8, 4 * MusicWavBlock));
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.exists) AudioFile(c.name, c.file);
    LogOf([] { ThisGame.PlayMusic("good.wav"); });
    testing::internal::CaptureStderr();
    std::string log = LogOf([&] { ThisGame.PlayMusic(c.name); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(log.find(c.logs), std::string::npos) << log;
    EXPECT_EQ(MusicSet.Type, 0);
    EXPECT_EQ(Queued(), 0);
  }
}

// A FIFO or a directory where the tune should be is a file that cannot be
// opened; the game never waits on it.
TEST_F(Streams, SpecialFilesAreNotStreamedAndNeverWaitedOn) {
  // exists is false for the FIFO cases because a PlantedFifo takes the file's place; the folder
  // cases name directories created below.
  const RefusedCase cases[] = {{"fifo.ogg", false, "", "Error Opening Ogg"},
                               {"fifo.wav", false, "", "Error Opening Wave - "},
                               {"folder.ogg", true, "", "Error Opening Ogg"},
                               {"folder.wav", true, "", "Error Opening Wave - "}};
  std::string audio = TestDir() + "/Data/570/audio/";
  std::filesystem::create_directories(audio + "folder.ogg");
  std::filesystem::create_directories(audio + "folder.wav");
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<PlantedFifo> fifo;
    if (!c.exists) fifo.emplace(audio + c.name);
    std::string log = LogOf([&] { ThisGame.PlayMusic(c.name); });
    EXPECT_NE(log.find(c.logs), std::string::npos) << log;
    EXPECT_EQ(MusicSet.Type, 0);
    if (fifo) {
      EXPECT_EQ(fifo->Freed(), 0) << "the stream waited on the FIFO";
    }
  }
}

// Bytes before the first page that carries sound: the pages of the three headers
// hold granule position 0.
static size_t OggHeaderBytes(const Bytes& ogg) {
  // Each Ogg page starts with "OggS" and carries its 8-byte granule position 6 bytes in. The first
  // page with a non-zero granule marks the end of the headers, and finding none returns the whole
  // size.
  size_t at = 0;
  while ((at = ogg.find("OggS", at)) != Bytes::npos) {
    if (ogg.substr(at + 6, 8) != Bytes(8, 0)) return at;
    at += 4;
  }
  return ogg.size();
}

struct DamagedOgg {
  std::string what;
  Bytes file;
  // Refused tunes must log an open error; the others only have to leave the game running.
  bool refused; // the decoder cannot even open it
};

// A good tune cut short, drowned in noise, and with single bits flipped all along it.
static std::vector<DamagedOgg> DamagedTunes(const Bytes& good) {
  size_t headers = OggHeaderBytes(good);
  std::vector<DamagedOgg> out;
  // Cuts inside the headers leave nothing the decoder can open. Cuts from one byte past them, in
  // steps of a seventh of the file, still open.
  for (size_t cut : {size_t(0), size_t(4), size_t(30), size_t(58), headers / 2, headers - 1})
    out.push_back({"cut at " + std::to_string(cut), good.substr(0, cut), true});
  for (size_t cut = headers + 1; cut < good.size(); cut += good.size() / 7)
    out.push_back({"cut at " + std::to_string(cut), good.substr(0, cut), false});
  unsigned seed = 570;
  // A fixed seed with the common linear congruential constants makes the noise and the flip
  // positions repeat on every run.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int k = 0; k < 8; k++) {
    Bytes noise(200 + 700 * k, 0);
    // Each noise byte is bits 16 to 23 of the new generator state.
    for (char& c : noise) c = static_cast<char>(next() >> 16);
    out.push_back({"noise " + std::to_string(k), noise, true});
    out.push_back(
        {"noise after the headers " + std::to_string(k), good.substr(0, headers) + noise, false});
  }
  // Flips fall 1 to 97 bytes apart across the file, and one inside the headers counts as refused.
  for (size_t at = 0; at < good.size(); at += 1 + next() % 97) {
    Bytes flipped = good;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (next() >> 16) % 8));
    out.push_back({"bit flipped at " + std::to_string(at), flipped, at < headers});
  }
  return out;
}

// A damaged tune must never take the game down: one the decoder rejects is reported
// and not streamed, one it can open plays what it can; the next good tune plays.
TEST_F(Streams, DamagedOggIsReportedOrPlaysOn) {
  Bytes good = EncodeOgg(2, 8000, 3 * MusicOggSamples);
  AudioFile("good.ogg", good);
  for (const DamagedOgg& d : DamagedTunes(good)) {
    SCOPED_TRACE(d.what);
    std::string path = AudioFile("usage.ogg", d.file);
    std::string log = LogOf([&] {
      ASys.PlayMusic_Ogg_Sys(path.c_str(), 1);
      Service(10);
    });
    // Tunes the decoder can open are not checked for what they play, only that good.ogg then
    // starts with a full first block.
    if (d.refused) {
      EXPECT_NE(log.find("Error Opening Ogg"), std::string::npos) << log;
      EXPECT_EQ(MusicSet.Type, 0);
      EXPECT_EQ(Queued(), 0);
    }
    LogOf([] { ThisGame.PlayMusic("good.ogg"); });
    ASSERT_EQ(MusicSet.Type, MusicOgg);
    EXPECT_EQ(BufferSize(MusicBuffer[0]), 2 * MusicOggSamples);
  }
}

// Playing each name once before counting sets the baseline of open files. Then come 1000 plays
// with the loop flag alternating, a service every 7th and a stop every 11th. They must leave
// exactly one extra file open, the playing b.ogg, and none after the stop.
TEST_F(Streams, RestartingAndStoppingCloseTheirFiles) {
  AudioFile("a.wav", PlainWav(1, 8000, 8, 4 * MusicWavBlock));
  AudioFile("b.ogg", EncodeOgg(2, 8000, 4 * MusicOggSamples));
  AudioFile("junk.ogg", Bytes(3000, 'x'));
  AudioFile("deep.wav", PlainWav(1, 8000, 24, 4 * MusicWavBlock));
  const char* names[] = {"a.wav", "b.ogg", "junk.ogg", "deep.wav", "missing.ogg"};
  LogOf([&] {
    for (const char* name : names) ThisGame.PlayMusic(name);
  });
  int before = OpenFileCount();
  LogOf([&] {
    for (int k = 0; k < 1000; k++) {
      ThisGame.PlayMusic(names[k % 5], k % 2);
      if (k % 7 == 0) ThisGame.MusicHandler();
      if (k % 11 == 0) ThisGame.StopMusic();
    }
    ThisGame.PlayMusic("b.ogg");
  });
  EXPECT_EQ(OpenFileCount(), before + 1); // the stream that plays now
  ThisGame.StopMusic();
  EXPECT_EQ(OpenFileCount(), before);
}

// A fast stream finishes blocks during the test, so refills swap processed
// buffers; across restarts the ring keeps four distinct names and no error shows.
TEST_F(Streams, RefillsAndRestartsKeepTheRingIntact) {
  // 48 kHz stereo 16-bit sound with services 15 ms apart, across three starts of the same file.
  AudioFile("fast.wav", PlainWav(2, 48000, 16, 12 * MusicWavBlock));
  std::string log = LogOf([] {
    for (int piece = 0; piece < 3; piece++) {
      ThisGame.PlayMusic("fast.wav");
      for (int k = 0; k < 20; k++) {
        ThisGame.MusicHandler();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
      }
    }
  });
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  EXPECT_EQ(Queued(), 4);
  EXPECT_EQ(SourceInt(Music(), AL_SOURCE_STATE), AL_PLAYING);
  std::set<ALuint> names(MusicBuffer, MusicBuffer + MusicBuffers);
  EXPECT_EQ(names.size(), 4u);
}

// Without service (a paused game) the queue plays out; the next service starts
// a fresh queue instead of playing the finished blocks again.
TEST_F(Streams, AStreamThatRanDryPrimesAfresh) {
  // Three services queue four blocks, and the wait of up to 2 seconds lets them all finish.
  AudioFile("fast.wav", PlainWav(2, 48000, 16, 12 * MusicWavBlock));
  LogOf([] { ThisGame.PlayMusic("fast.wav"); });
  Service(3);
  for (int wait = 0; wait < 100 && SourceInt(Music(), AL_SOURCE_STATE) == AL_PLAYING; wait++)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(SourceInt(Music(), AL_SOURCE_STATE), AL_STOPPED);
  ASSERT_EQ(SourceInt(Music(), AL_BUFFERS_PROCESSED), 4);
  // One service queues a single block and plays, as a new start does; three more fill the queue to
  // four.
  std::string log = LogOf([] { Service(1); });
  EXPECT_EQ(Queued(), 1);
  EXPECT_EQ(SourceInt(Music(), AL_SOURCE_STATE), AL_PLAYING);
  log += LogOf([] { Service(3); });
  EXPECT_EQ(Queued(), 4);
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

// alSourcei on an invalid source name leaves an OpenAL error pending. The music start, the service
// and LoadSFX that follow must not report it, neither on stderr nor as " Error" in the log.
TEST_F(Streams, StaleOpenALErrorsAreNotReportedLater) {
  std::string path = AudioFile("slow.wav", PlainWav(1, 8000, 8, 6 * MusicWavBlock));
  AudioFile("09.wav", PlainWav(1, 8000, 8, 100));
  testing::internal::CaptureStderr();
  std::string log = LogOf([&] {
    alSourcei(0xDEAD, AL_LOOPING, 1);
    ASys.PlayMusic_Wav_Sys(path.c_str(), 1);
    alSourcei(0xDEAD, AL_LOOPING, 1);
    ASys.HandleMusicSys();
    alSourcei(0xDEAD, AL_LOOPING, 1);
    ThisGame.LoadSFX(9);
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(log.find(" Error"), std::string::npos) << log;
}

// Pitch is clamped to 0.25 through 4, pan to -1 through 1 and volume to 0 through 1. Starting a
// tune sets Loop to 1 and Pitch back to 1.
TEST_F(Streams, CoreClampsAndServiceAppliesSettings) {
  ThisGame.MusicPitch(10);
  ThisGame.MusicPan(-3);
  ThisGame.MusicVolume(-0.5f);
  EXPECT_FLOAT_EQ(MusicSet.Pitch, 4);
  EXPECT_FLOAT_EQ(MusicSet.Pan, -1);
  EXPECT_FLOAT_EQ(MusicSet.Volume, 0);
  ThisGame.MusicPitch(0.1f);
  ThisGame.MusicPan(2);
  ThisGame.MusicVolume(3);
  EXPECT_FLOAT_EQ(MusicSet.Pitch, 0.25f);
  EXPECT_FLOAT_EQ(MusicSet.Pan, 1);
  EXPECT_FLOAT_EQ(MusicSet.Volume, 1);

  AudioFile("slow.wav", PlainWav(1, 8000, 8, 6 * MusicWavBlock));
  LogOf([] { ThisGame.PlayMusic("slow.wav"); });
  EXPECT_EQ(MusicSet.Loop, 1);
  EXPECT_FLOAT_EQ(MusicSet.Pitch, 1);
  Service(3);
  ThisGame.MusicVol = 0.5f;
  ThisGame.MusicPitch(2);
  ThisGame.MusicVolume(0.5f);
  ThisGame.MusicPan(0.5f);
  // The handler applies the settings. Gain is MusicVol times the music volume, 0.5 × 0.5 = 0.25.
  // Pan 0.5 puts the source at x = -0.5, and pitch 2 goes through unchanged.
  ThisGame.MusicHandler();
  ALfloat x = 0, y = 0, z = 0;
  alGetSource3f(Music(), AL_POSITION, &x, &y, &z);
  EXPECT_FLOAT_EQ(SourceFloat(Music(), AL_PITCH), 2);
  EXPECT_FLOAT_EQ(SourceFloat(Music(), AL_GAIN), 0.25f);
  EXPECT_FLOAT_EQ(x, -0.5f);
  EXPECT_EQ(Queued(), 4);

  ThisGame.StopMusic();
  EXPECT_EQ(MusicSet.Type, 0);
  EXPECT_EQ(Queued(), 0);
  // With no stream left, a service still sets the source's pitch and queues nothing.
  MusicSet.Pitch = 3;
  ASys.HandleMusicSys();
  EXPECT_EQ(Queued(), 0);
  EXPECT_FLOAT_EQ(SourceFloat(Music(), AL_PITCH), 3);
}

struct NameCase {
  const char* name;
  int type;
};

TEST_F(Streams, ExtensionPicksTheDecoder) {
  AudioFile("tune.ogg", EncodeOgg(1, 8000, 3 * MusicOggSamples));
  AudioFile("sub/deep.Ogg", EncodeOgg(1, 8000, 3 * MusicOggSamples));
  AudioFile("song.WAV", PlainWav(1, 8000, 8, 3 * MusicWavBlock));
  AudioFile("tune.mp3", PlainWav(1, 8000, 8, 3 * MusicWavBlock));
  // .ogg, .Ogg and .WAV pick their decoder. .oGG, .mp3 and "og" start nothing and log nothing,
  // though tune.mp3 holds a playable WAV. The name sub\\deep.Ogg reaches the file written at
  // sub/deep.Ogg.
  const NameCase cases[] = {{"tune.ogg", MusicOgg}, {"sub\\deep.Ogg", MusicOgg},
                            {"song.WAV", MusicWav}, {"tune.mp3", 0},
                            {"tune.oGG", 0},        {"og", 0}};
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    ThisGame.StopMusic();
    std::string log = LogOf([&] { ThisGame.PlayMusic(c.name); });
    EXPECT_EQ(MusicSet.Type, c.type);
    if (c.type == 0) {
      EXPECT_EQ(log, "");
    }
  }
}

// After a loud 44.1 kHz stereo tune starts and gets one service, the peak from PeakAfter must
// exceed 8000.
TEST_F(Streams, MusicIsHeard) {
  AudioFile("loud.wav", PlainWav(2, 44100, 16, 8 * MusicWavBlock));
  EXPECT_GT(PeakAfter([] {
              LogOf([] { ThisGame.PlayMusic("loud.wav"); });
              ThisGame.MusicHandler();
            }),
            8000);
}
