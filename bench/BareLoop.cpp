// The bare immediate-mode loop and the timing helpers of the benchmarks.
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <lodepng.h>
#include <thread>

#include "BareLoop.h"
#include "Backend.h"

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the vector by value so the sort leaves the caller's samples alone; an even count gives the
// upper of the two middle values (4 samples give index 2), and an empty one gives 0.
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
      // Each 32-pixel cell is centred on its own (16, 16), so every sprite gets the same disc,
      // opaque within a radius under 14 (14 squared is 196) and transparent outside.
      int dx = x % 32 - 16, dy = y % 32 - 16;
      bool in = dx * dx + dy * dy < 196;
      p[0] = static_cast<unsigned char>(x), p[1] = tint, p[2] = static_cast<unsigned char>(y * 4);
      p[3] = in ? 255 : 0;
    }
  }
  lodepng::encode(path, px, 256, 64);
  ASys.GetPNG(slot, path.c_str(), 32);
}

// The renderer's frame state: cleared, blended, textured, the virtual screen's scale.
static void BeginBareFrame(float r, float g, float b) {
  glViewport(0, 0, ASys.CanvasWidth, ASys.CanvasHeight);
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glPushMatrix();
  // Maps 800 virtual units onto the viewport's width, so x = 400 lands at 2 / 800 * 400 = 1. The y
  // axis is flipped so it grows downward, and scaled by the canvas aspect.
  glScalef(2.0f / 800, -2.0f * ASys.CanvasAspect / 800, 1);
}

// Pops the matrix that BeginBareFrame pushed, so every frame must begin there before it ends here.
static void ShowBareFrame() {
  glPopMatrix();
  glfwSwapInterval(1);
  glfwSwapBuffers(window);
  glfwPollEvents();
}

// The same rotated, tinted sprites drawn straight into OpenGL, no command list,
// issuing the same vertex stream (texture coordinate, colour, position).
double BareFrame(int slot, int count) {
  auto t0 = Clock::now();
  int side = iSize[slot];
  float half = 400 * ASys.iSizeScaled[slot]; // a whole cell at size 1, as the list draws it
  BeginBareFrame(0, 0, 0);
  // Sets nearest filtering and uploads the slot's whole picture to whichever texture is currently
  // bound, on every call.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, Image[slot].data());
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < count; i++) {
    // The angle steps 7 degrees per sprite, wrapping at 360, and is turned into radians.
    float r = static_cast<float>(i * 7 % 360 * 0.017453), c = std::cos(r), s = std::sin(r);
    float cx = static_cast<float>(i * 37 % 800 - 400), cy = static_cast<float>(i * 53 % 600 - 300);
    int frame = i % 16;
    // The cell is picked by column (frame modulo cells per row) and row (frame divided by cells
    // per row), each times one cell's width in texture units. With 8 cells per row, frame 9 is
    // column 1, row 1.
    float s0 = (frame % iFramesW[slot]) * iFramesWz[slot];
    float t0 = (frame / iFramesW[slot]) * iFramesWz[slot];
    float s1 = s0 + iFramesWz[slot], t1 = t0 + iFramesWz[slot];
    const float dx[4] = {-half, half, half, -half}, dy[4] = {half, half, -half, -half};
    const float st[4][2] = {{s0, t1}, {s1, t1}, {s1, t0}, {s0, t0}};
    GLubyte red = static_cast<GLubyte>(128 + i % 128), green = static_cast<GLubyte>(255 - i % 200);
    // Two triangles, corners 0-1-2 and 0-2-3, make each quad.
    for (int k : {0, 1, 2, 0, 2, 3}) {
      glTexCoord2f(st[k][0], st[k][1]);
      glColor4ub(red, green, 200, 229);
      glVertex2f(cx + dx[k] * c - dy[k] * s, cy + dy[k] * c + dx[k] * s);
    }
  }
  glEnd();
  ShowBareFrame();
  // Waits for the GPU to finish, so the time covers the drawing and not just the issuing of calls.
  glFinish();
  return Ms(Clock::now() - t0);
}

static void TexturedQuad(float x0, float y0, float x1, float y1, float s1, float t1,
                         const GLubyte top[4], const GLubyte bottom[4]) {
  const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  const float ss[4] = {0, s1, s1, 0}, ts[4] = {0, 0, t1, t1};
  for (int k : {0, 1, 2, 0, 2, 3}) {
    glTexCoord2f(ss[k], ts[k]);
    glColor4ubv(k < 2 ? top : bottom);
    glVertex2f(xs[k], ys[k]);
  }
}

void BareTitleLayers(int slot, float w, float h) {
  const GLubyte dark[4] = {0, 0, 40, 255}, blue[4] = {0, 0, 200, 255},
                plain[4] = {255, 255, 255, 255};
  BeginBareFrame(0, 0.47f, 0.7f);
  if (w > 0) {
    // A negative key selects the white block. A side of 8 gives 8 * 8 * 4 = 256 bytes, the size
    // SysInit gives WhiteBlock.
    BindTexture(-2, 8, WhiteBlock.data(), GL_NEAREST); // the renderer's resident textures
    glBegin(GL_TRIANGLES);
    TexturedQuad(-408, -308, 408, 308, 1, 1, dark, blue);
    glEnd();
    BindTexture(slot, iSize[slot], Image[slot].data(), GL_NEAREST);
    glBegin(GL_TRIANGLES);
    // A t of h / w samples only the top part of the square texture, so 768 x 384 reads its upper
    // half.
    TexturedQuad(-w / 2, -h / 2 - 92, w / 2, h / 2 - 92, 1, h / w, plain, plain);
    glEnd();
  }
  ShowBareFrame();
}

static double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PacedCoreShare(const std::function<void()>& frame, double seconds) {
  const auto step = std::chrono::milliseconds(UpdateStep);
  auto start = Clock::now(), next = start;
  double cpu0 = ProcessSeconds();
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    frame();
    // Deadlines advance from the start by whole steps, so a slow frame does not push later ones
    // back; a deadline already passed makes sleep_until return at once.
    next += step;
    std::this_thread::sleep_until(next);
  }
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  // CPU seconds over wall seconds, so a value above 1 means more than one core was busy.
  return (ProcessSeconds() - cpu0) / wall;
}
