// Loading images and the font from the data directory into numbered slots.
#include "AssetNames.h"
#include "VARNCore.h"
#include "VARNSys.h"

// Pictures load from the game's numbered data directory; .png is added unless the name already
// ends in .png, .Png or .PNG, and the log shows the slashed name.
static void LoadPicture(VARNCore& core, int n, std::string name, int size, const char* message) {
  name = Slashed(name);
  ASys.Debuglog(core.fstr(message, name.c_str()));
  const char* path =
      HasExtension(name, ".png")
          ? core.fstr("%s/Data/%i/%s", core.home.c_str(), core.GameNum, name.c_str())
          : core.fstr("%s/Data/%i/%s.png", core.home.c_str(), core.GameNum, name.c_str());
  ASys.GetPNG(n, path, static_cast<unsigned>(size));
}

void VARNCore::LoadImg(int n, std::string name, int size) {
  LoadPicture(*this, n, name, size, "Load Image : %s ");
}

void VARNCore::LoadImgFull(int n, std::string name, int size) { LoadImg(n, name, size); }

void VARNCore::LoadFont(int n, std::string name) {
  // Fonts load at size 32 and become the current font at once.
  LoadPicture(*this, n, name, 32, "Load Font  : %s ");
  ASys.FontImage = n;
}

void VARNCore::SetFont(int n) { ASys.FontImage = n; }
