// Shared by the sound tests: WAV and Ogg files built as bytes, a real OpenAL
// Soft device that records to a wave file, and readers for what it recorded.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <chrono>
#include <unistd.h>
#include <vector>

#include <AL/al.h>
#include <gtest/gtest.h>

#include "Backend.h"
#include "MyGame.h"

extern MyGame ThisGame;

// Sound files are plain byte strings.
using Bytes = std::string;

inline Bytes Le32(uint32_t v) {
  Bytes b(4, 0);
  for (int k = 0; k < 4; k++) b[k] = static_cast<char>((v >> (8 * k)) & 255);
  return b;
}

inline Bytes Le16(uint32_t v) { return Le32(v).substr(0, 2); }

inline Bytes Chunk(const char* tag, const Bytes& body) { return tag + Le32(body.size()) + body; }

inline Bytes FmtBody(int channels, int rate, int bits) {
  int align = channels * bits / 8;
  return Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}

// RIFF/WAVE around the given chunks, the "fmt " chunk included by the caller.
inline Bytes Riff(const Bytes& chunks) {
  return "RIFF" + Le32(chunks.size() + 4) + "WAVE" + chunks;
}

// A loud square wave: samples alternate between two extremes every 16 bytes.
inline Bytes Loud(size_t bytes) {
  Bytes b(bytes, 0);
  for (size_t i = 0; i < bytes; i++) b[i] = (i / 16) % 2 ? char(0x90) : char(0x70);
  return b;
}

inline Bytes PlainWav(int channels, int rate, int bits, size_t dataBytes) {
  return Riff(Chunk("fmt ", FmtBody(channels, rate, bits)) + Chunk("data", Loud(dataBytes)));
}

// An Ogg Vorbis file of the given length, encoded with libvorbisenc.
Bytes EncodeOgg(int channels, int rate, int frames);

// One scratch folder per test process, removed when the process ends.
inline std::string TestDirName() {
  return std::filesystem::temp_directory_path() / ("brimble_sound_" + std::to_string(getpid()));
}

inline std::string TestDir() {
  static std::string dir = [] {
    std::filesystem::create_directories(TestDirName());
    return TestDirName();
  }();
  return dir;
}

inline std::string WriteBytes(const std::string& name, const Bytes& bytes) {
  std::string path = TestDir() + "/" + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

inline std::string RecordingPath() { return TestDir() + "/recorded.wav"; }

// OpenAL Soft reads its configuration once per process, so every sound test in
// a process shares the wave writer, at a fixed 16-bit stereo layout.
inline void UseWaveWriter() {
  static bool done = [] {
    std::string conf =
        WriteBytes("alsoft.conf", "[general]\ndrivers=wave\nsample-type=int16\ndither=false\n"
                                  "channels=stereo\nfrequency=44100\n[wave]\nfile=" +
                                      RecordingPath() + "\n");
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    return true;
  }();
  (void)done;
}

// The largest sample magnitude in the recording, read after the device closed.
inline int RecordedPeak() {
  std::ifstream in(RecordingPath(), std::ios::binary);
  Bytes all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = all.find("data");
  int peak = 0;
  for (size_t i = at + 8; at != Bytes::npos && i + 1 < all.size(); i += 2) {
    int16_t s = static_cast<int16_t>((uint8_t)all[i] | ((uint8_t)all[i + 1] << 8));
    peak = std::max(peak, std::abs(int(s)));
  }
  return peak;
}

inline int OpenFileCount() {
  int n = 0;
  for (auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    n += entry.exists() ? 1 : 0;
  return n;
}

inline int SourceInt(ALuint source, ALenum what) {
  ALint v = 0;
  alGetSourcei(source, what, &v);
  return v;
}

inline float SourceFloat(ALuint source, ALenum what) {
  ALfloat v = 0;
  alGetSourcef(source, what, &v);
  return v;
}

inline int BufferSize(ALuint buffer) {
  ALint v = 0;
  alGetBufferi(buffer, AL_SIZE, &v);
  return v;
}

// Runs a call and returns what it printed to standard output.
template <class F> std::string LogOf(F call) {
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

// Every test starts with a freshly opened device and the game's data folder in
// the test directory.
class SoundTest : public testing::Test {
protected:
  void SetUp() override {
    UseWaveWriter();
    LogOf([] { ASys.OpenAudio(); });
    ASSERT_NE(ALctx, nullptr);
    ThisGame.home = TestDir();
    ThisGame.GameNum = GameNumber;
    ThisGame.SFXVol = 1;
    ThisGame.MusicVol = 1;
    MusicVolB = 1;
  }
  // Closing frees playing effects and a running stream without complaint.
  void TearDown() override {
    std::string log = LogOf([] { ASys.CloseAudio(); });
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  }
  // Runs the action on a fresh device, lets it play a while and returns the loudest
  // sample the device wrote out; the device is open again afterwards.
  template <class F> int PeakAfter(F action) {
    TearDown();
    LogOf([] { ASys.OpenAudio(); });
    action();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TearDown();
    int peak = RecordedPeak();
    LogOf([] { ASys.OpenAudio(); });
    return peak;
  }
  std::string AudioFile(const std::string& name, const Bytes& bytes) {
    return WriteBytes("Data/570/audio/" + name, bytes);
  }
};
