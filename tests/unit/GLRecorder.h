// Records the GL calls the framework makes, in order, as short texts.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> GLLog;
