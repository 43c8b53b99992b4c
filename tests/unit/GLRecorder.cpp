#include "GLRecorder.h"

#include <GLFW/glfw3.h>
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

// Screen grabs. With a live context (a test running its own X server) the real
// frame is read; otherwise every RGBA pixel (x, y), counted from the bottom row,
// reads back as (x, y, x / 256 + 16 * (y / 256), 85) with each byte cut to 8 bits.
void ReadPixels(int x, int y, int w, int h, unsigned int format, unsigned int type, void* pixels) {
  Record("ReadPixels %g %g %g %g", x, y, w, h);
  if (glfwGetCurrentContext()) {
    glReadPixels(x, y, w, h, format, type, pixels);
    return;
  }
  auto* out = static_cast<unsigned char*>(pixels);
  for (int row = 0; row < h; row++) {
    for (int col = 0; col < w; col++, out += 4) {
      out[0] = static_cast<unsigned char>(col);
      out[1] = static_cast<unsigned char>(row);
      out[2] = static_cast<unsigned char>(col / 256 + 16 * (row / 256));
      out[3] = 85;
    }
  }
}
} // namespace GL
