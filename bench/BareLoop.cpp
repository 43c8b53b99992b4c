// The bare immediate-mode loop and the timing helpers of the benchmarks.
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <algorithm>
#include <cmath>
#include <lodepng.h>

#include "BareLoop.h"
#include "Backend.h"

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A 256 x 64 sheet of 32-pixel sprites with a coloured disc in each.
void MakeSheet(int slot, const std::string& path, unsigned char tint) {
  std::vector<unsigned char> px(256 * 64 * 4);
  for (int y = 0; y < 64; y++) {
    for (int x = 0; x < 256; x++) {
      unsigned char* p = &px[(y * 256 + x) * 4];
      int dx = x % 32 - 16, dy = y % 32 - 16;
      bool in = dx * dx + dy * dy < 196;
      p[0] = static_cast<unsigned char>(x), p[1] = tint, p[2] = static_cast<unsigned char>(y * 4);
      p[3] = in ? 255 : 0;
    }
  }
  lodepng::encode(path, px, 256, 64);
  ASys.GetPNG(slot, path.c_str(), 32);
}

// The same rotated, tinted sprites drawn straight into OpenGL, no command list,
// issuing the same vertex stream (texture coordinate, colour, position).
double BareFrame(int slot, int count) {
  auto t0 = Clock::now();
  int side = iSize[slot];
  float half = 400 * ASys.iSizeScaled[slot]; // a whole cell at size 1, as the list draws it
  glViewport(0, 0, ASys.CanvasWidth, ASys.CanvasHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glPushMatrix();
  glScalef(2.0f / 800, -2.0f * ASys.CanvasAspect / 800, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, Image[slot].data());
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < count; i++) {
    float r = static_cast<float>(i * 7 % 360 * 0.017453), c = std::cos(r), s = std::sin(r);
    float cx = static_cast<float>(i * 37 % 800 - 400), cy = static_cast<float>(i * 53 % 600 - 300);
    int frame = i % 16;
    float s0 = (frame % iFramesW[slot]) * iFramesWz[slot];
    float t0 = (frame / iFramesW[slot]) * iFramesWz[slot];
    float s1 = s0 + iFramesWz[slot], t1 = t0 + iFramesWz[slot];
    const float dx[4] = {-half, half, half, -half}, dy[4] = {half, half, -half, -half};
    const float st[4][2] = {{s0, t1}, {s1, t1}, {s1, t0}, {s0, t0}};
    GLubyte red = static_cast<GLubyte>(128 + i % 128), green = static_cast<GLubyte>(255 - i % 200);
    for (int k : {0, 1, 2, 0, 2, 3}) {
      glTexCoord2f(st[k][0], st[k][1]);
      glColor4ub(red, green, 200, 229);
      glVertex2f(cx + dx[k] * c - dy[k] * s, cy + dy[k] * c + dx[k] * s);
    }
  }
  glEnd();
  glPopMatrix();
  glfwSwapInterval(1);
  glfwSwapBuffers(window);
  glFinish();
  glfwPollEvents();
  return Ms(Clock::now() - t0);
}
