// Ogg fixtures made on the spot with the shared encoder: a sine tone per channel.
#include <cmath>

#include "OggEncoder.h"

#include "SoundFixtures.h"

static struct RemoveTestDir {
  ~RemoveTestDir() {
    std::error_code ignored;
    std::filesystem::remove_all(TestDirName(), ignored);
  }
} removeTestDir;

Bytes EncodeOgg(int channels, int rate, int frames) {
  std::vector<float> samples(static_cast<size_t>(channels) * frames);
  for (int i = 0; i < frames; i++)
    for (int c = 0; c < channels; c++)
      samples[i * channels + c] = 0.5f * std::sin(i * 0.05f * (c + 1));
  Bytes out;
  EXPECT_TRUE(EncodeOggVorbis(samples, channels, rate, nullptr, out));
  return out;
}
