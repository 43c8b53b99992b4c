// Records the GL calls the framework makes, in order, as short texts.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> GLLog;
// What the recorded driver answers for GL_MAX_TEXTURE_SIZE.
extern int RecordedMaxTextureSide;
