// Every OpenGL call the game makes goes through these thin wrappers, so the
// unit tests can link a recorder in place of the real driver.
#pragma once

namespace GL {
void Viewport(int x, int y, int w, int h);
void ClearColor(float r, float g, float b, float a);
void Clear(unsigned int mask);

// Screen grabs
void ReadPixels(int x, int y, int w, int h, unsigned int format, unsigned int type, void* pixels);
} // namespace GL
