// Trigonometry in degrees, the two table-driven random generators, spiral
// numbering and the collision tests.
#include <climits>
#include <cmath>
#include <cstdint>

#include "VARNCore.h"

int VARNCore::jRand_Seed = 0;
int VARNCore::jRand_Count = 0;
int VARNCore::jRand_Bit = 0;
int VARNCore::jRand_Plus = 0;
int VARNCore::jRand_Out = 0;
int VARNCore::jRand_tSeed = 0;

namespace {

// The generators' table. Every level layout replays from it, so not one entry may change.
const signed char jRand_Txt[257] = {
    52,  103, 78,  53,  71,  78,  71,  85,  72,  79,  60,  48,  100, 86,  87,  78,  94,  108, 94,
    56,  51,  107, 52,  107, 58,  50,  68,  101, 81,  83,  86,  109, 53,  74,  49,  61,  48,  72,
    88,  65,  84,  105, 91,  88,  75,  96,  82,  89,  76,  81,  111, 70,  98,  94,  79,  106, 111,
    111, 77,  55,  73,  91,  59,  69,  62,  61,  81,  110, 85,  76,  61,  109, 71,  86,  72,  106,
    90,  78,  49,  99,  68,  95,  65,  103, 89,  67,  93,  104, 61,  66,  90,  77,  99,  110, 73,
    82,  97,  63,  85,  50,  84,  51,  65,  93,  99,  77,  71,  69,  110, 48,  86,  102, 53,  66,
    62,  56,  95,  85,  100, 108, 91,  69,  84,  100, 62,  56,  89,  75,  68,  103, 91,  57,  82,
    87,  77,  64,  108, 94,  50,  58,  105, 66,  70,  81,  58,  60,  107, 55,  59,  74,  83,  97,
    107, 108, 64,  64,  109, 59,  112, 95,  80,  53,  89,  97,  80,  104, 73,  82,  68,  83,  98,
    58,  48,  52,  102, 88,  72,  105, 104, 100, 106, 67,  63,  75,  102, 52,  98,  69,  67,  76,
    51,  70,  64,  66,  55,  95,  110, 73,  90,  63,  96,  76,  60,  74,  103, 80,  88,  111, 90,
    97,  51,  87,  80,  79,  49,  96,  83,  67,  96,  75,  62,  50,  54,  81,  57,  103, 101, 99,
    106, 57,  70,  103, 93,  101, 59,  60,  54,  54,  65,  84,  56,  74,  55,  109, 105, 93,  101,
    49,  87,  104, 63,  98,  102, 54,  79,  57,  0};

constexpr double DegToRad = 0.0174532925; // Sin and Cos
constexpr double RadPerDeg = 0.017453; // the Atan2 forms: a touch short, so a half turn is 180.003
constexpr uint32_t PlusRangeA = 13817278;
constexpr uint32_t PlusRangeB = 15215178;
constexpr uint32_t OutRangeA = 371716;
constexpr uint32_t OutRange = 1310725;
constexpr float NoCollision = -3717.0f;

// Table indexes come from seeds, counters and the clock; masking keeps any of
// them inside the table and equals "% 256" for the values that are not negative.
uint32_t T(uint32_t index) { return static_cast<uint32_t>(jRand_Txt[index & 255]); }

struct Stirred {
  uint32_t bit, plus, out;
};

// The steps both generators share; the seeded one feeds in its counter and seed,
// the time-driven one the clock and its call count. Sums wrap at 32 bits.
Stirred Stir(uint32_t bit, uint32_t plus, uint32_t c, uint32_t s, uint32_t outAdd,
             uint32_t lastAdd) {
  plus = (T(bit) + c + plus) % PlusRangeA;
  bit = (bit + plus) & 255;
  plus = (T(bit) + plus + s) % PlusRangeB;
  bit = (bit + plus + c) & 255;
  uint32_t out = T(bit) + outAdd + T(c);
  out = (out * 16 + bit + c) % OutRangeA;
  out = (out * 1024 + plus + lastAdd) % OutRange;
  return {bit, plus, out};
}

float Scale(float a, float b, uint32_t out) {
  float f = static_cast<float>(out / static_cast<double>(OutRange));
  return static_cast<float>(a + (static_cast<double>(b) - a) * f);
}

// Rand and tRand reach b itself: the top end is stretched by just under one.
float StretchTop(float b) { return static_cast<float>(b + 0.9999); }

int FloorToInt(float v) {
  double d = std::floor(static_cast<double>(v));
  if (!(d > INT_MIN)) return INT_MIN;
  return d < INT_MAX ? static_cast<int>(d) : INT_MAX;
}

float Positive(float v, float range) {
  float r = std::fmod(v, range);
  return r < 0 ? r + range : r;
}

double Degrees(double y, double x) { return std::atan2(y, x) / RadPerDeg; }
double Length(double a, double b) { return std::sqrt(a * a + b * b); }

bool Within(float v, float lo, float size) { return v >= lo && v <= lo + size; }

} // namespace

float VARNCore::Sin(float deg) { return static_cast<float>(std::sin(deg * DegToRad)); }
float VARNCore::Cos(float deg) { return static_cast<float>(std::cos(deg * DegToRad)); }

float VARNCore::Atan2(float y, float x) { return static_cast<float>(Degrees(y, x)); }
float VARNCore::aTan2(float y, float x) { return Atan2(y, x); }

// The heading from point 1 to point 2: 0 is up the screen, 90 to the right.
float VARNCore::Atan2(float x1, float y1, float x2, float y2) {
  return static_cast<float>(Degrees(static_cast<double>(x2) - x1, static_cast<double>(y1) - y2));
}
float VARNCore::aTan2(float x1, float y1, float x2, float y2) { return Atan2(x1, y1, x2, y2); }

float VARNCore::Mod(float a, float b) { return std::fmod(a, b); }
float VARNCore::Abs(float x) { return x < 0 ? -x : x; }
int VARNCore::Abs(int x) {
  uint32_t u = static_cast<uint32_t>(x);
  return static_cast<int>(x < 0 ? 0u - u : u);
}

void VARNCore::SeedRnd(int seed) {
  jRand_Seed = seed;
  jRand_Bit = static_cast<int>(static_cast<uint32_t>(seed) & 255);
  jRand_Plus = static_cast<int>(static_cast<uint32_t>(seed / 256) + static_cast<uint32_t>(GameNum));
  jRand_Count = 0;
  jRand_Out = 0;
}
void VARNCore::SeedRnd() { SeedRnd(Mills()); }

float VARNCore::Rnd(float a, float b) {
  uint32_t count = static_cast<uint32_t>(jRand_Count) + 7;
  if (static_cast<int32_t>(count) < 0) count = 0;
  jRand_Count = static_cast<int>(count);
  uint32_t bit = (static_cast<uint32_t>(jRand_Bit) + static_cast<uint32_t>(jRand_Plus)) & 255;
  Stirred s =
      Stir(bit, static_cast<uint32_t>(jRand_Plus), count, static_cast<uint32_t>(jRand_Seed), 0, 0);
  jRand_Bit = static_cast<int>(s.bit);
  jRand_Plus = static_cast<int>(s.plus);
  jRand_Out = static_cast<int>(s.out);
  return Scale(a, b, s.out);
}
float VARNCore::Rnd(float x) { return Rnd(0, x); }
int VARNCore::Rand(float a, float b) { return FloorToInt(Rnd(a, StretchTop(b))); }
int VARNCore::Rand(float x) { return Rand(0, x); }

// Clock-driven variety; reads the seeded generator's accumulator but never moves it.
float VARNCore::tRnd(float a, float b) {
  uint32_t t = static_cast<uint32_t>(jRand_tSeed) + 1;
  jRand_tSeed = static_cast<int>(t);
  uint32_t m1 = static_cast<uint32_t>(Mills());
  uint32_t m2 = static_cast<uint32_t>(Mills());
  uint32_t plus = static_cast<uint32_t>(jRand_Plus);
  uint32_t bit = (m1 + m2 + 37171 + 2 * plus) & 255;
  return Scale(a, b, Stir(bit, plus, m1, t, t, 7 * t).out);
}
float VARNCore::tRnd(float x) { return tRnd(0, x); }
int VARNCore::tRand(float a, float b) { return FloorToInt(tRnd(a, StretchTop(b))); }
int VARNCore::tRand(float x) { return tRand(0, x); }

float VARNCore::WhichWayDoIGo(float a, float b, float lo, float hi) {
  float range = hi - lo + 1;
  a = Positive(a, range);
  b = Positive(b, range);
  float d = Positive(b - a, range) + lo;
  // Turning back subtracts hi - lo (359 on the default range), not the full
  // circle. Intended: callers count on exactly this step.
  if (d > lo + (hi - lo) / 2) return d - (hi - lo);
  return d;
}
float VARNCore::WhichWayDoIGo(float a, float b) { return WhichWayDoIGo(a, b, 0, 359); }

// Walks out from the centre: 1 up, 1 right, 2 down, 2 left, 3 up... and gives
// up at the first step off the grid, so cells beyond that point are 0.
int VARNCore::SpiralAt(int x, int y, int w, int h) {
  if (x < 1 || x > w || y < 1 || y > h) return 0;
  int cx = (w - 1) / 2 + 1, cy = (h - 1) / 2 + 1;
  int col = cx, row = cy, ring = 0, number = 1;
  enum { Up, Right, Down, Left } heading = Up;
  while (col != x || row != y) {
    switch (heading) {
    case Up:
      if (--row < cy - ring) {
        ring++;
        heading = Right;
      }
      break;
    case Right:
      if (++col == cx + ring) heading = Down;
      break;
    case Down:
      if (++row == cy + ring) heading = Left;
      break;
    case Left:
      if (--col == cx - ring) heading = Up;
      break;
    }
    if (col < 1 || col > w || row < 1 || row > h) return 0;
    number++;
  }
  return number;
}

float VARNCore::Dist(float x1, float y1, float x2, float y2) {
  return static_cast<float>(Length(static_cast<double>(x1) - x2, static_cast<double>(y1) - y2));
}
float VARNCore::Pyth(float a, float b) { return static_cast<float>(Length(a, b)); }

int VARNCore::Collide_Point_Circle(float px, float py, float cx, float cy, float r) {
  return Collide_Circle_Circle(px, py, 0, cx, cy, r);
}

int VARNCore::Collide_Circle_Circle(float x1, float y1, float r1, float x2, float y2, float r2) {
  LastColPointX = LastColPointY = NoCollision;
  double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
  double reach = static_cast<double>(r1) + r2;
  return reach * reach >= dx * dx + dy * dy;
}

int VARNCore::Collide_Line_Line(float x1, float y1, float x2, float y2, float x3, float y3,
                                float x4, float y4) {
  LastColPointX = LastColPointY = NoCollision;
  // Nothing meets a segment with an end at infinity or not a number at all.
  for (float v : {x1, y1, x2, y2, x3, y3, x4, y4})
    if (!std::isfinite(v)) return 0;
  double ax = static_cast<double>(x2) - x1, ay = static_cast<double>(y2) - y1;
  double bx = static_cast<double>(x4) - x3, by = static_cast<double>(y4) - y3;
  double ox = static_cast<double>(x1) - x3, oy = static_cast<double>(y1) - y3;
  float den = static_cast<float>(by * ax - bx * ay);
  float nA = static_cast<float>(bx * oy - by * ox);
  float nB = static_cast<float>(ax * oy - ay * ox);
  // Parallel segments never collide, even collinear ones that overlap.
  if (den == 0) return 0;
  float uA = nA / den, uB = nB / den;
  // Written so that a NaN from an overflowed product fails too.
  if (!(uA >= 0 && uA <= 1 && uB >= 0 && uB <= 1)) return 0;
  LastColPointX = static_cast<float>(x1 + uA * ax);
  LastColPointY = static_cast<float>(y1 + uA * ay);
  return 1;
}

int VARNCore::Collide_Rect_Rect(float x1, float y1, float w1, float h1, float x2, float y2,
                                float w2, float h2) {
  float l1 = x1 - w1 / 2, t1 = y1 - h1 / 2, l2 = x2 - w2 / 2, t2 = y2 - h2 / 2;
  return l2 + w2 >= l1 && l1 + w1 >= l2 && t2 + h2 >= t1 && t1 + h1 >= t2;
}

// Looks for an edge of one rectangle inside the other on both axes. Two
// rectangles crossed like a plus sign have no such edge and do not collide;
// intended, use Collide_Rect_Rect where that case must count.
int VARNCore::Collide_Rect_Rect_Complex(float x1, float y1, float w1, float h1, float x2, float y2,
                                        float w2, float h2) {
  float l1 = x1 - w1 / 2, t1 = y1 - h1 / 2, l2 = x2 - w2 / 2, t2 = y2 - h2 / 2;
  auto edgeInside = [](float l, float t, float w, float h, float lo, float to, float wo, float ho) {
    return (Within(lo, l, w) || Within(lo + wo, l, w)) &&
           (Within(to, t, h) || Within(to + ho, t, h));
  };
  return edgeInside(l1, t1, w1, h1, l2, t2, w2, h2) || edgeInside(l2, t2, w2, h2, l1, t1, w1, h1);
}
