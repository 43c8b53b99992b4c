// The level map and its generator. Easy, Normal and Hard levels come from a
// seed made of the difficulty and the level number, so every player meets the
// same level; each draw below is part of that sequence, even those overwritten.
#include "MyGame.h"

static bool InGrid(int column, int row) {
  return column >= 0 && column < MapColumns && row >= 0 && row < MapRows;
}

void MyGame::Put(int column, int row, int code) {
  if (InGrid(column, row)) Map[row * MapColumns + column][CellCode] = static_cast<float>(code);
}

int MyGame::isAt(int column, int row) {
  return InGrid(column, row) ? static_cast<int>(Map[row * MapColumns + column][CellCode]) : 0;
}

int MyGame::isSolid(int column, int row) {
  if (!InGrid(column, row)) return 0;
  float code = Map[row * MapColumns + column][CellCode];
  return code > 0 && code < CodeBlockLast + 1 ? 1 : 0;
}

int MyGame::PlayingDifficulty() {
  return Difficulty >= DiffEasy && Difficulty <= DiffHard ? Difficulty : DiffNormal;
}

namespace {

// One generation pass: the ground's gap and run counters, three platform
// walkers and the placement counters of enemies, bonuses and hearts.
class LevelBuilder {
public:
  LevelBuilder(MyGame& game, int difficulty) : g(game), d(difficulty) {}

  void Build() {
    gap = g.Rand(8, 12);
    run = g.Rand(3, 5);
    for (float* bullet : g.Bullets)
      for (int f = 0; f < RecordFields; f++) bullet[f] = 0;
    spacing = static_cast<float>(20 - 4 * d) - g.GameVar[GvLevel] * 0.5f;
    if (spacing < 2) spacing = 2;
    for (int& counter : place) counter = g.Rand(32, 48);
    place[StreamBonus] = 2; // the first bonus may stand in column 2
    for (int c = 0; c < MapColumns; c++) {
      StepWalkers();
      for (int r = 0; r < MapRows; r++) FillCell(c, r);
      if (c < g.GameVar[GvLength])
        for (int k = 4 - d; k <= StreamHeart; k++) PlaceItem(c, k);
    }
  }

private:
  MyGame& g;
  int d;
  int gap = 0, run = 0;
  int row[3] = {GroundRow, GroundRow, GroundRow};
  int count[3] = {5, 6, 7};
  float spacing = 0;
  int place[PlacementCounters] = {};

  float* Cell(int c, int r) { return g.Map[r * MapColumns + c]; }

  // Each walker is on while its counter is 1 or more, then rests and redraws its run.
  void StepWalkers() {
    for (int& n : count) n -= 1;
    if (count[0] < -3) count[0] = g.Rand(3, 7);
    if (count[1] < -2) count[1] = g.Rand(3, 5);
    if (count[2] < -4) count[2] = g.Rand(3, 6);
    for (int& r : row)
      if (g.Rnd(0, 3) < 1) r += g.Rand(-2, 2);
    for (int& r : row)
      if (r < 0 || r >= MapRows) r = GroundRow;
  }

  // The ground row's own rhythm: runs of blocks separated by gaps.
  bool GroundStep() {
    run -= 1;
    if (run < 0) {
      gap -= 1;
      if (gap < 0) {
        gap = g.Rand(8, 12);
        run = g.Rand(3, 5);
      }
    }
    return run >= 0;
  }

  void FillCell(int c, int r) {
    float* cell = Cell(c, r);
    cell[CellCode] = CodeEmpty;
    cell[CellFire] = g.Rnd(0, 360);
    cell[CellBob] = g.Rnd(0, 360);
    cell[CellAnim] = g.Rnd(0, 4);
    bool solid = r == GroundRow && c <= 5;
    for (int w = 0; w < 3; w++) solid = solid || (r == row[w] && count[w] >= 1);
    if (r == GroundRow && GroundStep()) solid = true;
    if (solid) cell[CellCode] = static_cast<float>(g.Rand(CodeBlockFirst, CodeBlockLast));
  }

  // A spot is free to stand on: a block with one, or at the top two, empty cells above.
  bool Standable(int c, int r) {
    if (!g.isSolid(c, r) || g.isAt(c, r - 1) != CodeEmpty) return false;
    return r < 2 || g.isAt(c, r - 2) == CodeEmpty;
  }

  void PlaceItem(int c, int k) {
    place[k] -= 1;
    for (int r = 1; r < MapRows && place[k] < 0; r++) {
      if (!Standable(c, r) || g.Rnd(0, 10) >= 5) continue;
      g.Put(c, r - 1, g.Rand(CodeEnemyFirst, CodeEnemyLast));
      place[k] = g.Rand(spacing, spacing + 4);
      if (k == StreamHeart) {
        g.Put(c, r - 1, CodeHeart);
        place[k] = g.Rand(3 * spacing, 4 * spacing);
      }
      if (k == StreamBonus) {
        g.Put(c, r - 1, CodeBonus);
        place[k] = g.Rand(0, 2);
      }
      spacing -= 0.05f;
      if (spacing < 2) spacing = 2;
    }
  }
};

} // namespace

static void PlaceScenery(MyGame& g) {
  for (int k = 0; k < SceneryCount; k++) {
    float* sprite = &g.GameVar[GvScenery + 10 * k];
    sprite[SceneryFrame] = static_cast<float>(g.Rand(0, 8));
    sprite[SceneryX] = g.Rnd(-256, g.ViewW + 256);
  }
}

static void PlacePlayerAndCamera(MyGame& g) {
  g.GameVar[GvColumn] = 0;
  g.GameVar[GvRow] = GroundRow - 1;
  g.GameVar[GvFracX] = 0;
  g.GameVar[GvFracY] = 0;
  g.CamTargetY = g.CamY = CellSize * GroundRow - g.ViewH;
  g.CamTargetX = g.CamX = -16;
  g.GameVar[GvCamLeft] = -16;
  // Where the player now shows, so the tick that changes level tests pick-ups there
  // and not at the right-hand edge of the level just left.
  g.GameVar[GvScreenX] = g.GameVar[GvColumn] * CellSize - g.CamX;
  g.GameVar[GvScreenY] = g.GameVar[GvRow] * CellSize - g.CamY - 20;
}

void MyGame::GetLev() {
  GameVar[GvLevel] += 1;
  GameVar[GvIntro] = IntroTicks;
  int seedDifficulty = Difficulty >= DiffEasy && Difficulty <= DiffRandom ? Difficulty : DiffNormal;
  SeedRnd(static_cast<int>(seedDifficulty * 37171 + GameVar[GvLevel] * 371));
  if (Difficulty == DiffRandom) SeedRnd();
  int d = PlayingDifficulty();
  float length = static_cast<float>(d * 25 + 30) + GameVar[GvLevel] * 25;
  GameVar[GvLength] = length > LevelLengthCap ? LevelLengthCap : length;
  LevelBuilder(*this, d).Build();
  PlaceScenery(*this);
  PlacePlayerAndCamera(*this);
  SeedRnd(); // play after generation is not repeatable
}
