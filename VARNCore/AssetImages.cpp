// Loading images and the font from the data directory into numbered slots.
#include <algorithm>

#include "VARNCore.h"

// True when name ends in ext in lower case, capitalised or upper case (".png", ".Png", ".PNG").
static bool EndsInExt(const std::string& name, const char* lower) {
  std::string ext = lower, cap = lower, upper = lower;
  if (name.size() < ext.size()) return false;
  cap[1] = static_cast<char>(toupper(cap[1]));
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  std::string tail = name.substr(name.size() - ext.size());
  return tail == ext || tail == cap || tail == upper;
}

static void LoadPicture(VARNCore& core, int n, std::string name, int size, const char* message) {
  std::replace(name.begin(), name.end(), '\\', '/');
  ASys.Debuglog(core.fstr(message, name.c_str()));
  const char* path =
      EndsInExt(name, ".png")
          ? core.fstr("%s/Data/%i/%s", core.home.c_str(), core.GameNum, name.c_str())
          : core.fstr("%s/Data/%i/%s.png", core.home.c_str(), core.GameNum, name.c_str());
  ASys.GetPNG(n, path, static_cast<unsigned>(size));
}

void VARNCore::LoadImg(int n, std::string name, int size) {
  LoadPicture(*this, n, name, size, "Load Image : %s ");
}

void VARNCore::LoadImgFull(int n, std::string name, int size) { LoadImg(n, name, size); }

void VARNCore::LoadFont(int n, std::string name) {
  LoadPicture(*this, n, name, 32, "Load Font  : %s ");
  ASys.FontImage = n;
}

void VARNCore::SetFont(int n) { ASys.FontImage = n; }
