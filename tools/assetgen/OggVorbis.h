#pragma once

#include "Synth.h"

#include <string>

// Encodes interleaved stereo samples (-1..1) as an Ogg Vorbis file; false if it could not be
// written.
bool WriteOggVorbis(const Samples& stereo, int rate, const std::string& path);
