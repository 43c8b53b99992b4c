// Turns the command list of the last update into one OpenGL frame.
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <cstring>

#include "GLCalls.h"
#include "VARNSys.h"

static double DrawR[DrawRRecords * DrawRecordSize];
static int DrawToRT = 0;

void VARNSys::RenderBuffer() {
  DrawToRT = DrawCount;
  memcpy(DrawR, DrawList, sizeof(double) * DrawRecordSize * static_cast<size_t>(DrawCount));
}

// The clear colour eases towards its target by 1/divisor a frame and snaps when close.
static void FadeClearColour(float* set) {
  for (int c = 0; c < 3; c++) {
    float& now = set[21 + c];
    float target = set[24 + c];
    now = now - (now - target) / set[FadeDivisor];
    int diff = static_cast<int>(now - target);
    if (diff >= -1 && diff <= 1) now = target;
  }
}

void VARNSys::RenderSys(float) {
  if (!window) return;
  int w = 0, h = 0;
  glfwGetFramebufferSize(window, &w, &h);
  // A minimised window has no framebuffer: keep the last shape, draw nothing.
  if (h > 0 && w > 0) {
    CanvasWidth = w;
    CanvasHeight = h;
    CanvasAspect = (1.0f / h) * w;
    GL::Viewport(0, 0, w, h);
    FadeClearColour(DrawSet);
    GL::ClearColor(DrawSet[21] / 255.0f, DrawSet[22] / 255.0f, DrawSet[23] / 255.0f, 1.0f);
    GL::Clear(GL_COLOR_BUFFER_BIT);
    // Read before the swap: the back buffer still holds this frame.
    if (ButtonState[66]) Screenshot();
    glfwSwapInterval(1);
    glfwSwapBuffers(window);
  }
  glfwPollEvents();
}
