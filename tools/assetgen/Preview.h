#pragma once

#include "Art.h"

// Mock screens for the contact sheet, drawn the way the game places each sprite.
Image GameScene(const Sheet& font, const Sheet& player, const Sheet& level, const Sheet& hills,
                const Sheet& particles);
Image TitleScene(const Sheet& font, const Image& logo, const Sheet& particles, const Sheet& icons);
Image OptionsScene(const Sheet& font, const Sheet& icons, const Sheet& options);
Image LoadingScene(const Image& emblem);
Image MenuPair(const Image& back, const Image& front);
