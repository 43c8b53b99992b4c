/*
 * Loads PNG files into image slots through ASys.GetPNG and the game's LoadImg, LoadFont and
 * LoadImgFull, then checks the packed square texture, frame counts, cell sizes, key colours,
 * refusals and size limits read from the header. Each test writes its files into a per-process
 * temp directory that is removed afterwards. Load captures what a load prints, and Texel reads
 * RGBA bytes from a slot's texture. Sheet sprites sit 4 pixels into cells 8 pixels wider than the
 * sprite, so a 32-pixel sprite takes a 40-pixel cell.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <lodepng.h>
#include <zlib.h>

#include "GLRecorder.h"
#include "PlantedFifo.h"

#include "Backend.h"
#include "MyGame.h"

namespace {

namespace fs = std::filesystem;

// PNG fixtures are written fresh into a temp directory; sprite k of a sheet is
// filled with red 10 k + 5 so its frame can be found in the packed texture.
class Images : public ::testing::Test {
protected:
  fs::path dir;
  void SetUp() override {
    // getpid keeps concurrent runs of the suite from sharing a directory.
    dir = fs::temp_directory_path() / ("brimble_images_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The scaled sizes in the layout cases are measured against this 800-unit width.
    ASys.VirtualWidth = 800;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Write(const std::string& name, unsigned w, unsigned h, unsigned sprite,
                    std::vector<unsigned char> pixels = {}) {
    // With no pixels given, pixel (x, y) belongs to sprite k = row × sprites per row + column and
    // gets red 10k + 5. In a 256-wide sheet of 32s, pixel (4, 40) is sprite 1 × 8 + 0 = 8, with
    // red 85.
    if (pixels.empty()) {
      pixels.resize(static_cast<size_t>(w) * h * 4);
      for (unsigned y = 0; y < h; y++) {
        for (unsigned x = 0; x < w; x++) {
          unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
          unsigned k = (y / sprite) * (w / sprite) + x / sprite;
          p[0] = static_cast<unsigned char>(10 * k + 5);
          p[1] = 7;
          p[2] = 9;
          p[3] = 255;
        }
      }
    }
    std::string path = (dir / name).string();
    EXPECT_EQ(lodepng::encode(path, pixels, w, h), 0u);
    return path;
  }

  std::string Load(int n, const std::string& path, unsigned size) {
    testing::internal::CaptureStdout();
    ASys.GetPNG(n, path.c_str(), size);
    return testing::internal::GetCapturedStdout();
  }

  static const unsigned char* Texel(int n, int x, int y) {
    // The texture is row-major RGBA, with a stride equal to the texture side iSize[n].
    return &Image[n][(static_cast<size_t>(y) * iSize[n] + x) * 4];
  }
};

struct LayoutCase {
  unsigned w, h, size;
  int frames, across, side;
  float cellInTexture, scaled;
  const char* log;
};

TEST_F(Images, LayoutOfSingleImagesAndSheets) {
  // The scaled size is the cell width over the 800-unit view. A single 32 image gives 32 / 800 =
  // 0.04, while a 32 sprite in a sheet uses its 40-pixel cell and gives 0.05. In these cases a
  // picture no wider than its size loads as a single image, and a 64x16 sheet of 32s has no full
  // row, so it gives 0 frames.
  const LayoutCase cases[] = {
      {32, 32, 32, 1, 32, 32, 1.0f, 0.04f, "    Loaded 32x32 Image"},
      {256, 64, 32, 16, 12, 512, 0.078125f, 0.05f, "Loaded Spritesheet of 16 x 32x32 sprites"},
      {60, 48, 48, 1, 1, 64, 56 / 64.0f, 0.07f, "Loaded Spritesheet of 1 x 48x48 sprites"},
      {80, 32, 32, 2, 3, 128, 40 / 128.0f, 0.05f, "Loaded Spritesheet of 2 x 32x32 sprites"},
      {1024, 64, 64, 16, 28, 2048, 72 / 2048.0f, 0.09f, "of 16 x 64x64 sprites"},
      {1920, 32, 32, 60, 60, 2400, 40 / 2400.0f, 0.05f, "of 60 x 32x32 sprites"},
      {40, 300, 40, 1, 40, 40, 1.0f, 0.05f, "    Loaded 40x40 Image"},
      {64, 16, 32, 0, 3, 128, 40 / 128.0f, 0.05f, "of 0 x 32x32 sprites"},
      // One column, ten rows: the side grows until all ten cells fit.
      {33, 320, 32, 10, 6, 256, 40 / 256.0f, 0.05f, "of 10 x 32x32 sprites"},
  };
  for (const LayoutCase& c : cases) {
    // Every case reuses slot 3 and the same file name, so each load must fully replace the one
    // before.
    std::string out = Load(3, Write("layout.png", c.w, c.h, c.size), c.size);
    std::string name = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_NE(out.find(c.log), std::string::npos) << name << ": " << out;
    EXPECT_EQ(ASys.iFrames[3], c.frames) << name;
    EXPECT_EQ(iFramesW[3], c.across) << name;
    EXPECT_EQ(iSize[3], c.side) << name;
    EXPECT_FLOAT_EQ(iFramesWz[3], c.cellInTexture) << name;
    EXPECT_FLOAT_EQ(ASys.iSizeScaled[3], c.scaled) << name;
    EXPECT_EQ(ASys.iFramesSquare[3], static_cast<int>(c.size)) << name;
    // Four bytes per texel over the whole square, side × side.
    EXPECT_EQ(Image[3].size(), static_cast<size_t>(c.side) * c.side * 4) << name;
    EXPECT_TRUE(ImageBlur[3].empty()) << name << ": no blur block until a blur is drawn";
    // Cells per row squared is at least the frame count: 3 × 3 = 9 ≥ 2 for the 80x32 sheet, and 6
    // × 6 = 36 ≥ 10 for the tall one.
    EXPECT_TRUE(iFramesW[3] * iFramesW[3] >= c.frames) << name << ": every cell fits";
  }
}

TEST_F(Images, SheetFramesLandInTheirCells) {
  // A 256x64 sheet of 32s has 16 frames on a 512 texture with 12 cells per row, so frames 0 to 11
  // fill the first texture row.
  Load(4, Write("sheet.png", 256, 64, 32), 32);
  // Frame 12 is the fifth sprite of the sheet's second row and the first cell of
  // the texture's second row.
  const unsigned char* p = Texel(4, 4, 44);
  EXPECT_EQ(p[0], 10 * 12 + 5);
  EXPECT_EQ(p[3], 255);
  // Frame 15 sits in column 3 of texture row 1, and its last pixel is 4 + 31 into a 40-pixel cell.
  const unsigned char* last = Texel(4, 3 * 40 + 4 + 31, 40 + 4 + 31); // frame 15, far corner
  EXPECT_EQ(last[0], 10 * 15 + 5);
  // The ring round a sprite is see-through but takes its neighbours' colour.
  const unsigned char* ring = Texel(4, 3, 44);
  EXPECT_EQ(ring[3], 0);
  EXPECT_EQ(ring[0], 10 * 12 + 5);
  EXPECT_EQ(ring[1], 7);
  // x 2 is two pixels out from the sprite and stays zero.
  EXPECT_EQ(Texel(4, 2, 44)[0], 0); // two pixels out: no visible neighbour
  EXPECT_EQ(Texel(4, 0, 0)[3], 0);
}

TEST_F(Images, TallSheetPacksEveryFrame) {
  Load(5, Write("tall.png", 33, 320, 32), 32);
  for (int f = 0; f < 10; f++) {
    // With 6 cells per row on a 256 texture, frame 7 sits at column 1, row 1, giving (44, 44).
    // Adding 10 samples inside the sprite.
    int x = (f % iFramesW[5]) * 40 + 4, y = (f / iFramesW[5]) * 40 + 4;
    EXPECT_EQ(Texel(5, x + 10, y + 10)[0], 10 * f + 5) << f;
  }
}

TEST_F(Images, KeyColoursBecomeSeeThrough) {
  // Single image 2 x 2 at size 2: magenta, near-magenta, cyan, opaque grey.
  std::vector<unsigned char> px = {255, 0,   255, 255, 250, 0,  255, 255,
                                   4,   251, 251, 255, 90,  90, 90,  255};
  // The size equals the width, so these four pixels load as a single image.
  Load(6, Write("keys.png", 2, 2, 2, px), 2);
  // Pure magenta and the cyan pixel come out all zero, while the pixel with red 250 and the grey
  // one stay as written.
  const unsigned char want[4][4] = {
      {0, 0, 0, 0}, {250, 0, 255, 255}, {0, 0, 0, 0}, {90, 90, 90, 255}};
  for (int k = 0; k < 4; k++)
    for (int b = 0; b < 4; b++) EXPECT_EQ(Image[6][k * 4 + b], want[k][b]) << k << "," << b;

  // Sheet of two 2-pixel sprites: the magenta pixel turns see-through and takes
  // the average of its visible neighbours.
  std::vector<unsigned char> sheet(4 * 2 * 4);
  // Pixel k of the 4x2 sheet gets red 20k, green 100, blue 50 and full alpha.
  for (int k = 0; k < 8; k++) {
    unsigned char v = static_cast<unsigned char>(k * 20);
    sheet[k * 4 + 0] = v, sheet[k * 4 + 1] = 100, sheet[k * 4 + 2] = 50, sheet[k * 4 + 3] = 255;
  }
  // Overwrites pixel 0 with magenta, keeping its alpha of 255.
  sheet[0] = 255, sheet[1] = 0, sheet[2] = 255; // top-left pixel of sprite 0
  Load(7, Write("keysheet.png", 4, 2, 2, sheet), 2);
  // Frame 0's first pixel lands 4 in from the texture corner, at (4, 4).
  const unsigned char* keyed = Texel(7, 4, 4);
  EXPECT_EQ(keyed[3], 0);
  // Visible neighbours inside the sprite: (5,4) red 20, (4,5) red 80, (5,5) red 100.
  EXPECT_EQ(keyed[0], (20 + 80 + 100) / 3);
  EXPECT_EQ(keyed[1], 100);
}

TEST_F(Images, SmallSingleImagesCopyOnlyWhatTheyHave) {
  std::vector<unsigned char> px(3 * 2 * 4, 200); // 3 wide, 2 high, opaque
  // Slot holds junk from an earlier load first, which must not show through.
  Load(8, Write("junk.png", 4, 4, 4), 4);
  // The 3x2 picture at size 4 must fill only its corner and clear the rest, leaving none of the
  // earlier pixels.
  Load(8, Write("small.png", 3, 2, 4, px), 4);
  EXPECT_EQ(ASys.iFrames[8], 1);
  ASSERT_EQ(Image[8].size(), 4u * 4 * 4);
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 4; x++)
      EXPECT_EQ(Texel(8, x, y)[3], x < 3 && y < 2 ? 200 : 0) << x << "," << y;
}

TEST_F(Images, RefusedLoadsLeaveTheSlotEmpty) {
  std::string ok = Write("ok.png", 32, 32, 32);
  PlantedFifo fifo((dir / "fifo.png").string());
  ASSERT_TRUE(fifo.Made());
  // These cases cover files that can't be read, sizes rejected up front and a sheet too large to
  // pack. static_cast<unsigned>(-32) is a huge unsigned value, so like 5000 it is out of range,
  // and 3000 one-pixel sprites need 3000 cells of 9 pixels.
  struct Case {
    const char* name;
    std::string path;
    unsigned size;
    const char* log;
  } cases[] = {
      {"missing file", (dir / "none.png").string(), 32, "OMGERRORZ"},
      {"a FIFO nobody writes", (dir / "fifo.png").string(), 32, "OMGERRORZ"},
      {"a directory", dir.string(), 32, "OMGERRORZ"},
      {"size 0", ok, 0, "out of range"},
      {"huge sprite", ok, 5000, "out of range"},
      {"size from a negative int", ok, static_cast<unsigned>(-32), "out of range"},
      {"sheet too wide to pack", Write("wide.png", 3000, 1, 1), 1, "too large"},
  };
  for (const Case& c : cases) {
    // A good picture is reloaded each time, so a refusal is seen turning 1 frame into -1 rather
    // than finding -1 already there.
    Load(9, ok, 32);
    ASSERT_EQ(ASys.iFrames[9], 1);
    std::string out = Load(9, c.path, c.size);
    EXPECT_NE(out.find(c.log), std::string::npos) << c.name << ": " << out;
    EXPECT_EQ(ASys.iFrames[9], -1) << c.name;
  }
  EXPECT_EQ(fifo.Freed(), 0) << "a load waited on the FIFO";
}

// A PNG chunk: length, tag, body and the checksum over tag and body.
static std::string PngChunk(const char* tag, const std::string& body) {
  std::string out;
  // The body length goes first as four big-endian bytes, as PNG lays out a chunk.
  for (int k = 3; k >= 0; k--) out += static_cast<char>((body.size() >> (8 * k)) & 255);
  std::string tagged = tag + body;
  // The CRC covers the tag and the body but not the length.
  unsigned crc =
      lodepng_crc32(reinterpret_cast<const unsigned char*>(tagged.data()), tagged.size());
  out += tagged;
  for (int k = 3; k >= 0; k--) out += static_cast<char>((crc >> (8 * k)) & 255);
  return out;
}

// A w x h PNG of one-bit grey; with rows, its pixels are all black and the file
// stays small however many there are; without, it holds the header alone.
static std::string GreyPng(unsigned w, unsigned h, bool rows) {
  std::string ihdr;
  for (unsigned v : {w, h})
    for (int k = 3; k >= 0; k--) ihdr += static_cast<char>((v >> (8 * k)) & 255);
  ihdr += std::string("\x01\x00\x00\x00\x00", 5);
  std::string png = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", ihdr);
  if (rows) {
    // A row is a filter byte plus one bit per pixel rounded up to whole bytes, all zero. For w
    // 8192 that is 1 + 1024 bytes.
    std::vector<unsigned char> row(1 + (w + 7) / 8, 0), out(1 << 16);
    std::string idat;
    z_stream z{};
    deflateInit(&z, 9);
    // Runs h + 1 times: h passes feed one row each, and the last feeds nothing and finishes the
    // stream.
    for (unsigned y = 0; y <= h; y++) {
      z.next_in = row.data();
      z.avail_in = y < h ? static_cast<unsigned>(row.size()) : 0;
      // The inner loop repeats while deflate fills the whole 64 KiB output buffer, so no pending
      // output is left behind.
      do {
        z.next_out = out.data();
        z.avail_out = static_cast<unsigned>(out.size());
        deflate(&z, y < h ? Z_NO_FLUSH : Z_FINISH);
        idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
      } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    png += PngChunk("IDAT", idat);
  }
  return png + PngChunk("IEND", "");
}

static int Decodes = 0;
// Together with Decodes, this lets a test tell whether a load got as far as decoding.
static unsigned (*RealDecode)(std::vector<unsigned char>&, unsigned&, unsigned&,
                              const std::vector<unsigned char>&) = nullptr;
static unsigned CountedDecode(std::vector<unsigned char>& pixels, unsigned& w, unsigned& h,
                              const std::vector<unsigned char>& file) {
  Decodes++;
  return RealDecode(pixels, w, h, file);
}

struct SizeCase {
  const char* name;
  unsigned w, h, size;
  bool rows;
  int textureLimit; // what the driver reports, 0 for no context yet
  bool refused;
};

// Whether a picture is too large is read from its header: a refused one never
// reaches the decoder, so none of its pixels is ever allocated.
TEST_F(Images, PicturesTooLargeAreRefusedFromTheHeader) {
  // An 8192x32 sheet of 32s has 256 frames, and 256 × 40 = 10240 pixels. A 6000-wide sheet has 187
  // frames, and 187 × 40 = 7480, which passes with no limit or a 16384 one but fails a 4096 one.
  const SizeCase cases[] = {
      {"16384 square, a small file", 16384, 16384, 32, true, 0, true},
      {"8192 wide sheet of 32-pixel sprites packs to 10240", 8192, 32, 32, false, 0, true},
      {"single image 16384 tall", 32, 16384, 32, false, 0, true},
      {"sheet packing to 7480", 6000, 32, 32, false, 0, false},
      {"sheet packing to 7480, driver allows 4096", 6000, 32, 32, false, 4096, true},
      {"sheet packing to 7480, driver allows 16384", 6000, 32, 32, false, 16384, false},
      {"8192 square grey", 8192, 8192, 32, false, 0, true},
      {"2048 square grey", 2048, 2048, 32, true, 0, false},
  };
  RealDecode = DecodePNG;
  // Swaps the decoder for the counting one, which is restored after the loop.
  DecodePNG = CountedDecode;
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = (dir / "big.png").string();
    std::string png = GreyPng(c.w, c.h, c.rows);
    // Even the 16384-square file with rows stays small, since all-zero rows deflate well, so the
    // size on disk says nothing about the decoded size.
    EXPECT_LT(png.size(), 300000u);
    std::ofstream(path, std::ios::binary) << png;
    RecordedMaxTextureSide = c.textureLimit;
    // Makes the loader see this case's driver side, where 0 means no context yet.
    NoteTextureLimit();
    Decodes = 0;
    std::string out = Load(7, path, c.size);
    EXPECT_EQ(Decodes, c.refused ? 0 : 1);
    EXPECT_EQ(out.find("Image too large " + std::to_string(c.w) + "x" + std::to_string(c.h)) !=
                  std::string::npos,
              c.refused)
        << out;
    // Only files with rows can decode. The 6000-wide header-only file passes the size check and
    // reaches the decoder once, but still fails to load. A 2048 square of 32s loads as 64 × 64
    // frames.
    bool loads = !c.refused && c.rows;
    EXPECT_EQ(ASys.iFrames[7], loads ? 64 * 64 : -1);
  }
  DecodePNG = RealDecode;
  // Restores no driver limit, so later tests are not bound by the last case.
  RecordedMaxTextureSide = 0;
  NoteTextureLimit();
}

TEST_F(Images, SlotOutsideTheLoadableRangeIsUntouched) {
  std::string ok = Write("ok.png", 32, 32, 32);
  for (int n : {-1, 100, 104, 1000}) {
    // Slots inside the array are first marked empty, so a load that wrote into them would show.
    // 100 and 104 must still be refused.
    if (n >= 0 && n < ImageSlots) ASys.iFrames[n] = -1;
    std::string out = Load(n, ok, 32);
    EXPECT_EQ(out, "Image number out of bounds") << n;
    if (n >= 0 && n < ImageSlots) {
      EXPECT_EQ(ASys.iFrames[n], -1) << n;
    }
  }
}

TEST_F(Images, LoadImgBuildsThePathBelowTheDataDirectory) {
  // The game's loads look under home/Data/ followed by GameNum, which is 570 here.
  fs::create_directories(dir / "Data/570/sub");
  Write("Data/570/sub/icons.png", 64, 32, 32);
  Write("Data/570/font.PNG", 32, 32, 32);
  ThisGame.home = dir.string();
  ThisGame.GameNum = 570;
  testing::internal::CaptureStdout();
  // The backslash comes out as a slash in the logged path, and icons.png is found: a 64x32 sheet
  // of 32s with 2 frames.
  ThisGame.LoadImg(10, "sub\\icons", 32);
  ThisGame.LoadFont(11, "font.PNG");
  ThisGame.LoadImgFull(12, "font.png", 32); // lower case: a different file, not there
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Load Image : sub/icons "), std::string::npos) << out;
  EXPECT_NE(out.find("Load Font  : font.PNG "), std::string::npos) << out;
  EXPECT_EQ(ASys.iFrames[10], 2);
  EXPECT_EQ(ASys.iFrames[11], 1);
  // LoadFont also makes its slot the current font.
  EXPECT_EQ(ASys.FontImage, 11);
  EXPECT_EQ(ASys.iFrames[12], -1);
  ThisGame.SetFont(3);
  EXPECT_EQ(ASys.FontImage, 3);
}

} // namespace
