#include "GLRecorder.h"

#include <GLFW/glfw3.h>
#include <cstdio>

#include "GLCalls.h"

std::vector<std::string> GLLog;
int RecordedMaxTextureSide = 0;

static void Record(const char* format, double a, double b, double c, double d) {
  char line[160];
  snprintf(line, sizeof line, format, a, b, c, d);
  GLLog.push_back(line);
}

namespace GL {
void Viewport(int x, int y, int w, int h) { Record("Viewport %g %g %g %g", x, y, w, h); }
int MaxTextureSide() {
  GLLog.push_back("MaxTextureSide");
  return RecordedMaxTextureSide;
}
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

// Renderer
void PolygonMode(unsigned int mode) { Record("PolygonMode %g", mode, 0, 0, 0); }
void BlendFunc(unsigned int src, unsigned int dst) { Record("BlendFunc %g %g", src, dst, 0, 0); }
void Enable(unsigned int cap) { Record("Enable %g", cap, 0, 0, 0); }
void Disable(unsigned int cap) { Record("Disable %g", cap, 0, 0, 0); }
void PushScale(float x, float y) { Record("PushScale %.9g %.9g", x, y, 0, 0); }
void PopMatrix() { GLLog.push_back("PopMatrix"); }
// Names count up from 1 in each run of the recorder.
unsigned NewTexture() {
  static unsigned last = 0;
  Record("NewTexture %g", ++last, 0, 0, 0);
  return last;
}
void BindTexture(unsigned name, int filter) { Record("Bind %g %g", name, filter, 0, 0); }
// Side, a byte sum and the first pixel: enough to tell textures apart.
void Texture(int side, const unsigned char* pixels) {
  unsigned long sum = 0;
  for (long i = 0; i < 4L * side * side; i++) sum += pixels[i];
  char line[160];
  snprintf(line, sizeof line, "Texture %d %lu %d %d %d %d", side, sum, pixels[0], pixels[1],
           pixels[2], pixels[3]);
  GLLog.push_back(line);
}
void BeginTriangles() { GLLog.push_back("Begin"); }
void End() { GLLog.push_back("End"); }
void Vertex(float s, float t, const unsigned char* rgba, float x, float y) {
  char line[160];
  snprintf(line, sizeof line, "V %.9g %.9g %d %d %d %d %.9g %.9g", s, t, rgba[0], rgba[1], rgba[2],
           rgba[3], x, y);
  GLLog.push_back(line);
}
} // namespace GL
