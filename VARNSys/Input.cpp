// Samples every input device once per update into the fixed tables of ASys.
#include <GLFW/glfw3.h>

#include "VARNSys.h"

int Wireframe = 0;

void VARNSys::FlushKeys() {
  for (int i = 0; i < ButtonStates - 1; i++) ButtonState[i] = 0;
}

static bool Down(int key) { return glfwGetKey(window, key) == GLFW_PRESS; }

void VARNSys::PollInputB(int) {
  FlushKeys();
  if (!window) return;
  if (Down(GLFW_KEY_ESCAPE)) ButtonState[99] = 1;
  if (Down(GLFW_KEY_ENTER)) ButtonState[98] = 1;
  if (Down(GLFW_KEY_F4) || glfwWindowShouldClose(window)) ButtonState[100] = 1;
  ButtonState[63] -= 1;
  if (glfwGetWindowAttrib(window, GLFW_FOCUSED)) ButtonState[63] = 1;
}
