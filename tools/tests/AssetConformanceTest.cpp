// Checks the generated data directory against what the game loads and draws.
#include <vorbis/vorbisfile.h>

#include "VARNCore/FontWidths.h"

#include <gtest/gtest.h>
#include <lodepng.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The generated data directory that every image and sound check reads from.
const std::string Dir = ASSET_DIR;

struct Png {
  unsigned w = 0, h = 0;
  std::vector<unsigned char> px;
  // Pixels are RGBA, four bytes each, row by row; index 3 is alpha.
  const unsigned char* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Reports the decoder's error text next to the sheet name.
Png Load(const std::string& name) {
  Png p;
  unsigned err = lodepng::decode(p.px, p.w, p.h, Dir + "/" + name + ".png");
  EXPECT_EQ(err, 0u) << name << ": " << lodepng_error_text(err);
  return p;
}

// Ink bounds of one frame: frame f sits at column f % (w / side), row f / (w / side).
struct Box {
  // The sentinels let the first inked pixel set every bound; coordinates are relative to the
  // frame's own top-left corner.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  bool Empty() const { return count == 0; }
  int Width() const { return right - left + 1; }
};

// Scans one side-by-side cell and grows the box over every pixel with nonzero alpha.
Box Ink(const Png& p, int side, int frame) {
  int cols = static_cast<int>(p.w) / side;
  int x0 = (frame % cols) * side, y0 = (frame / cols) * side;
  Box b;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (p.At(x0 + x, y0 + y)[3] > 0) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y), ++b.count;
      }
  return b;
}

// The texture side the loader packs a sheet of c columns into, and whether all cells fit.
bool FitsTexture(int columns, int rows, int side) {
  // Each cell takes side plus 8 pixels; the row width is rounded up to a power of two from 64 to
  // 2048, and the square texture must hold every cell. With 12 columns of 32: cell 40, width 480
  // rounds to 512, and 512/40 gives 12 by 12, room for 144 cells.
  int cell = side + 8, tex = columns * cell;
  for (int p = 64; p <= 2048; p *= 2)
    if (tex <= p) {
      tex = p;
      break;
    }
  return (tex / cell) * (tex / cell) >= columns * rows;
}

// drawn frames must hold ink and unused frames must be fully transparent; minFrames is the least
// number of cells the sheet must have.
struct SheetCase {
  const char* name;
  int side;
  int minFrames;
  std::vector<int> drawn, unused;
};

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// In entplain, frame 0 (the blank) and frame 95 stay empty, and 1 to 94 hold the printable
// characters.
const SheetCase Sheets[] = {
    {"gfx", 32, 3, {0, 1, 2}, {}},
    {"bg", 32, 20, Join(Range(0, 15), {18, 19}), {16, 17}},
    {"hills", 64, 9, Range(0, 8), {}},
    {"icons", 64, 9, {0, 1, 3, 4, 5, 8}, {2, 6, 7}},
    {"entplain", 32, 96, Range(1, 94), {0, 95}},
    {"options", 32, 12, {0, 1, 2, 3, 6, 7, 8, 9, 10, 11}, {4, 5}},
    {"particles", 32, 60, Range(0, 59), {}},
    {"VARNLogo", 32, 625, {312}, {}},
};

// Lets gtest print a sheet case by its name in failure messages.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SheetLayout : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetLayout, FramesSitWhereTheGameDrawsThem) {
  const SheetCase& c = GetParam();
  Png p = Load(c.name);
  ASSERT_GT(p.w, static_cast<unsigned>(c.side)) << "a sheet must be wider than one sprite";
  EXPECT_EQ(p.w % c.side, 0u);
  EXPECT_EQ(p.h % c.side, 0u);
  // Frames are numbered left to right, then top to bottom, over this grid.
  int cols = static_cast<int>(p.w) / c.side, rows = static_cast<int>(p.h) / c.side;
  EXPECT_GE(cols * rows, c.minFrames);
  EXPECT_TRUE(FitsTexture(cols, rows, c.side)) << "sheet does not fit the loader's texture";
  for (int f : c.drawn) EXPECT_FALSE(Ink(p, c.side, f).Empty()) << c.name << " frame " << f;
  for (int f : c.unused) EXPECT_TRUE(Ink(p, c.side, f).Empty()) << c.name << " frame " << f;
}

// Names each instance after its sheet.
INSTANTIATE_TEST_SUITE_P(Assets, SheetLayout, testing::ValuesIn(Sheets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetShape, ExactSizesWhereTheGameCountsOnThem) {
  Png particles = Load("particles"), emblem = Load("VARNLogo");
  // Twelve 32-pixel frames per row and at least five rows give the 60 particle frames.
  EXPECT_EQ(particles.w, 12u * 32u) << "12 particle frames per row";
  EXPECT_GE(particles.h, 5u * 32u);
  EXPECT_EQ(emblem.w, 800u);
  EXPECT_EQ(emblem.h, 800u);
  int inked = 0;
  // The 800 by 800 emblem is 25 by 25 tiles of 32; at least 208 of the 625 must hold ink.
  for (int f = 0; f < 625; ++f) inked += !Ink(emblem, 32, f).Empty();
  EXPECT_GE(inked, 625 / 3) << "the loading screen rebuilds the emblem from its tiles";
  for (const char* name : {"menu_back", "menu_front"}) {
    Png p = Load(name);
    EXPECT_EQ(p.w, 512u) << name;
    EXPECT_EQ(p.h, 512u) << name;
  }
}

TEST(SheetShape, LogoSitsInItsBand) {
  Png logo = Load("logo");
  ASSERT_EQ(logo.w, 1024u);
  ASSERT_EQ(logo.h, 1024u);
  int inBand = 0, outside = 0;
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x)
      if (logo.At(x, y)[3] > 0) (y >= 256 && y <= 767 ? inBand : outside)++;
  EXPECT_EQ(outside, 0);
  // More than an eighth of that band, 65536 pixels, must be inked.
  EXPECT_GT(inBand, 1024 * 512 / 8) << "the title should be bold";
}

TEST(Colours, KeyColoursNeverOpaque) {
  for (const char* name : {"gfx", "bg", "hills", "icons", "entplain", "options", "particles",
                           "logo", "VARNLogo", "menu_back", "menu_front"}) {
    Png p = Load(name);
    int keyed = 0;
    for (size_t i = 0; i < p.px.size(); i += 4) {
      const unsigned char* c = &p.px[i];
      // A channel within 4 of full or empty counts toward the key colour; such a pixel is allowed
      // only at zero alpha.
      bool magenta = c[0] >= 251 && c[1] <= 4 && c[2] >= 251,
           cyan = c[0] <= 4 && c[1] >= 251 && c[2] >= 251;
      if ((magenta || cyan) && c[3] > 0) ++keyed;
    }
    EXPECT_EQ(keyed, 0) << name;
  }
}

TEST(Colours, TintedArtIsWhiteOrLightGrey) {
  for (const char* name : {"entplain", "particles"}) {
    Png p = Load(name);
    for (size_t i = 0; i < p.px.size(); i += 4) {
      const unsigned char* c = &p.px[i];
      if (c[3] == 0) continue;
      // Each visible pixel must be light, lowest channel at least 180, and near grey, channels no
      // more than 40 apart. ASSERT stops at the first bad pixel.
      int lo = std::min({c[0], c[1], c[2]}), hi = std::max({c[0], c[1], c[2]});
      ASSERT_GE(lo, 180) << name << " pixel " << i / 4;
      ASSERT_LE(hi - lo, 40) << name << " pixel " << i / 4;
    }
  }
}

// Averages hue as unit vectors, so 350 and 10 degrees average to 0, not 180.
float MeanHue(const Png& p, int side, int frame) {
  int cols = static_cast<int>(p.w) / side;
  float sx = 0, sy = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const unsigned char* c = p.At((frame % cols) * side + x, (frame / cols) * side + y);
      float r = c[0] / 255.0f, g = c[1] / 255.0f, b = c[2] / 255.0f;
      float hi = std::max({r, g, b}), lo = std::min({r, g, b});
      // Transparent pixels and greyish ones, with a channel spread under 0.35, carry no reliable
      // hue and are skipped.
      if (c[3] == 0 || hi - lo < 0.35f) continue;
      // The usual RGB-to-hue rule in sixths of a turn, chosen by whichever channel is largest; the
      // red case adds 6 and wraps so the result is never negative.
      float h = hi == r   ? std::fmod((g - b) / (hi - lo) + 6, 6.0f)
                : hi == g ? (b - r) / (hi - lo) + 2
                          : (r - g) / (hi - lo) + 4;
      sx += std::cos(h * 60 * 3.14159265f / 180), sy += std::sin(h * 60 * 3.14159265f / 180);
    }
  // Folds the atan2 result into 0 to 360 degrees.
  return std::fmod(std::atan2(sy, sx) * 180 / 3.14159265f + 360, 360.0f);
}

// The squash burst takes the enemy's hue, so each body must wear it.
TEST(LevelSheet, EnemiesWearTheirBurstColours) {
  Png bg = Load("bg");
  // Target hues for enemy frames 12 to 15, in that order.
  const float hues[4] = {60, 130, 320, 0};
  for (int k = 0; k < 4; ++k) {
    // Hue distance is taken round the circle: 350 against a target of 0 gives d of 350 and a
    // distance of 10.
    float d = std::fabs(MeanHue(bg, 32, 12 + k) - hues[k]);
    EXPECT_LT(std::min(d, 360 - d), 40) << "enemy frame " << 12 + k;
    // A bottom of 30 or more in a 32-pixel cell puts ink in the last two rows.
    EXPECT_GE(Ink(bg, 32, 12 + k).bottom, 30)
        << "enemy frame " << 12 + k << " stands on the bottom row";
  }
}

TEST(LevelSheet, PickupsAndBulletHaveTheirSizes) {
  Png bg = Load("bg"), gfx = Load("gfx");
  // Frame 18 is the heart, 14 to 16 pixels wide.
  EXPECT_GE(Ink(bg, 32, 18).Width(), 14);
  EXPECT_LE(Ink(bg, 32, 18).Width(), 16);
  float heartHue = MeanHue(bg, 32, 18);
  // Distance from 0 degrees round the circle, so hues just under 360 also pass.
  EXPECT_LT(std::min(heartHue, 360 - heartHue), 25) << "the heart is red";
  EXPECT_GE(Ink(bg, 32, 11).Width(), 12);
  EXPECT_LE(Ink(bg, 32, 11).Width(), 16);
  // Frame 1 of gfx must have its lowest ink in row 26, 27 or 28.
  EXPECT_NEAR(Ink(gfx, 32, 1).bottom, 27, 1) << "the player's feet";
}

// Blocks are laid in random order: every edge column must match every other block's.
TEST(LevelSheet, BlocksTileInAnyOrder) {
  Png bg = Load("bg");
  int cols = static_cast<int>(bg.w) / 32;
  for (int f = 0; f < 6; ++f) {
    // Every one of the 1024 pixels is opaque.
    EXPECT_EQ(Ink(bg, 32, f).count, 32 * 32) << "block " << f << " is solid";
    int x0 = (f % cols) * 32, y0 = (f / cols) * 32;
    for (int y = 0; y < 32; ++y)
      for (int edge : {0, 31})
        EXPECT_TRUE(
            std::equal(bg.At(x0 + edge, y0 + y), bg.At(x0 + edge, y0 + y) + 4, bg.At(edge, y)))
            << "block " << f << " column " << edge << " row " << y;
  }
}

TEST(Scenery, SilhouettesStandOnTheBottomEdge) {
  Png hills = Load("hills");
  for (int f = 0; f < 9; ++f) {
    Box b = Ink(hills, 64, f);
    // Row 63 is the cell's last row.
    EXPECT_EQ(b.bottom, 63) << "piece " << f;
    EXPECT_GT(b.top, 0) << "piece " << f << " leaves the sky clear above";
  }
}

// Scenery is drawn 8 wide by 4 high among the platforms: a top lying flat for 4 columns is as
// wide as a block and looks like somewhere to land, and a bright patch like a pick-up.
TEST(Scenery, NothingReadsAsABlockOrAPickup) {
  Png hills = Load("hills");
  int cols = static_cast<int>(hills.w) / 64;
  for (int f = 0; f < 9; ++f) {
    int x0 = (f % cols) * 64, y0 = (f / cols) * 64;
    // Rows above the cell count as transparent, so ink in row 0 counts as a top.
    auto opaque = [&](int x, int y) { return y >= 0 && hills.At(x0 + x, y0 + y)[3] > 0; };
    int widestTop = 0, brightest = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0, run = 0; x < 64; ++x) {
        // Counts unbroken opaque pixels with clear space above them along a row; a top 4 pixels
        // wide reaches 4 and fails.
        run = opaque(x, y) && !opaque(x, y - 1) ? run + 1 : 0;
        widestTop = std::max(widestTop, run);
        const unsigned char* c = hills.At(x0 + x, y0 + y);
        // Brightness is the largest channel of any visible pixel.
        if (c[3] > 0) brightest = std::max({brightest, int{c[0]}, int{c[1]}, int{c[2]}});
      }
    EXPECT_LT(widestTop, 4) << "piece " << f << " has a flat top a block wide";
    EXPECT_LE(brightest, 128) << "piece " << f << " has a bright patch";
  }
}

TEST(Font, GlyphsStayInsideTheirWidths) {
  Png font = Load("entplain");
  for (int code = 33; code < 127; ++code) {
    // Frame code minus 32, so '!' is frame 1 and the blank is frame 0.
    Box b = Ink(font, 32, code - 32);
    ASSERT_FALSE(b.Empty()) << "character " << code;
    EXPECT_GE(b.left, 1) << "character " << code;
    // fontw is indexed like the frames; ink must stop at least one column short of the glyph's
    // width, and one column in from the left.
    EXPECT_LE(b.right, fontw[code - 32] - 2) << "character " << code;
  }
  for (int code = 'A'; code <= 'Z'; ++code) {
    Box b = Ink(font, 32, code - 32);
    // 15.5 is the middle of a 32-pixel cell.
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 15.5, 2.0)
        << "capital " << static_cast<char>(code) << " is centred";
  }
}

// ---- Sound

std::vector<unsigned char> ReadAll(const std::string& path) {
  // A missing file gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  // Little-endian: bytes 0x44 0xAC 0x00 0x00 read from the top down give 0xAC44, 44100.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<int16_t> samples;
};

// Parses the way the game's effect loader does: "fmt " must be the first chunk.
Wav ParseWav(const std::vector<unsigned char>& b) {
  Wav w;
  // Bytes 8 to 15 must read "WAVEfmt ", so the format chunk sits straight after the RIFF header;
  // any other layout returns format 0.
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
    return w;
  uint32_t fmtSize = Le(b, 16, 4);
  w.format = static_cast<int>(Le(b, 20, 2)), w.channels = static_cast<int>(Le(b, 22, 2));
  w.rate = static_cast<int>(Le(b, 24, 4)), w.bits = static_cast<int>(Le(b, 34, 2));
  // The chunk walk starts after the format chunk's 8-byte header and body; each step skips a
  // header and its stated size.
  for (size_t at = 20 + fmtSize; at + 8 <= b.size();) {
    uint32_t size = Le(b, at + 4, 4);
    // Only a data chunk lying wholly inside the file adds samples, read as signed 16-bit pairs.
    if (std::string(b.begin() + at, b.begin() + at + 4) == "data" && at + 8 + size <= b.size())
      for (size_t i = 0; i + 1 < size; i += 2)
        w.samples.push_back(static_cast<int16_t>(Le(b, at + 8 + i, 2)));
    at += 8 + size;
  }
  return w;
}

struct EffectCase {
  int number;
  float minSeconds, maxSeconds;
};

// Lengths in seconds per effect number; 0 and 9 are left out on purpose and checked absent below.
const EffectCase Effects[] = {
    {1, 0.05f, 0.3f},  {2, 0.05f, 0.3f},  {3, 0.05f, 0.3f},  {4, 0.03f, 0.2f},  {5, 0.03f, 0.2f},
    {6, 0.03f, 0.2f},  {7, 0.05f, 1.0f},  {8, 0.8f, 1.3f},   {10, 0.05f, 1.0f}, {11, 0.05f, 1.0f},
    {12, 0.05f, 1.0f}, {13, 0.05f, 1.0f}, {14, 0.05f, 1.0f}, {15, 0.05f, 1.0f}, {16, 0.05f, 1.0f},
    {17, 0.05f, 1.0f}, {18, 0.05f, 1.0f}, {19, 0.05f, 1.5f}, {95, 1.0f, 3.0f},  {98, 0.03f, 0.5f},
    {99, 0.01f, 0.3f}};

std::string EffectPath(int n) {
  char name[16];
  // Two digits, so effect 7 is "07.wav".
  std::snprintf(name, sizeof name, "%02d.wav", n);
  return Dir + "/audio/" + name;
}

void PrintTo(const EffectCase& c, std::ostream* os) { *os << "effect " << c.number; }

class EffectFile : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectFile, LoadsAsPcmOfTheRightLength) {
  const EffectCase& c = GetParam();
  Wav w = ParseWav(ReadAll(EffectPath(c.number)));
  ASSERT_EQ(w.format, 1) << "PCM with \"fmt \" first";
  EXPECT_EQ(w.bits, 16);
  ASSERT_TRUE(w.channels == 1 || w.channels == 2);
  ASSERT_GT(w.rate, 0);
  // Frames over rate: 22050 mono samples at 22050 Hz give 1.0 second.
  float seconds = static_cast<float>(w.samples.size()) / w.channels / w.rate;
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);
  int peak = 0;
  for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The peak must be loud enough to hear yet below 32000, short of full scale.
  EXPECT_GT(peak, 4000) << "audible";
  EXPECT_LT(peak, 32000) << "not clipped";
  // The last sample must be near silence.
  EXPECT_LT(std::abs(w.samples.back()), 300) << "ends without a click";
}

INSTANTIATE_TEST_SUITE_P(Assets, EffectFile, testing::ValuesIn(Effects), [](const auto& info) {
  return "Effect" + std::to_string(info.param.number);
});

TEST(EffectSet, NumbersTheGameNeverLoadsAreAbsent) {
  EXPECT_FALSE(std::filesystem::exists(EffectPath(0)));
  EXPECT_FALSE(std::filesystem::exists(EffectPath(9)));
}

TEST(Music, OpensAndLoopsWithoutAClick) {
  OggVorbis_File v;
  ASSERT_EQ(ov_fopen((Dir + "/audio/usage.ogg").c_str(), &v), 0);
  const vorbis_info* info = ov_info(&v, -1);
  int channels = info->channels;
  long rate = info->rate;
  EXPECT_GE(channels, 1);
  EXPECT_LE(channels, 2);
  // ov_read below is asked for 32768 bytes, exactly this block of 16384 shorts.
  std::vector<short> pcm, block(16384);
  int section = 0;
  // Arguments ask for little-endian, 2-byte, signed samples; n is in bytes, so n/2 samples are
  // kept.
  for (long n;
       (n = ov_read(&v, reinterpret_cast<char*>(block.data()), 32768, 0, 2, 1, &section)) > 0;)
    pcm.insert(pcm.end(), block.begin(), block.begin() + n / 2);
  ov_clear(&v);
  // Frames are whole sets of one sample per channel.
  size_t frames = pcm.size() / channels;
  double seconds = static_cast<double>(frames) / rate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 90.0);
  // A click is a jump well beyond every step the signal takes just before and after the seam.
  auto at = [&](size_t frame, int ch) { return static_cast<double>(pcm[frame * channels + ch]); };
  // Compares the jump across the loop seam with the steps in the first and last 32 frames.
  const size_t window = 32;
  for (int ch = 0; ch < channels; ++ch) {
    double largest = 0;
    for (size_t i = 1; i < window; ++i)
      largest = std::max({largest, std::fabs(at(i, ch) - at(i - 1, ch)),
                          std::fabs(at(frames - i, ch) - at(frames - i - 1, ch))});
    double seam = std::fabs(at(0, ch) - at(frames - 1, ch));
    // If the largest nearby step is 200, the seam may jump at most 332.
    EXPECT_LE(seam, 1.5 * largest + 32) << "channel " << ch << ": the end jumps into the start";
  }
}

// ---- Determinism: two fresh runs of the generator give the same bytes.

std::string RunGenerator(const std::string& tag) {
  // Each run gets its own folder named by tag and process id, emptied first so old output cannot
  // pass as new.
  std::string dir = (std::filesystem::temp_directory_path() /
                     ("brimble-assets-" + tag + "-" + std::to_string(::getpid())))
                        .string();
  std::filesystem::remove_all(dir);
  // Both paths are quoted so spaces survive the shell.
  std::string cmd = std::string("\"") + ASSETGEN_PATH + "\" \"" + dir + "\"";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return dir;
}

TEST(Generator, SameBytesEveryRun) {
  std::string a = RunGenerator("a"), b = RunGenerator("b");
  int files = 0;
  // Run a lists the files; each must exist byte for byte in run b and in the build's data
  // directory.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(a)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = std::filesystem::relative(entry.path(), a).string();
    EXPECT_EQ(ReadAll(entry.path().string()), ReadAll(b + "/" + rel)) << rel;
    EXPECT_EQ(ReadAll(entry.path().string()), ReadAll(Dir + "/" + rel))
        << rel << " differs from the build's copy";
    ++files;
  }
  // 11 images, 21 effects and one tune.
  EXPECT_EQ(files, 11 + 21 + 1);
  std::filesystem::remove_all(a);
  std::filesystem::remove_all(b);
}

} // namespace
