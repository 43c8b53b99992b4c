#include "Art.h"
#include "Audio.h"
#include "ContactSheet.h"
#include "Preview.h"

#include <cstdio>
#include <filesystem>

namespace {

bool Save(const std::string& dir, const char* name, const Image& img) {
  bool ok = img.SavePng(dir + "/" + name + ".png");
  if (!ok) std::fprintf(stderr, "assetgen: could not write %s.png\n", name);
  return ok;
}

} // namespace

// Usage: assetgen <data directory> [contact sheet path]
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetgen <data directory> [contact sheet png]\n");
    return 2;
  }
  std::string dir = argv[1];
  std::error_code err;
  std::filesystem::create_directories(dir + "/audio", err);

  Sheet font = MakeFont(), player = MakePlayer(), level = MakeLevelSheet(), hills = MakeHills();
  Sheet icons = MakeIcons(), options = MakeOptionIcons(), particles = MakeParticles();
  Image logo = MakeLogo(), emblem = MakeEmblem(font), back = MakeMenuBack(),
        front = MakeMenuFront();

  bool ok = Save(dir, "entplain", font.Canvas()) & Save(dir, "gfx", player.Canvas()) &
            Save(dir, "bg", level.Canvas()) & Save(dir, "hills", hills.Canvas()) &
            Save(dir, "icons", icons.Canvas()) & Save(dir, "options", options.Canvas()) &
            Save(dir, "particles", particles.Canvas()) & Save(dir, "logo", logo) &
            Save(dir, "VARNLogo", emblem) & Save(dir, "menu_back", back) &
            Save(dir, "menu_front", front);
  ok = WriteSoundEffects(dir + "/audio") && ok;
  ok = WriteMusic(dir + "/audio/usage.ogg") && ok;

  if (argc > 2) {
    ContactSheet sheet(font);
    sheet.AddScene("In play", GameScene(font, player, level, hills, particles));
    sheet.AddScene("Title", TitleScene(font, logo, particles, icons));
    sheet.AddScene("Options over the menu background", OptionsScene(font, icons, options));
    sheet.AddSheet("gfx", player, 4);
    sheet.AddSheet("bg", level, 3);
    sheet.AddSheet("hills", hills, 2);
    sheet.AddSheet("icons", icons, 2);
    sheet.AddSheet("options", options, 3);
    sheet.AddSheet("particles", particles, 2);
    sheet.AddSheet("entplain", font, 2);
    sheet.AddScene("VARNLogo on the loading screen", LoadingScene(emblem));
    Sheet emblemTiles(32, 25, 25);
    emblemTiles.Put(0, emblem);
    sheet.AddSheet("VARNLogo", emblemTiles, 1);
    sheet.AddScene("menu_back and menu_front", MenuPair(back, front));
    ok = sheet.Compose().SavePng(argv[2]) && ok;
  }
  return ok ? 0 : 1;
}
