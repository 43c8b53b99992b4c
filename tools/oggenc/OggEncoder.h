// Ogg Vorbis encoding into memory, for the asset generator's music and the
// sound tests' fixtures. The stream serial is fixed, so the same samples
// always give the same bytes.
#pragma once

#include <string>
#include <vector>

// Encodes interleaved samples (-1..1) of the given channel count; false when
// libvorbisenc refuses the layout. The bytes land in out, replacing what it held.
bool EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate,
                     const char* title, std::string& out);
