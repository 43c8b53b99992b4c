// Where the score exchange goes: the build's host and port, which tests may
// point at a server of their own.
#pragma once

#include <string>

extern std::string ScoreHost;
extern int ScorePort;
