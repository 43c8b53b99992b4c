// The credits roll: lines filled once at start-up, scrolled up through a lens
// that spreads them apart and fades them away from the middle of the view.
#include "MyGame.h"

#include <iterator>

// The default roll; empty strings are spacer lines, "-=-=-" ends each section.
static const char* const DefaultCredits[] = {
    // 0 to 4: who made it
    "Another game by", "", "The Brimble team", "makers of VARNFrame 0.95", "-=-=-",
    // 5 to 10: the code
    "Coded In", "C++17, with g++ and CMake", "on the Brimble team's own", "VARNFrame", "Framework",
    "-=-=-",
    // 11 to 23: the art, all drawn and packed by the asset generator
    "Graphics", "", "Mostly by", "Brimble's asset generator", "", "using", "",
    "lodepng on Linux, not", "on Windows", "", "sheets packed by code, not", "on iOS", "-=-=-",
    // 24 to 29
    "Font", "", "The Brimble block font", "by", "Brimble's asset generator", "-=-=-",
    // 30 to 38: effects are synthesised, and the game varies their pitch as they play
    "Audio", "", "Sound Effects", "created with", "the generator's synthesiser", "", "Tweaked with",
    "OpenAL Soft pitch and gain", "-=-=-",
    // 39 to 44
    "Music", "", "Created with", "the same generator, not", "on iOS", "-=-=-",
    // 45 to 79: the projects the game is built with and stands on
    "Special Thanks", "", "The GLFW developers", "(window and input)", "", "and", "",
    "The OpenAL Soft developers", "(sound output)", "", "Thanks for all the Feedback!", "",
    "The GCC and LLVM teams", "(g++ and clang)", "", "for the C++ compilers",
    "that build every line, and", "GoogleTest, which checks it", "", "And a great big hello",
    "to everyone at", "the Debian project", "", "Thanks for sticking around", "and putting up with",
    "all my ranting!", "", "Thanks to all my", "issue tracker", "subscribers", "",
    "The GLFW developers", "The OpenAL Soft developers", "The Mesa and Vorbis teams", "-=-=-"};
static_assert(std::size(DefaultCredits) == 80, "the default roll has 80 lines");

constexpr float LineGap = 36;
constexpr float RollSpeed = 0.75f;
constexpr float RollBoost = 1.5f; // extra while a direction is held
constexpr int PatternLines = 40;

void MyGame::AddCredits(const std::string& line) {
  CreditCount += 1;
  CreditScroll = 0;
  CreditPhase = 0;
  if (CreditCount >= 0 && CreditCount < CreditFillable) CreditLine[CreditCount] = line;
}

void MyGame::AddDefaultCredits() {
  CreditCount = -1;
  for (const char* line : DefaultCredits) AddCredits(line);
}

static void LeaveCredits(MyGame& g) {
  g.SubScreen = ScreenNone;
  g.LockKeys();
  g.PlaySFX(SfxConfirm);
}

// Start, Back, either button, Escape, Enter or a fresh tap anywhere leaves.
static void CreditsExits(MyGame& g) {
  const int keys[] = {VkStart, VkBack, VkButton1, VkButton2};
  bool released = true, pressed = g.PlayKey(BtnEscape) || g.PlayKey(BtnEnter);
  for (int vk : keys) {
    released = released && g.Joy(vk) < KeyReleased;
    pressed = pressed || g.Joy(vk) > KeyPressed;
  }
  if (released) g.KeyLock[LockLeave] = 0;
  if (pressed && g.KeyLock[LockLeave] == 0) LeaveCredits(g);
  for (int i = 0; i < PointerRecords; i++) {
    int& latch = g.TouchLock[TouchPointer + i];
    if (g.TouchDown(i) == 0) latch = 0;
    if (g.TouchDown(i) >= 1 && latch == 0) LeaveCredits(g);
  }
}

// The roll restarts once its last line has faded out at the top.
static void ScrollRoll(MyGame& g) {
  g.CreditScroll -= RollSpeed;
  for (int vk = VkUp; vk <= VkLeft; vk++) {
    if (g.Joy(vk) > KeyPressed) {
      g.CreditScroll -= RollBoost;
      break;
    }
  }
  if (g.CreditScroll < -LineGap * 8 - LineGap * g.CreditCount) g.CreditScroll = 0;
}

// Forty coloured lines sweeping across the view behind the text.
static void SweepPattern(MyGame& g) {
  float P = g.CreditPhase, f = 0.025f;
  float hw = (g.ViewW + 64) / 2, hh = (g.ViewH + 64) / 2;
  for (int k = 0; k < 2 * PatternLines; k += 2) {
    float x1 = g.ViewW / 2 + g.Sin((30 * k + P) * f) * hw;
    float y1 = g.ViewH / 2 + g.Cos((30 * k + P) * 1.6f * f) * hh;
    float x2 = g.ViewW / 2 + g.Sin((60 * k + P) * 2 * f) * hw;
    float y2 = g.ViewH / 2 + g.Cos((60 * k + P) * 1.3f * f) * hh;
    g.Depth(k / 120.0f);
    g.InkRot(5.0f * k);
    g.Line(x1, y1, x2, y2);
  }
}

// One line through the lens: near the middle lines keep their spacing, further
// out they spread with the square of the distance and fade.
static void DrawCreditLine(MyGame& g, int i) {
  float d = (i + 4) * LineGap + g.CreditScroll;
  float a = 3 - 0.0225f * g.Abs(d);
  if (a > 1) a = 1;
  if (a <= 0) return;
  float u = d * 0.01f;
  if (u > -0.5f && u < 0.5f) u = 0.5f;
  float y = g.ViewH / 2 + 2 * d * g.Abs(u);
  float gh = 20.0f * i, hh = 30.0f * i;
  g.SetGradient(150 * g.Sin(gh) + 190, 150 * g.Sin(gh + 120) + 190, 150 * g.Sin(gh + 240) + 190, a,
                150 * g.Sin(hh) + 255, 150 * g.Sin(hh + 120) + 255, 150 * g.Sin(hh + 240) + 255, a);
  g.Text(g.ViewW / 2, y, g.CreditLine[i], 1);
}

static void Readouts(MyGame& g) {
  g.ResetDraw();
  g.SetSize(0.75f);
  float x = g.ViewW - 24;
  g.Text(x, 24, std::string(g.fstr("Plays %i", g.Setting[SetGamesStarted])), 2);
  g.Text(x, g.ViewH - 48, std::string(g.fstr("Real %ix%i", g.RealW, g.RealH)), 2);
  g.Text(x, g.ViewH - 24,
         std::string(g.fstr("Virtual %ix%i", static_cast<int>(g.ViewW), static_cast<int>(g.ViewH))),
         2);
}

void MyGame::Credits() {
  AddPlatBG();
  ResetDraw();
  CreditsExits(*this);
  ScrollRoll(*this);
  SetSize(1.4f);
  CreditPhase += 10;
  Thick(2);
  SweepPattern(*this);
  Depth(0.8f);
  // Lines counted past the table's end do not exist: draw only those that do.
  int last = CreditCount < CreditLines ? CreditCount : CreditLines - 1;
  for (int i = 0; i <= last; i++) DrawCreditLine(*this, i);
  Readouts(*this);
}
