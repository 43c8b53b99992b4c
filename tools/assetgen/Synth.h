#pragma once

#include "Dice.h"

#include <cstdint>
#include <string>
#include <vector>

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack in seconds, then an exponential fall with the given half-life, over the whole length.
struct Envelope {
  float attack = 0.005f;
  float halfLife = 0.1f;
  float Level(float t, float length) const;
};

// A tone sweeping exponentially from f0 to f1 Hz.
struct ToneParams {
  Wave wave = Wave::Sine;
  float seconds = 0.2f;
  float f0 = 440, f1 = 440;
  float gain = 0.5f;
  Envelope env;
  float vibratoHz = 0, vibratoDepth = 0; // depth as a fraction of the pitch
  float duty = 0.5f;                     // square waves only
};

float Hz(float midi); // MIDI note number to frequency

ToneParams Sweep(Wave wave, float seconds, float f0, float f1, float gain, float attack,
                 float halfLife);
ToneParams Note(Wave wave, float seconds, float midi, float gain, float halfLife,
                float attack = 0.005f);

class Synth {
public:
  explicit Synth(int rate, uint32_t seed = 1) : rate(rate), noise(seed) {}
  Samples Tone(const ToneParams& tone);
  // Adds src into dst from the given second, growing dst as needed.
  void MixAt(Samples& dst, const Samples& src, float at, float gain = 1.0f) const;
  // Noise through a one-pole filter: the part below cutoff, or with highPass the part above it.
  Samples NoiseBurst(float seconds, float halfLife, float cutoff, bool highPass);
  // One-pole low-pass; cutoff in Hz.
  void LowPass(Samples& s, float cutoff) const;

private:
  float Oscillate(Wave wave, double phase, double step, float duty);
  int rate;
  Dice noise;
};

// Scales so the loudest sample sits at peak (0..1).
void Normalise(Samples& s, float peak);

// 16-bit PCM WAV, "fmt " first, then "data"; interleaved when channels is 2.
bool WriteWav(const std::string& path, const Samples& interleaved, int rate, int channels);
// Writes the bytes as the whole file; false if any could not be written.
bool WriteWhole(const std::string& path, const void* bytes, size_t size);
