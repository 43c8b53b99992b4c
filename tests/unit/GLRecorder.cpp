#include "GLRecorder.h"

#include <cstdio>

#include "GLCalls.h"

std::vector<std::string> GLLog;

static void Record(const char* format, double a, double b, double c, double d) {
  char line[160];
  snprintf(line, sizeof line, format, a, b, c, d);
  GLLog.push_back(line);
}

namespace GL {
void Viewport(int x, int y, int w, int h) { Record("Viewport %g %g %g %g", x, y, w, h); }
void ClearColor(float r, float g, float b, float a) {
  Record("ClearColor %g %g %g %g", r, g, b, a);
}
void Clear(unsigned int mask) { Record("Clear %g", mask, 0, 0, 0); }
} // namespace GL
