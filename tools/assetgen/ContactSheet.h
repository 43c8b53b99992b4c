#pragma once

#include "Art.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

// A review picture: every sheet cut into numbered cells, plus whole pictures and mock scenes.
class ContactSheet {
public:
  explicit ContactSheet(const Sheet& font);
  void AddSheet(const std::string& name, const Sheet& sheet, int scale);
  void AddScene(const std::string& name, const Image& scene);
  Image Compose() const;

private:
  struct Item {
    std::string name;
    const Image* image;
    int side; // 0 for a whole picture
    int scale;
  };
  std::pair<int, int> Extent(const Item& item, int gap) const;
  void Draw(Image& out, const Item& item, int x, int y, int gap) const;

  const Sheet& font;
  std::vector<Item> items;
  std::deque<Image> scenes;
};
