// Sound effects through the core: paths, rotation, clamps, reloads, and what
// the device really plays.
#include <algorithm>

#include "Backend.h"
#include "PlantedFifo.h"
#include "SoundFixtures.h"

// Effect tests on an open device; each test writes its effect files into the game's audio folder
// before loading them.
class Effects : public SoundTest {
protected:
  // Writes NN.wav (for example 03.wav for 3), holding 44100 bytes of loud 16-bit mono at 22050 Hz,
  // then loads it into slot n with the log discarded.
  void LoadLoud(int n) {
    AudioFile(ThisGame.fstr("%02i.wav", n), PlainWav(1, 22050, 16, 44100));
    LogOf([&] { ThisGame.LoadSFX(n); });
  }
};

TEST_F(Effects, RotateOverTheThirtyOneEffectSources) {
  LoadLoud(3);
  for (int play = 1; play <= 32; play++) {
    float pitch = 0.5f + play * 0.1f;
    ThisGame.PlaySFX(3, pitch);
    // play % MusicSource walks the sources from 1 upward and wraps round to 0, so 32 plays reuse
    // the first sources; the music source is never handed an effect.
    ALuint source = ALsource[play % MusicSource];
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_PITCH), pitch) << play;
    EXPECT_EQ(SourceInt(source, AL_BUFFER), static_cast<int>(ALbuffer[3])) << play;
  }
  EXPECT_EQ(SourceInt(ALsource[MusicSource], AL_BUFFER), 0);
}

struct PlayCase {
  float pitch, vol, pan;
  int loop;
  float wantPitch, wantGain, wantX;
  int wantLoop;
};

TEST_F(Effects, ClampsPitchVolumeAndPanAndLoopsOnlyOnOne) {
  // Pitch is held to 0.25..16 and volume to 0..1, and pan is negated and held to -1..1 as the x
  // position, so 0.25 gives -0.25; only a loop value of 1 loops, so 2 does not.
  const PlayCase cases[] = {
      {0.1f, 2, -3, 2, 0.25f, 1, 1, AL_FALSE},
      {20, -1, 3, 1, 16, 0, -1, AL_TRUE},
      {1.5f, 0.5f, 0.25f, 0, 1.5f, 0.5f, -0.25f, AL_FALSE},
  };
  LoadLoud(3);
  int source = 0;
  for (const PlayCase& c : cases) {
    ASys.PlayWAV(3, c.pitch, c.vol, c.pan, c.loop);
    // A fresh device hands out sources from 1, so the n-th play lands on source n.
    ALuint s = ALsource[++source];
    ALfloat x = 0, y = 0, z = 0;
    alGetSource3f(s, AL_POSITION, &x, &y, &z);
    EXPECT_FLOAT_EQ(SourceFloat(s, AL_PITCH), c.wantPitch);
    EXPECT_FLOAT_EQ(SourceFloat(s, AL_GAIN), c.wantGain);
    EXPECT_FLOAT_EQ(x, c.wantX);
    EXPECT_EQ(SourceInt(s, AL_LOOPING), c.wantLoop);
  }
}

TEST_F(Effects, CoreScalesByTheEffectVolume) {
  LoadLoud(3);
  // Gain is SFXVol times the call's volume: 0.5 * 0.5 = 0.25, then 0.5 * 1 = 0.5.
  ThisGame.SFXVol = 0.5f;
  ThisGame.PlaySFX(3, 1, 0.5f);
  EXPECT_FLOAT_EQ(SourceFloat(ALsource[1], AL_GAIN), 0.25f);
  ThisGame.PlaySFX(3, 1);
  EXPECT_FLOAT_EQ(SourceFloat(ALsource[2], AL_GAIN), 0.5f);
  ThisGame.PlaySFX(3, 1, 1, 0.5f, 1);
  EXPECT_EQ(SourceInt(ALsource[3], AL_LOOPING), AL_TRUE);
}

TEST_F(Effects, PlainPlaysVaryThePitchWithinRange) {
  LoadLoud(3);
  std::vector<float> pitches;
  for (int play = 0; play < 200; play++) {
    ThisGame.PlaySFX(3);
    // Play n, counting from 0, lands on source (n + 1) % MusicSource, following the rotation.
    pitches.push_back(SourceFloat(ALsource[(play + 1) % MusicSource], AL_PITCH));
  }
  for (float p : pitches) {
    EXPECT_GE(p, 0.8f);
    EXPECT_LT(p, 1.2f);
  }
  // The pitches must differ and spread by more than 0.2 over 200 plays, which shows the variation
  // is real.
  EXPECT_NE(pitches[0], pitches[1]);
  EXPECT_GT(*std::max_element(pitches.begin(), pitches.end()) -
                *std::min_element(pitches.begin(), pitches.end()),
            0.2f);
}

TEST_F(Effects, PlainPlaysLeaveTheLevelGeneratorsSequenceAlone) {
  LoadLoud(3);
  auto draws = [&](bool play) {
    // Both runs use the same seed, so if PlaySFX drew its pitch from this generator the Rand
    // values would shift.
    ThisGame.SeedRnd(1000);
    std::vector<int> out;
    for (int i = 0; i < 8; i++) {
      if (play) ThisGame.PlaySFX(3);
      out.push_back(ThisGame.Rand(1, 6));
    }
    return out;
  };
  EXPECT_EQ(draws(true), draws(false));
}

TEST_F(Effects, UnloadedEffectsTakeNoSourceAndMissingFilesPlaySilence) {
  // Slot 50 was never loaded, so no source picks up a buffer.
  ThisGame.PlaySFX(50, 1);
  for (int s = 0; s < SoundSources; s++) EXPECT_EQ(SourceInt(ALsource[s], AL_BUFFER), 0);
  std::string log = LogOf([] {
    ThisGame.LoadSFX(20);
    ThisGame.PlaySFX(20, 1);
  });
  EXPECT_NE(log.find("Error Opening Wave"), std::string::npos);
  // The missing file still leaves buffer 20 attached to source 1 with no AL error, so it plays as
  // silence.
  EXPECT_EQ(SourceInt(ALsource[1], AL_BUFFER), static_cast<int>(ALbuffer[20]));
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// A FIFO or a directory in an effect's place loads as a missing file would,
// without waiting on it.
TEST_F(Effects, SpecialFilesLoadAsSilenceWithoutWaiting) {
  std::string audio = TestDir() + "/Data/570/audio/";
  // A directory stands in the place of 22.wav and a FIFO in the place of 21.wav; an open that
  // waited on the FIFO would block the test.
  std::filesystem::create_directories(audio + "22.wav");
  PlantedFifo fifo(audio + "21.wav");
  ASSERT_TRUE(fifo.Made());
  for (int n : {21, 22}) {
    std::string log = LogOf([n] { ThisGame.LoadSFX(n); });
    EXPECT_NE(log.find("Error Opening Wave"), std::string::npos) << n << ": " << log;
    EXPECT_EQ(BufferSize(ALbuffer[n]), 0) << n;
  }
  EXPECT_EQ(fifo.Freed(), 0) << "the load waited on the FIFO";
  std::filesystem::remove(audio + "22.wav");
}

TEST_F(Effects, ReloadWhilePlayingFreesEachSourceCleanly) {
  LoadLoud(3);
  LoadLoud(4);
  // Effect 3 lands on sources 1 and 3 (looping on 1) and effect 4 on source 2.
  ThisGame.PlaySFX(3, 1, 1, 0, 1);
  ThisGame.PlaySFX(4, 1);
  ThisGame.PlaySFX(3, 1, 1, 0, 1);
  // Reloading 3 detaches only the sources holding its buffer: sources 1 and 3 stop and drop it,
  // source 2 keeps playing, and the buffer is refilled to 44100 bytes.
  std::string log = LogOf([] { ThisGame.LoadSFX(3); });
  EXPECT_NE(log.find("Freeing Buffer 1\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Freeing Buffer 3\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Freeing Buffer 2\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  for (int s : {1, 3}) {
    EXPECT_EQ(SourceInt(ALsource[s], AL_BUFFER), 0);
    EXPECT_EQ(SourceInt(ALsource[s], AL_SOURCE_STATE), AL_STOPPED);
  }
  EXPECT_EQ(SourceInt(ALsource[2], AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_EQ(BufferSize(ALbuffer[3]), 44100);
}

TEST_F(Effects, LoadingEffectZeroLeavesTheMusicAlone) {
  AudioFile("song.wav", PlainWav(1, 8000, 8, 5 * MusicWavBlock));
  AudioFile("00.wav", PlainWav(1, 22050, 16, 1000));
  LogOf([] { ThisGame.PlayMusic("song.wav"); });
  // Loading effect 0 must free nothing the music uses: one buffer stays queued and the music
  // source keeps playing.
  std::string log = LogOf([] { ThisGame.LoadSFX(0); });
  EXPECT_EQ(log.find("Freeing"), std::string::npos) << log;
  EXPECT_EQ(MusicSet.Type, MusicWav);
  EXPECT_EQ(SourceInt(ALsource[MusicSource], AL_BUFFERS_QUEUED), 1);
  EXPECT_EQ(SourceInt(ALsource[MusicSource], AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(Effects, EffectNumbersOutsideTheTableAreRefused) {
  std::string log = LogOf([] {
    ThisGame.LoadSFX(-1);
    // SoundSlots is one past the last slot; both ends of the table are refused with a message and
    // bind no buffer.
    ThisGame.LoadSFX(SoundSlots, "x");
    ThisGame.PlaySFX(-3);
    ThisGame.PlaySFX(SoundSlots, 1);
  });
  EXPECT_NE(log.find("Bad Sound Number -1"), std::string::npos);
  EXPECT_NE(log.find("Bad Sound Number 105"), std::string::npos);
  for (int s = 0; s < SoundSources; s++) EXPECT_EQ(SourceInt(ALsource[s], AL_BUFFER), 0);
}

TEST_F(Effects, APlayedEffectIsHeard) {
  // A device with nothing played writes silence, a peak of 0; a loud effect must then peak above
  // 8000.
  EXPECT_EQ(PeakAfter([] {}), 0);
  EXPECT_GT(PeakAfter([this] {
              LoadLoud(3);
              ThisGame.PlaySFX(3, 1);
            }),
            8000);
}

struct PathCase {
  const char* file; // below Data/570/audio/
  int size;
  void (*load)();
};

TEST_F(Effects, NamesBecomePathsBelowTheDataFolder) {
  const PathCase cases[] = {
      {"07.wav", 100, [] { ThisGame.LoadSFX(7); }},
      {"12.wav", 120, [] { ThisGame.LoadSFX(12); }},
      {"sub/boom.wav", 140, [] { ThisGame.LoadSFX(5, "sub\\boom"); }},
      {"boom.WAV", 160, [] { ThisGame.LoadSFX(5, "boom.WAV"); }},
      {"zap.Wav", 180, [] { ThisGame.LoadSFX(5, "zap.Wav"); }},
      {"ab.wav", 200, [] { ThisGame.LoadSFX(5, "ab"); }},
      {"x.wAv.wav", 220, [] { ThisGame.LoadSFX(5, "x.wAv"); }},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.file);
    // Each file gets its own byte count, so the logged size shows which path was opened: a number
    // becomes two digits, backslashes become folders, ".wav" is added to "ab" and "x.wAv", and
    // boom.WAV and zap.Wav open as given.
    AudioFile(c.file, PlainWav(1, 22050, 8, c.size));
    std::string log = LogOf(c.load);
    EXPECT_NE(log.find(ThisGame.fstr("     Load %i bytes", c.size)), std::string::npos) << log;
  }
  EXPECT_NE(LogOf([] { ThisGame.LoadSFX(5, "sub\\boom"); }).find("Load Wave sub\\boom to 5"),
            std::string::npos);
  EXPECT_NE(LogOf([] { ThisGame.LoadSFX(7); }).find("Load SFX   : 7\n"), std::string::npos);
}

// With no device every call returns quietly and the game runs silent.
TEST(NoAudioDevice, EveryCallIsQuiet) {
  // This test sits outside the SoundTest fixture, so no device is open here.
  ASSERT_EQ(ALctx, nullptr);
  ThisGame.home = TestDir();
  ThisGame.GameNum = GameNumber;
  WriteBytes("Data/570/audio/03.wav", PlainWav(1, 22050, 16, 1000));
  WriteBytes("Data/570/audio/tune.wav", PlainWav(1, 22050, 16, 3 * MusicWavBlock));
  testing::internal::CaptureStderr();
  std::string log = LogOf([] {
    ThisGame.LoadSFX(3);
    ThisGame.PlaySFX(3);
    ThisGame.PlayMusic("tune.wav");
    ThisGame.MusicHandler();
    ASys.HandleMusicSys();
    ThisGame.StopMusic();
  });
  // Nothing reaches stderr and no Error appears in the log; no effect buffer is marked active and
  // no music type is set.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  EXPECT_EQ(ALbufferActive[3], 0);
  EXPECT_EQ(MusicSet.Type, 0);
}
