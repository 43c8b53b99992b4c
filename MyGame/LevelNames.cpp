// Level titles shown under "Level n" while a level's intro veil is up.
#include <cmath>

#include "MyGame.h"

static const char* const Titles[3][11] = {
    {"Another day in the park", "Fruit of the Forest", "The Ripe Banana", "Snackables",
     "Forever Strawberry", "The Chiller That Hops", "Refrigerated Mentality",
     "For Milk and Justice", "Nighttime Snacks", "Melons with Weapons", "Smashing Fruit"},
    {"An average day in the park", "The Wobbet that Hops", "Strawberry Delight",
     "Hopping Proclaimer Dolls", "Milk Shake", "Overripe Banana", "Five a Day",
     "Squelchy Under Foot", "Got Milk?", "Just Deserts", "Angry Strawberry"},
    {"A difficult day in the park", "Wobbet Harder", "Squashed Bananas", "Food Escape",
     "The Floating Islands", "Where's the Cheese", "Squish Once", "Squish Again", "Squish Forever",
     "Fruit Cocktail", "Lovely Pear"},
};

// Entry 0 of a difficulty's list is its title for levels past the tenth.
std::string MyGame::LevelName() {
  if (Difficulty == DiffRandom) return "Fruit Cocktail";
  if (Difficulty < DiffEasy || Difficulty > DiffHard) return "The continuing adventure";
  float level = std::floor(GameVar[GvLevel]);
  int n = level >= 1 && level <= 10 ? static_cast<int>(level) : 0;
  return Titles[Difficulty - 1][n];
}
