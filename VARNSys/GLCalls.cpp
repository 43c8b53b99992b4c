#include "GLCalls.h"

#include <GL/gl.h>

namespace GL {
void Viewport(int x, int y, int w, int h) { glViewport(x, y, w, h); }
void ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void Clear(unsigned int mask) { glClear(mask); }

// Screen grabs
void ReadPixels(int x, int y, int w, int h, unsigned int format, unsigned int type, void* pixels) {
  glReadPixels(x, y, w, h, format, type, pixels);
}
} // namespace GL
