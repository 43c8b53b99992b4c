// Textures stay on the graphics card: one texture object per picture the
// renderer draws (the white block, each slot's pixels, each slot's blur block),
// uploaded when first drawn and again only after its pixels changed.
#include "GLCalls.h"
#include "Backend.h"

namespace {
struct Resident {
  unsigned name; // 0: none in the current context
  bool stale;    // the pixels changed since they were last uploaded
};

// Index 0 the white block, 1 + n slot n, 1 + ImageSlots + n the blur block of slot n.
Resident Textures[1 + 2 * ImageSlots];

Resident& ForKey(int key) {
  if (key < 0) return Textures[0];
  return key >= BlurKey ? Textures[1 + ImageSlots + key - BlurKey] : Textures[1 + key];
}
} // namespace

void PixelsChanged(int n) {
  if (n >= 0 && n < ImageSlots) ForKey(n).stale = true;
}

void ReleaseBlur(int n) { std::vector<unsigned char>().swap(ImageBlur[n]); }

std::vector<unsigned char>& BlurBlock(int n) {
  size_t bytes = static_cast<size_t>(iSize[n]) * iSize[n] * 4;
  if (iSize[n] > 0 && ImageBlur[n].size() != bytes) {
    ImageBlur[n].assign(bytes, 0);
    ForKey(BlurKey + n).stale = true;
  }
  return ImageBlur[n];
}

void ForgetTextures() {
  for (Resident& t : Textures) t = {0, false};
}

void BindTexture(int key, int side, const unsigned char* pixels, int filter) {
  Resident& t = ForKey(key);
  if (t.name == 0) {
    t.name = GL::NewTexture();
    t.stale = true;
  }
  GL::BindTexture(t.name, filter);
  if (!t.stale) return;
  GL::Texture(side, pixels);
  t.stale = false;
}
