/*
 * Implements sound synthesis: tone parameters, an oscillator with anti-aliased square and saw
 * waves, exponential pitch sweeps, envelopes, mixing, one-pole filtering, normalising and a 16-bit
 * WAV writer. Synth::Tone makes mono samples by advancing a phase by f / rate each sample, so the
 * waveform stays continuous while the pitch changes. MixAt and Normalise combine and level the
 * results. WriteWav converts the floats to clamped 16-bit integers, and WriteWhole stores the
 * bytes. Noise comes from the Synth's own Dice, so it depends on the seed and on how much noise
 * was made before.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const double TwoPi = 6.283185307179586;

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Softens a jump of the waveform at phase 0 over one sample either side (polyBLEP), so square and
// saw waves do not alias into harsh whistles on high notes.
double Blep(double p, double step) {
  // p is the phase in cycles and step the phase advance per sample. Just after the jump the
  // correction rises from -1 at p 0 to 0 at p step; just before it, it rises from 0 to 1 as p
  // reaches 1.
  if (p < step) return p / step * 2 - p * p / (step * step) - 1;
  if (p > 1 - step) {
    double t = (p - 1) / step;
    return t * t + 2 * t + 1;
  }
  return 0;
}

} // namespace

// A 3 ms fade at the very end keeps every sound free of a closing click.
float Envelope::Level(float t, float length) const {
  // A zero attack skips the division and starts at full level.
  float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  // The level halves every halfLife seconds after the attack: with halfLife 0.1 it is 0.25 at
  // attack + 0.2 s.
  float fall = std::pow(0.5f, std::max(0.0f, t - attack) / halfLife);
  float tail = std::clamp((length - t) / 0.003f, 0.0f, 1.0f);
  return rise * fall * tail;
}

// Note 69 is 440 Hz, and 12 steps double the pitch, so note 81 gives 880 Hz.
float Hz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

ToneParams Sweep(Wave wave, float seconds, float f0, float f1, float gain, float attack,
                 float halfLife) {
  ToneParams t;
  t.wave = wave, t.seconds = seconds, t.f0 = f0, t.f1 = f1, t.gain = gain;
  t.env.attack = attack, t.env.halfLife = halfLife;
  return t;
}

ToneParams Note(Wave wave, float seconds, float midi, float gain, float halfLife, float attack) {
  // Note takes halfLife before attack so that attack can have a default; here they are passed back
  // in Sweep's order.
  return Sweep(wave, seconds, Hz(midi), Hz(midi), gain, attack, halfLife);
}

float Synth::Oscillate(Wave wave, double phase, double step, float duty) {
  // The phase wraps into [0,1), so the caller's phase can grow without bound.
  double p = phase - std::floor(phase);
  switch (wave) {
  case Wave::Sine:
    return static_cast<float>(std::sin(TwoPi * p));
  case Wave::Triangle:
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
  case Wave::Square: {
    // q is the phase measured from the falling edge at duty, wrapped into [0,1); its Blep softens
    // that edge as Blep(p) softens the rising one. With duty 0.25 the raw wave averages -0.5, so
    // 0.5 is added back.
    double q = p - duty + (p < duty ? 1 : 0), edge = Blep(p, step) - Blep(q, step);
    return static_cast<float>(0.8 * ((p < duty ? 1 : -1) + edge - (2 * duty - 1))); // no DC
  }
  case Wave::Saw:
    // The saw rises from -1 to 1 each cycle and drops at phase 0, where Blep softens the drop; the
    // 0.8 scale matches the square.
    return static_cast<float>((2 * p - 1 - Blep(p, step)) * 0.8);
  default:
    // Noise, and any other value, lands here and advances the Synth's Dice once per sample.
    return noise.Range(-1, 1);
  }
}

Samples Synth::Tone(const ToneParams& tone) {
  // The sample count truncates: 0.2 s at 44100 Hz gives 8820.
  int n = static_cast<int>(tone.seconds * rate);
  Samples out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate;
    // An exponential sweep: halfway through a 200 to 800 Hz sweep, the pitch is 400 Hz.
    float f = tone.f0 * std::pow(tone.f1 / tone.f0, t / tone.seconds);
    f *= 1.0f + tone.vibratoDepth * std::sin(static_cast<float>(TwoPi) * tone.vibratoHz * t);
    out[i] = Oscillate(tone.wave, phase, f / rate, tone.duty) * tone.gain *
             tone.env.Level(t, tone.seconds);
    // Accumulating the phase, rather than computing f * t, keeps the waveform continuous while f
    // changes.
    phase += f / rate;
  }
  return out;
}

void Synth::MixAt(Samples& dst, const Samples& src, float at, float gain) const {
  // The start index truncates at * rate: 0.5 s at 22050 Hz starts at sample 11025.
  size_t start = static_cast<size_t>(at * rate);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

Samples Synth::NoiseBurst(float seconds, float halfLife, float cutoff, bool highPass) {
  // A unit-gain noise tone with a 2 ms attack; f0 = f1 = 1 only keeps the sweep formula defined,
  // since the noise ignores phase.
  Samples n = Tone(Sweep(Wave::Noise, seconds, 1, 1, 1, 0.002f, halfLife)), low = n;
  LowPass(low, cutoff);
  if (!highPass) return low;
  // The high-pass part is the input minus its low-pass part.
  for (size_t i = 0; i < n.size(); ++i) n[i] -= low[i];
  return n;
}

void Synth::LowPass(Samples& s, float cutoff) const {
  // a = 1 - exp(-2π cutoff / rate); each output moves the fraction a of the way from the previous
  // output toward the input, starting from 0.
  float a = 1.0f - std::exp(-static_cast<float>(TwoPi) * cutoff / rate), y = 0;
  for (float& v : s) v = y += a * (v - y);
}

void Normalise(Samples& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  // Empty or all-zero input is left unchanged, with no division by zero.
  if (top > 0)
    for (float& v : s) v *= peak / top;
}

bool WriteWav(const std::string& path, const Samples& interleaved, int rate, int channels) {
  // Two bytes per sample, where size() counts the samples of all channels together.
  uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The RIFF size is the file length minus 8: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus the data.
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);
  // Format 1 is integer PCM; then come the channels, sample rate, byte rate, block align and 16
  // bits per sample.
  PutLe(out, 1, 2);
  PutLe(out, channels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * channels * 2, 4);
  PutLe(out, channels * 2, 2);
  PutLe(out, 16, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (float v : interleaved)
    PutLe(out,
          static_cast<uint16_t>(
              static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))),
          2);
  return WriteWhole(path, out.data(), out.size());
}

bool WriteWhole(const std::string& path, const void* bytes, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // fclose is still checked after a full fwrite, because buffered bytes may fail to reach the file
  // only at close.
  bool ok = std::fwrite(bytes, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}
