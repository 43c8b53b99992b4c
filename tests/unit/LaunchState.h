// The game object's fields that Launch sets before it loads the save files,
// for tests and fuzz targets that load them without a window.
#pragma once

#include <cstdio>
#include <string>

#include "MyGame.h"

inline void SetAsLaunched(MyGame& g, const std::string& home) {
  g.home = home;
  g.GameNum = GameNumber;
  snprintf(g.GameTitle, TitleChars, "Brimble");
  g.BoardCount = 4;
  g.GameVersion = 1;
  g.ViewW = 800;
  g.ViewH = 600;
}
