/*
 * Command-line entry point for the asset generator. It builds all the art in memory, writes it as
 * PNG files into the data directory, and writes sound effects and music under the directory's
 * audio subdirectory. If a second argument is given, it also composes a contact sheet. Pictures
 * builds its sheets and images in member order, and some members read earlier ones. Every writer
 * runs even after another fails; any failure gives exit status 1, and a missing argument gives 2.
 */
#include "Art.h"
#include "Audio.h"
#include "ContactSheet.h"
#include "Preview.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

// Every picture of the data directory.
struct Pictures {
  // Members are initialised in declaration order, so font and hills exist before emblem and back
  // read them; moving a member above one it uses would pass it an unbuilt sheet.
  Sheet font = MakeFont(), player = MakePlayer(), level = MakeLevelSheet(), hills = MakeHills();
  Sheet icons = MakeIcons(), options = MakeOptionIcons(), particles = MakeParticles();
  Image logo = MakeLogo(), emblem = MakeEmblem(font), back = MakeMenuBack(hills),
        front = MakeMenuFront();
};

bool SavePictures(const Pictures& p, const std::string& dir) {
  // Each entry pairs a file base name with an image; sheets are saved as their whole canvas.
  const std::pair<const char*, const Image*> files[] = {{"entplain", &p.font.Canvas()},
                                                        {"gfx", &p.player.Canvas()},
                                                        {"bg", &p.level.Canvas()},
                                                        {"hills", &p.hills.Canvas()},
                                                        {"icons", &p.icons.Canvas()},
                                                        {"options", &p.options.Canvas()},
                                                        {"particles", &p.particles.Canvas()},
                                                        {"logo", &p.logo},
                                                        {"VARNLogo", &p.emblem},
                                                        {"menu_back", &p.back},
                                                        {"menu_front", &p.front}};
  bool ok = true;
  for (const auto& [name, image] : files)
    if (!image->SavePng(dir + "/" + name + ".png")) {
      std::fprintf(stderr, "assetgen: could not write %s.png\n", name);
      ok = false;
    }
  return ok;
}

bool SaveContactSheet(const Pictures& p, const std::string& path) {
  ContactSheet sheet(p.font);
  sheet.AddScene("In play", GameScene(p.font, p.player, p.level, p.hills, p.particles));
  sheet.AddScene("Title", TitleScene(p.font, p.logo, p.particles, p.icons));
  sheet.AddScene("Options over the menu background", OptionsScene(p.font, p.icons, p.options));
  sheet.AddSheet("gfx", p.player, 4);
  sheet.AddSheet("bg", p.level, 3);
  sheet.AddSheet("hills", p.hills, 2);
  sheet.AddSheet("icons", p.icons, 2);
  sheet.AddSheet("options", p.options, 3);
  sheet.AddSheet("particles", p.particles, 2);
  sheet.AddSheet("entplain", p.font, 2);
  sheet.AddScene("VARNLogo on the loading screen", LoadingScene(p.emblem));
  // The emblem is wrapped in a one-cell Sheet so that AddSheet can show it like the other sheets.
  Sheet emblemTiles(32, 25, 25);
  emblemTiles.Put(0, p.emblem);
  sheet.AddSheet("VARNLogo", emblemTiles, 1);
  sheet.AddScene("menu_back and menu_front", MenuPair(p.back, p.front));
  return sheet.Compose().SavePng(path);
}

} // namespace

// Usage: assetgen <data directory> [contact sheet png]
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetgen <data directory> [contact sheet png]\n");
    return 2;
  }
  std::string dir = argv[1];
  std::error_code err;
  // The error_code overload keeps this call from throwing; if the directory is still missing, the
  // audio writes below fail and make the exit status 1.
  std::filesystem::create_directories(dir + "/audio", err);
  Pictures pictures;
  bool ok = SavePictures(pictures, dir);
  // ok comes last in each &&, so every writer runs even after an earlier failure.
  ok = WriteSoundEffects(dir + "/audio") && ok;
  ok = WriteMusic(dir + "/audio/usage.ogg") && ok;
  if (argc > 2 && !SaveContactSheet(pictures, argv[2])) {
    std::fprintf(stderr, "assetgen: could not write %s\n", argv[2]);
    ok = false;
  }
  return ok ? 0 : 1;
}
