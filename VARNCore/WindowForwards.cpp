// The core's window, pixel-buffer, screenshot and title requests, passed on to
// the back end. Lines and points take colour 1 of the drawing state.
#include "VARNCore.h"
#include "VARNSys.h"

void VARNCore::SetWindow(int w, int h) {
  // A window of no size cannot be made, and the old one would already be gone.
  if (w <= 0 || h <= 0) {
    ASys.Debuglog(fstr("Window size refused %ix%i", w, h));
    return;
  }
  ASys.SetScreen(w, h);
}

void VARNCore::CreateBuffer(int n, int size) { ASys.Buffer_Create(n, size); }

void VARNCore::BufferCLS(int n) { ASys.Buffer_Fill(n, 0, 0, 0, 0); }

void VARNCore::BufferFill(int n, int r, int g, int b, int a) { ASys.Buffer_Fill(n, r, g, b, a); }

void VARNCore::BufferLine(int n, float x1, float y1, float x2, float y2) {
  const float* c = ASys.DrawSet + DsColour1; // alpha, red, green, blue
  ASys.Buffer_Line(n, x1, y1, x2, y2, c[1], c[2], c[3], c[0]);
}

void VARNCore::BufferPlot(int n, float x, float y) {
  const float* c = ASys.DrawSet + DsColour1; // alpha, red, green, blue
  ASys.Buffer_Plot(n, x, y, c[1], c[2], c[3], c[0]);
}

void VARNCore::BufferTile(int dst, int src, float x, float y, int f) {
  ASys.Buffer_Tile(dst, src, x, y, f);
}

void VARNCore::TakeScreenshot() { ASys.Screenshot(); }

void VARNCore::CopyBuffer() { ASys.GrabBuffer(); }

// The window's caption keeps the title the framework started with.
void VARNCore::SetTitle(const std::string& t) {
  CopyText(GameTitle, t);
  Rescramble();
}

std::string VARNCore::GetTitle() { return GameTitle; }

bool VARNCore::HasWindow() { return ASys.HasWindow(); }

bool VARNCore::WindowLost() { return ASys.WindowLost(); }
