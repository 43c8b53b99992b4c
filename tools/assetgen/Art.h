#pragma once

#include "Dice.h"
#include "Image.h"

#include <string>

// Every picture the game loads, each made by one function.
Sheet MakeFont();                       // entplain.png: character 32 + f in frame f
Sheet MakePlayer();                     // gfx.png: top layer, bottom layer, hurt flash
Sheet MakeLevelSheet();                 // bg.png: blocks, enemy parts, bullet, pick-ups
Sheet MakeHills();                      // hills.png: scenery silhouettes
Sheet MakeIcons();                      // icons.png: menu icons and the menu background tile
Sheet MakeOptionIcons();                // options.png: one icon per option row
Sheet MakeParticles();                  // particles.png: sparkles, debris, juice
Image MakeLogo();                       // logo.png: the title
Image MakeEmblem(const Sheet& font);    // VARNLogo.png: the framework's emblem
Image MakeMenuBack(const Sheet& hills); // menu_back.png
Image MakeMenuFront();                  // menu_front.png

// Shades white shapes with a light grey lower edge, keeping them tintable.
void Frosted(Image& img);

// Lays text out with the game's pen rule (advance by width - 1), for previews and the emblem.
Image RenderText(const Sheet& font, const std::string& text);

// Shared colour ramps, darkest first.
namespace Palette {
Ramp Sky();    // the player's soft blue
Ramp Gold();   // coins, stars, the logo fill
Ramp Cherry(); // hearts, strawberries
Ramp Leaf();   // leaves and stalks
Ramp Steel();  // the enemies' blasters
Ramp Frost();  // white art that the game tints
} // namespace Palette
