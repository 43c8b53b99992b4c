/*
 * Thin forwarders from the renderer's and screen-grab code to OpenGL, so those callers never touch
 * GL types or enums directly. Most are single calls. A few group the calls that belong together:
 * PushScale and PopMatrix must be used in pairs, and BindTexture sets both filters with the
 * binding. Vertex emits immediate-mode vertices and must fall between BeginTriangles and End.
 */
#include "GLCalls.h"

#include <GL/gl.h>

namespace GL {
void Viewport(int x, int y, int w, int h) { glViewport(x, y, w, h); }
int MaxTextureSide() {
  // Starts at 0, so a query that writes nothing reports 0.
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}
void ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void Clear(unsigned int mask) { glClear(mask); }

// Screen grabs
void ReadPixels(int x, int y, int w, int h, unsigned int format, unsigned int type, void* pixels) {
  glReadPixels(x, y, w, h, format, type, pixels);
}

// Renderer
void PolygonMode(unsigned int mode) { glPolygonMode(GL_FRONT_AND_BACK, mode); }
void BlendFunc(unsigned int src, unsigned int dst) { glBlendFunc(src, dst); }
void Enable(unsigned int cap) { glEnable(cap); }
void Disable(unsigned int cap) { glDisable(cap); }
void PushScale(float x, float y) {
  // Saves the current matrix before scaling; each call needs a matching PopMatrix, or the GL
  // matrix stack grows.
  glPushMatrix();
  glScalef(x, y, 1);
}
void PopMatrix() { glPopMatrix(); }
unsigned NewTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return name;
}
void BindTexture(unsigned name, int filter) {
  glBindTexture(GL_TEXTURE_2D, name);
  // Minifying and magnifying use the same filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}
void Texture(int side, const unsigned char* pixels) {
  // Level 0, no border, internal format 4 (four components), into whichever texture was bound
  // last.
  glTexImage2D(GL_TEXTURE_2D, 0, 4, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
void BeginTriangles() { glBegin(GL_TRIANGLES); }
void End() { glEnd(); }
void Vertex(float s, float t, const unsigned char* rgba, float x, float y) {
  // Texture coordinate and colour are current state that glVertex2f takes up, so they must be set
  // before it.
  glTexCoord2f(s, t);
  glColor4ub(rgba[0], rgba[1], rgba[2], rgba[3]);
  glVertex2f(x, y);
}
} // namespace GL
