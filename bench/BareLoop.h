// Timing helpers shared by the benchmarks, and the bare immediate-mode loop
// that the command list's frames are compared with.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d);
double Median(std::vector<double> v);

// A 256 x 64 sheet of 32-pixel sprites with a coloured disc in each, written to
// path and loaded into the image slot.
void MakeSheet(int slot, const std::string& path, unsigned char tint);

// One frame of count rotated, tinted sprites of the slot's sheet drawn straight
// into OpenGL and shown; returns its milliseconds.
double BareFrame(int slot, int count);

// The title's two largest layers straight into OpenGL, in the renderer's state
// (blended, textured, nearest): a full-screen gradient from the white block and
// the slot's picture (as wide as its texture) at w x h above the middle, then
// shown; w = 0 only clears and shows. The textures are the renderer's resident
// ones.
void BareTitleLayers(int slot, float w, float h);

// One frame per update step (16 ms) for the given seconds, sleeping between
// frames as the game's loop does; returns the whole process's CPU time (every
// renderer thread included) over the wall time, as a share of one core.
double PacedCoreShare(const std::function<void()>& frame, double seconds);
