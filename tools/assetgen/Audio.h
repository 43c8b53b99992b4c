#pragma once

#include <string>

// Writes every sound effect NN.wav into dir; false if a file could not be written.
bool WriteSoundEffects(const std::string& dir);

// Writes the in-game tune as Ogg Vorbis.
bool WriteMusic(const std::string& path);
