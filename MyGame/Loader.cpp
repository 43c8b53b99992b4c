// The asset loader: one numbered step per update behind the loading screen, so
// the window keeps drawing while files are read.
#include "MyGame.h"

namespace {

// Each table entry names one of these actions, and RunStep turns it into a single call on the
// game.
enum StepAction {
  LoadFontStep,
  LoadImageStep,
  LoadFullStep,
  LoadSoundStep,
  PlayTitleStep,
  MakeBufferStep,
  ComposeBackgroundStep,
  ExchangeStep,
  TitleStarsStep
};

// Step is the LoadTo value at which the entry runs. Slot is the image or sound slot, or the star
// count for TitleStarsStep. Side goes to the image loads and CreateBuffer, and name is null where
// no file is named.
struct LoadStep {
  int step;
  StepAction action;
  int slot;
  const char* name;
  int side;
};

// Steps not listed do nothing. Step 80 does two things.
const LoadStep StepTable[] = {
    {1, LoadFontStep, ImgFont, "entplain", 32},
    {2, LoadImageStep, ImgEmblem, "VARNLogo", 32},
    {3, LoadSoundStep, SfxTitle, nullptr, 0},
    {4, PlayTitleStep, SfxTitle, nullptr, 0},
    {43, LoadFullStep, ImgIcons, "icons", 64},
    {44, LoadImageStep, ImgParticles, "particles", 32},
    {45, LoadSoundStep, 1, nullptr, 0},
    {46, LoadFullStep, ImgOptionIcons, "options", 32},
    {47, LoadSoundStep, SfxCursor, nullptr, 0},
    {48, LoadSoundStep, SfxConfirm, nullptr, 0},
    {49, LoadImageStep, ImgMenuBack, "menu_back", 512},
    {50, LoadImageStep, ImgMenuFront, "menu_front", 512},
    {51, LoadImageStep, ImgLogo, "logo", 1024},
    {52, MakeBufferStep, ImgMenuBG, nullptr, 1024},
    {53, ComposeBackgroundStep, ImgMenuBG, nullptr, 0},
    {54, ExchangeStep, 0, nullptr, 0},
    {60, LoadFullStep, ImgPlayer, "gfx", 32},
    {61, LoadFullStep, ImgLevel, "bg", 32},
    {62, LoadFullStep, ImgScenery, "hills", 64},
    {63, LoadSoundStep, 1, nullptr, 0},
    {64, LoadSoundStep, 2, nullptr, 0},
    {65, LoadSoundStep, 3, nullptr, 0},
    {66, LoadSoundStep, 4, nullptr, 0},
    {67, LoadSoundStep, 5, nullptr, 0},
    {68, LoadSoundStep, 6, nullptr, 0},
    {69, LoadSoundStep, 7, nullptr, 0},
    {70, LoadSoundStep, 10, nullptr, 0},
    {71, LoadSoundStep, 11, nullptr, 0},
    {72, LoadSoundStep, 12, nullptr, 0},
    {73, LoadSoundStep, 13, nullptr, 0},
    {74, LoadSoundStep, 14, nullptr, 0},
    {75, LoadSoundStep, 15, nullptr, 0},
    {76, LoadSoundStep, 16, nullptr, 0},
    {77, LoadSoundStep, 8, nullptr, 0},
    {78, LoadSoundStep, 17, nullptr, 0},
    {79, LoadSoundStep, 18, nullptr, 0},
    {80, LoadSoundStep, 19, nullptr, 0},
    {80, TitleStarsStep, 50, nullptr, 0},
};

} // namespace

// Dispatches one table entry to its MyGame call. The score exchange here passes kind 0.
static void RunStep(MyGame& g, const LoadStep& s) {
  switch (s.action) {
  case LoadFontStep:
    g.LoadFont(s.slot, s.name);
    break;
  case LoadImageStep:
    g.LoadImg(s.slot, s.name, s.side);
    break;
  case LoadFullStep:
    g.LoadImgFull(s.slot, s.name, s.side);
    break;
  case LoadSoundStep:
    g.LoadSFX(s.slot);
    break;
  case PlayTitleStep:
    g.PlaySFX(s.slot, 1.0f);
    break;
  case MakeBufferStep:
    g.CreateBuffer(s.slot, s.side);
    break;
  case ComposeBackgroundStep:
    g.MakePlatBG();
    break;
  case ExchangeStep:
    g.SendScores(0);
    break;
  case TitleStarsStep:
    g.ResetStars(s.slot);
    break;
  }
}

void MyGame::Loader() {
  bool acted = false;
  // The whole table is scanned on every update, so entries sharing a step number, such as 80, all
  // run in table order.
  for (const LoadStep& s : StepTable) {
    if (s.step != LoadTo) continue;
    RunStep(*this, s);
    acted = true;
  }
  // LoadTo advances even when nothing matched, so the gap from 5 to 42 passes as empty updates
  // that only draw this screen.
  LoadTo += 1;
  LoadingScreen();
  // Empty steps before step 61 never end the loading.
  if (LoadTo - 40 > 20 && !acted) {
    // Traced with this table: step 80 runs and LoadTo becomes 81. The next update finds no entry,
    // LoadTo becomes 82, 82 - 40 > 20 holds, and LoadTo is reset to 0 to mark the end of loading.
    LoadTo = 0;
    Debuglog(fstr("Loading Done : %i ms", Mills()));
  }
}

void MyGame::LoadingScreen() {
  int L = LoadTo;
  CLS(40, 0, 80);
  CLSGradient(40, 0, 80, 1, 80, 0, 40, 1);
  ResetDraw();
  if (L > 5) {
    for (int q = 0; q < 25; q++) {
      for (int c = 0; c < 25; c++) {
        // The value of a grows by 6 per step and falls by one per column and row, so the emblem
        // cells light in a diagonal wave.
        int a = 6 * L - c - q;
        float v = Sin(static_cast<float>(a));
        if (v < 0.5f) v = 0;
        // Once a cell's a passes 135, it stays drawn at half size. For example, at L = 30 with c =
        // q = 0, a = 180.
        if (a > 135) v = 0.5f;
        if (v < 0.5f) continue;
        SetSize(v);
        DrawImg(ImgEmblem, ViewW / 2 - 200 + 16 * c, ViewH / 2 - 400 * v + 16 * q, 25 * q + c);
      }
    }
  }
  SetBlend(1);
  ResetDraw();
  // The caption fades as loading goes on: full at L = 30, half at L = 60.
  Alpha(1.5f - L / 60.0f);
  Text(ViewW / 2, ViewH - 32, std::string("Loading..."), 1);
}
