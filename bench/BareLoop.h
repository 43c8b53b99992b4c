// Timing helpers shared by the benchmarks, and the bare immediate-mode loop
// that the command list's frames are compared with.
#pragma once

#include <chrono>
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
