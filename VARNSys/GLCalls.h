// Every OpenGL call the game makes goes through these thin wrappers, so the
// unit tests can link a recorder in place of the real driver.
#pragma once

namespace GL {
void Viewport(int x, int y, int w, int h);
// GL_MAX_TEXTURE_SIZE of the current context.
int MaxTextureSide();
void ClearColor(float r, float g, float b, float a);
void Clear(unsigned int mask);

// Screen grabs
void ReadPixels(int x, int y, int w, int h, unsigned int format, unsigned int type, void* pixels);

// Renderer: immediate-mode batches on resident textures.
void PolygonMode(unsigned int mode);
void BlendFunc(unsigned int src, unsigned int dst);
void Enable(unsigned int cap);
void Disable(unsigned int cap);
void PushScale(float x, float y);
void PopMatrix();
// A new texture object's name, 0 when there is no context.
unsigned NewTexture();
// Binds a texture object with the given min and mag filter.
void BindTexture(unsigned name, int filter);
// Uploads side x side RGBA pixels into the bound texture.
void Texture(int side, const unsigned char* pixels);
void BeginTriangles();
void End();
// One vertex: texture coordinate, colour, then position.
void Vertex(float s, float t, const unsigned char* rgba, float x, float y);
} // namespace GL
