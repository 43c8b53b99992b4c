// Measures the heaviest game scene through the game's own update and render:
// level 30 on Hard at its most crowded stretch, every bullet in flight, the
// particle pool full of sparks and score pop-ups. The assets are the ones the
// build generates, loaded through the core's loaders. Run under a display
// (xvfb-run -a build/bench/scene_bench).
#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "Backend.h"
#include "BareLoop.h"
#include "MyGame.h"

static const int Warmup = 20, Frames = 120;
static const int BareSlot = 90; // a slot the game leaves empty

struct Sheet {
  int slot;
  const char* name;
  int side;
};

static void LoadAssets() {
  static const Sheet Sheets[] = {{ImgPlayer, "gfx", 32},          {ImgLevel, "bg", 32},
                                 {ImgScenery, "hills", 64},       {ImgIcons, "icons", 64},
                                 {ImgOptionIcons, "options", 32}, {ImgParticles, "particles", 32},
                                 {ImgLogo, "logo", 1024},         {ImgEmblem, "VARNLogo", 32}};
  ThisGame.LoadFont(ImgFont, "entplain");
  for (const Sheet& s : Sheets) ThisGame.LoadImgFull(s.slot, s.name, s.side);
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
    ThisGame.LoadSFX(n);
}

static int EnemiesIn(int first, int last) {
  int n = 0;
  for (int c = first; c < last; c++)
    for (int r = 0; r < MapRows; r++) {
      int code = ThisGame.isAt(c, r);
      n += code >= CodeEnemyFirst && code <= CodeEnemyLast;
    }
  return n;
}

// The column, standing on ground, whose view holds the most enemies.
static int BusiestColumn() {
  int best = 40, most = -1;
  int end = static_cast<int>(ThisGame.GameVar[GvLength]) - 30;
  for (int c = 40; c < end; c++) {
    int n = EnemiesIn(c - 12, c + 20);
    if (n > most && ThisGame.isSolid(c, GroundRow)) best = c, most = n;
  }
  return best;
}

// The player bouncing on the spot at that column, the camera settled on it.
static void PlacePlayer(int column) {
  float* v = ThisGame.GameVar;
  v[GvColumn] = static_cast<float>(column);
  v[GvRow] = GroundRow - 1;
  v[GvFracX] = v[GvFracY] = v[GvSpeedY] = 0;
  v[GvHealth] = 4;
  ThisGame.EndFlag = 0;
  ThisGame.EndTimer = 0;
  ThisGame.CamX = ThisGame.CamTargetX = v[GvCamLeft] = column * 32 - ThisGame.ViewW * 0.4f;
  ThisGame.CamY = ThisGame.CamTargetY = 32 * GroundRow - ThisGame.ViewH;
  v[GvScreenX] = column * 32 - ThisGame.CamX;
  v[GvScreenY] = v[GvRow] * 32 - ThisGame.CamY - 20;
}

// Keeps the scene at its heaviest between timed updates: all bullets flying,
// every particle slot taken, the player alive.
static void Crowd(int column) {
  float* v = ThisGame.GameVar;
  if (ThisGame.EndFlag != 0 || v[GvRow] > GroundRow) PlacePlayer(column);
  v[GvHealth] = 4;
  for (int i = 0; i < BulletRecords; i++) {
    float x = ThisGame.CamX + ThisGame.tRnd(0, ThisGame.ViewW);
    float y = ThisGame.CamY + ThisGame.tRnd(0, ThisGame.ViewH);
    if (ThisGame.Bullets[i][BulKind] == 0) ThisGame.Shoot(x, y, -3.84f, 0);
  }
  for (int i = 0; i < ParticlesUsed; i++) {
    float x = ThisGame.CamX + ThisGame.tRnd(0, ThisGame.ViewW);
    float y = ThisGame.CamY + ThisGame.tRnd(0, ThisGame.ViewH);
    if (ThisGame.Particles[i][PartKind] != 0) continue;
    if (i % 2) ThisGame.Gimme(100, x, y);
    if (i % 2 == 0) ThisGame.ThrowParticle(x, y, ThisGame.tRnd(0, 360), i, 2, i * 7.0f, 2);
  }
}

static void SetUpGame() {
  ThisGame.DebugMode = 0;
  ThisGame.Smooth(0);
  ThisGame.KeyDefaults();
  ThisGame.Setting[SetSfxVolume] = 0;
  ThisGame.SFXVol = 0;
  ThisGame.Difficulty = DiffHard;
  ThisGame.Setting[SetBoard] = DiffHard;
  for (int i = 0; i < TopEntries; i++) {
    ThisGame.ScoreTable[DiffHard * BoardStride + i] = 90000 - 10000 * i;
    ThisGame.OnlineScore[DiffHard * BoardStride + i] = 190000 - 10000 * i;
    snprintf(ThisGame.OnlineName[DiffHard * BoardStride + i], OnlineNameChars, "PLAYER %d", i);
  }
  ThisGame.OnlineValid = 1;
  ThisGame.FlushGame();
  ThisGame.GameVar[GvLevel] = 29;
  ThisGame.GetLev();
  ThisGame.GameVar[GvIntro] = 0;
  ThisGame.LoadTo = 0;
  ThisGame.SubScreen = ScreenNone;
  ThisGame.GameMode = ModeInGame;
}

// A private OpenAL configuration with no sound device, so the bench is silent.
static std::string QuietAudio() {
  std::string conf = (std::filesystem::temp_directory_path() /
                      ("scene-bench-alsoft-" + std::to_string(getpid()) + ".conf"))
                         .string();
  FILE* f = fopen(conf.c_str(), "w");
  if (f) {
    fputs("[general]\ndrivers=null\n", f);
    fclose(f);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
  }
  return conf;
}

int main() {
  std::string conf = QuietAudio();
  ThisGame.home = GAME_HOME;
  ThisGame.Begin(GameNumber, "Scene bench");
  if (!ASys.HasWindow()) {
    fprintf(stderr, "No window: run under a display, e.g. xvfb-run -a\n");
    return 1;
  }
  LoadAssets();
  std::string sheet = (std::filesystem::temp_directory_path() /
                       ("scene-bench-" + std::to_string(getpid()) + ".png"))
                          .string();
  MakeSheet(BareSlot, sheet, 40);
  std::filesystem::remove(sheet);
  ThisGame.Render(); // take the framebuffer's shape and the view size
  SetUpGame();
  int column = BusiestColumn();
  PlacePlayer(column);

  std::vector<double> update, render, total, bare, bareScene;
  int commands = 0;
  for (int f = 0; f < Warmup + Frames; f++) {
    Crowd(column);
    auto t0 = Clock::now();
    ThisGame.Update();
    auto t1 = Clock::now();
    ThisGame.Render();
    glFinish();
    auto t2 = Clock::now();
    commands = DrawToRT;
    double b1000 = BareFrame(BareSlot, 1000), bScene = BareFrame(BareSlot, commands);
    if (f < Warmup) continue;
    update.push_back(Ms(t1 - t0));
    render.push_back(Ms(t2 - t1));
    total.push_back(Ms(t2 - t0));
    bare.push_back(b1000);
    bareScene.push_back(bScene);
  }
  printf("\nScene: level %d on Hard, column %d, %d enemies in the window, %d draw commands\n",
         static_cast<int>(ThisGame.GameVar[GvLevel]), column, EnemiesIn(column - 12, column + 20),
         commands);
  printf("median per frame, ms     update    render     total\n");
  printf("game scene            %9.3f %9.3f %9.3f   (target: total under 8)\n", Median(update),
         Median(render), Median(total));
  printf("bare loop, 1000 sprites                     %9.3f\n", Median(bare));
  printf("bare loop, %5d sprites                     %9.3f\n", commands, Median(bareScene));
  printf("(%dx%d framebuffer)\n", ASys.CanvasWidth, ASys.CanvasHeight);
  ThisGame.Terminate();
  remove(conf.c_str());
  return 0;
}
