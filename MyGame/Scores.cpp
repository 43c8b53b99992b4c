// The local score tables of the four boards, the sliding score panel of the
// difficulty list and the score display during play.
#include <cmath>
#include <cstring>

#include "MyGame.h"

// The first entry of the chosen board; a board number out of range is taken as the nearest board.
static int BoardBase(const MyGame& g) {
  int board = g.Setting[SetBoard];
  board = board < DiffEasy ? DiffEasy : board > DiffRandom ? DiffRandom : board;
  return board * BoardStride;
}

void MyGame::HandleDefaultScoreboards() {
  float s = GameVar[GvScore];
  int* board = &ScoreTable[BoardBase(*this)];
  int k = 0;
  while (k < TopEntries && !(static_cast<float>(board[k]) < s)) k++;
  if (k < TopEntries) {
    memmove(&board[k + 1], &board[k], sizeof(int) * (TopEntries - 1 - k));
    board[k] = static_cast<int>(s);
    if (k == 0) SendScores(0); // a new best goes online at once
  }
  memmove(&board[LastFirst + 1], &board[LastFirst], sizeof(int) * (TopEntries - 1));
  board[LastFirst] = static_cast<int>(s);
}

// --- the score panel of the difficulty list ---

static const char* const PanelHeadings[3] = {"Top 5", "Last 5", "Top Online"};

// The panel slides in over a page's first 30 updates and out after its 270th.
static int PanelX(MyGame& g) {
  g.PanelTimer += 1;
  if (g.PanelTimer < 0 || g.PanelTimer > 300) {
    g.PanelTimer = 0;
    g.PanelPage += 1;
  }
  if (g.PanelTimer <= 29) g.PanelOffset -= 16;
  if (g.PanelTimer > 270) g.PanelOffset += 16;
  g.PanelOffset = g.PanelOffset < -PanelWidth ? -PanelWidth
                  : g.PanelOffset > 64        ? 64
                                              : g.PanelOffset;
  if (g.Setting[SetMotionReduction] == 1) return static_cast<int>(g.ViewW + 90 - 8 - PanelWidth);
  return static_cast<int>(g.ViewW + 90 - 8 + static_cast<float>(g.PanelOffset));
}

// A gentle wobble for the row that holds the player's own latest or best score.
static void Wobble(MyGame& g, bool on, float& dx, float& dy) {
  dx = on ? 4 * g.Sin(static_cast<float>(g.Mills()) * 0.25f) : 0;
  dy = on ? -3 * g.Cos(static_cast<float>(g.Mills()) * 0.4f) : 0;
}

static std::string OnlineNameAt(const MyGame& g, int index) {
  return std::string(g.OnlineName[index], strnlen(g.OnlineName[index], OnlineNameChars));
}

static void PanelRow(MyGame& g, int b, int i, float x, float y) {
  float dx, dy;
  if (g.PanelPage == 2) {
    Wobble(g, g.OnlineScore[b + i] == g.ScoreTable[b] && g.OnlineScore[b] > 0, dx, dy);
    g.SetSize(0.75f);
    g.Text(x - 82 + dx, y + dy, OnlineNameAt(g, b + i), 0);
    g.Text(x + 90 + dx, y + 30 + dy, g.fstr("%08d", g.OnlineScore[b + i]), 2);
    return;
  }
  g.SetSize(1);
  if (g.PanelPage == 1) {
    g.Text(x + 90, y + 30, g.fstr("%08d", g.ScoreTable[b + LastFirst + i]), 2);
    return;
  }
  int latest = g.ScoreTable[b + LastFirst];
  Wobble(g, g.ScoreTable[b + i] == latest && latest > 0, dx, dy);
  g.Text(x + 90 + dx, y + 30 + dy, g.fstr("%08d", g.ScoreTable[b + i]), 2);
}

// Button 4 or a held pointer sends the panel out and brings the next page.
static void PanelInput(MyGame& g) {
  if (g.PointerHeld > 0) {
    g.KeyLock[LockPanelPage] = 1;
    g.PanelTimer = 270;
  }
  if (g.Joy(VkButton4) < KeyReleased && g.PointerHeld == 0) g.KeyLock[LockPanelPage] = 0;
  if (g.Joy(VkButton4) > KeyPressed && g.KeyLock[LockPanelPage] == 0) {
    g.KeyLock[LockPanelPage] = 1;
    g.PanelTimer = 270;
  }
}

void MyGame::DisplayScoreboard() {
  float x = static_cast<float>(PanelX(*this)), cy = ViewH / 2;
  ResetDraw();
  SetCol(0, 0, 0, 0.5f);
  Rect(x, cy, PanelWidth, 360);
  ResetDraw();
  SetCol(255, 255, 255, 1);
  SetSize(1);
  if (PanelPage > 2 || PanelPage < 0) PanelPage = 0;
  if (PanelPage == 2 && OnlineValid == 0) PanelPage = 0;
  Text(x, cy - 170, PanelHeadings[PanelPage], 1);
  int b = BoardBase(*this);
  for (int i = 0; i < TopEntries; i++) PanelRow(*this, b, i, x, cy - 139.5f + 67.0f * i);
  PanelInput(*this);
}

// --- the display during play ---

// The entry just above the score: the best once all are beaten, the fifth while none is.
static int LocalTarget(const MyGame& g, int b, float s) {
  int k = 5;
  for (int i = 4; i >= 0; i--)
    if (s > static_cast<float>(g.ScoreTable[b + i])) k = i - 1;
  if (k <= 0) k = 0;
  if (k == 5) k = 4;
  return k;
}

static int OnlineTarget(const MyGame& g, int b, float s) {
  int k = 4;
  for (int i = 4; i >= 0; i--)
    if (s > static_cast<float>(g.OnlineScore[b + i])) k = i - 1;
  return k < 0 ? 0 : k;
}

// The shown score eases a sixth of the way to the real one each tick.
static float EaseScore(float v, float s) {
  if (std::fabs(v - s) < 1) v = s;
  v = v - (v - s) / 6;
  if (std::fabs(v - s) < 2) v = s;
  return v;
}

static void HealthIcons(MyGame& g) {
  g.SetCol(255, 255, 255, 0.75f);
  g.SetSize(0.6f);
  float health = g.GameVar[GvHealth];
  float x0 = g.ViewW / 2 - (health - 1) * 9;
  for (int i = 0; static_cast<float>(i) < health; i++)
    g.DrawImg(ImgHealthIcon, x0 - 96 + 18.0f * i, 16, FrameHealthIcon);
}

void MyGame::DefaultScoreDisplay(int hearts) {
  float s = GameVar[GvScore];
  int b = BoardBase(*this);
  bool texts = ScreenshotMode == 0;
  ResetDraw();
  SetSize(1);
  SetCol(150, 255, 150, 0.8f);
  GameVar[GvShownScore] = EaseScore(GameVar[GvShownScore], s);
  if (texts) Text(ViewW / 2, 20, fstr("%08d", static_cast<int>(GameVar[GvShownScore])), 1);
  SetSize(0.5f);
  int k = LocalTarget(*this, b, s);
  SetCol(150, 220, 255, 0.8f);
  if (texts) Text(ViewW / 2 + 180, 16, fstr("%s %08d", nth(k + 1), ScoreTable[b + k]), 1);
  if (OnlineValid == 1) {
    k = OnlineTarget(*this, b, s);
    SetCol(255, 220, 150, 0.8f);
    std::string line = OnlineNameAt(*this, b + k) + fstr(" %08d", OnlineScore[b + k]);
    if (texts) Text(ViewW / 2 - 128, 16, line, 2);
  }
  if (hearts == 1 && texts) HealthIcons(*this);
}
