/*
 * Defines each numbered sound effect as a recipe of swept tones, note runs and noise bursts mixed
 * on a Synth. WriteSoundEffects builds each effect in turn on a fresh Synth, normalises it to that
 * effect's peak, and writes it as a mono WAV named after its two-digit number. A failed write is
 * reported but does not stop the others.
 */
#include "Audio.h"
#include "Synth.h"

#include <cstdio>
#include <functional>

namespace {

// The same rate is given both to each Synth and to the WAV header, so the samples play at the
// speed they were made.
constexpr int Rate = 22050;

// A rubbery upward boing.
Samples Bounce(Synth& s, float base) {
  // The main sine sweeps from base to 2.6 times base. A quieter triangle runs from two to four
  // times base over the same start.
  Samples out = s.Tone(Sweep(Wave::Sine, 0.2f, base, base * 2.6f, 0.8f, 0.004f, 0.045f));
  s.MixAt(out, s.Tone(Sweep(Wave::Triangle, 0.12f, base * 2, base * 4, 0.25f, 0.002f, 0.025f)), 0);
  return out;
}

// A toy-blaster pew.
Samples Shot(Synth& s, float start) {
  // The pew falls to a quarter of its start frequency, two octaves down, on a narrow 25% square. A
  // short noise burst is mixed in at 0.6.
  ToneParams pew = Sweep(Wave::Square, 0.16f, start, start / 4, 0.6f, 0.002f, 0.04f);
  pew.duty = 0.25f;
  Samples out = s.Tone(pew);
  s.MixAt(out, s.NoiseBurst(0.05f, 0.012f, 3000, false), 0, 0.6f);
  return out;
}

// Note k starts at k * step and lasts step + 0.02, so it overlaps the next note slightly; the last
// note rings for five half-lives. Each note is doubled by a sine an octave up at 0.3 of the gain.
// For PickUp, the second note starts at 0.07 s and lasts 0.25 s.
Samples Notes(Synth& s, Wave wave, const std::vector<float>& midi, float step, float halfLife,
              float gain) {
  Samples out;
  for (size_t k = 0; k < midi.size(); ++k) {
    float len = (k + 1 == midi.size()) ? halfLife * 5 : step + 0.02f;
    s.MixAt(out, s.Tone(Note(wave, len, midi[k], gain, halfLife, 0.003f)), k * step);
    s.MixAt(out, s.Tone(Note(Wave::Sine, len, midi[k] + 12, gain * 0.3f, halfLife * 0.6f, 0.003f)),
            k * step);
  }
  return out;
}

Samples PickUp(Synth& s) { return Notes(s, Wave::Square, {83, 88}, 0.07f, 0.05f, 0.4f); }

// A long whistle down and away.
Samples Fall(Synth& s) {
  ToneParams t = Sweep(Wave::Triangle, 1.05f, 900, 90, 0.8f, 0.01f, 0.7f);
  t.vibratoHz = 9, t.vibratoDepth = 0.03f;
  return s.Tone(t);
}

// A wet splat: filtered noise over a falling thump.
Samples Squash(Synth& s, int variant) {
  // Variants 0 to 4 scale the pitch to 0.76, 0.88, 1.0, 1.12 and 1.24.
  float pitch = 1.0f + 0.12f * (variant - 2);
  Samples out = s.NoiseBurst(0.26f, 0.05f, 900 * pitch, false);
  s.MixAt(out, s.Tone(Sweep(Wave::Sine, 0.22f, 170 * pitch, 45, 0.9f, 0.002f, 0.06f)), 0);
  ToneParams squelch = Sweep(Wave::Square, 0.12f, 320 * pitch, 80, 0.25f, 0.004f, 0.03f);
  // Duty runs from 0.3 to 0.5 across the variants, and the filtered squelch starts 0.015 s later
  // per variant.
  squelch.duty = 0.3f + 0.05f * variant;
  Samples wet = s.Tone(squelch);
  s.LowPass(wet, 1400);
  s.MixAt(out, wet, 0.015f * variant);
  return out;
}

// A harsh buzzy ouch.
Samples Hit(Synth& s, int variant) {
  float f = variant ? 520 : 460;
  Samples out = s.Tone(Sweep(Wave::Saw, 0.32f, f, f / 4, 0.6f, 0.002f, 0.09f));
  s.MixAt(out, s.Tone(Sweep(Wave::Square, 0.32f, f * 1.02f, f / 4.2f, 0.35f, 0.002f, 0.09f)), 0);
  s.MixAt(out, s.NoiseBurst(0.12f, 0.03f, 2500, false), 0, 0.7f);
  s.LowPass(out, 3500);
  return out;
}

Samples Heart(Synth& s, int variant) {
  // Variant 1 uses the same rising shape started one chord tone higher.
  return variant ? Notes(s, Wave::Sine, {76, 79, 84, 88}, 0.06f, 0.09f, 0.5f)
                 : Notes(s, Wave::Sine, {72, 76, 79, 84}, 0.06f, 0.09f, 0.5f);
}

Samples Restore(Synth& s) {
  return Notes(s, Wave::Triangle, {67, 71, 74, 79, 83, 86}, 0.07f, 0.1f, 0.5f);
}

// The title jingle: a short fanfare over a held chord.
Samples Jingle(Synth& s) {
  // Six fanfare notes 0.16 s apart end at 0.8 s, where the held chord and the low bass note begin.
  Samples out = Notes(s, Wave::Square, {72, 76, 79, 84, 79, 84}, 0.16f, 0.1f, 0.3f);
  for (float m : {60.0f, 64.0f, 67.0f}) {
    ToneParams pad = Note(Wave::Triangle, 1.3f, m, 0.22f, 0.5f, 0.02f);
    pad.vibratoHz = 5, pad.vibratoDepth = 0.004f;
    s.MixAt(out, s.Tone(pad), 0.8f);
  }
  s.MixAt(out, s.Tone(Note(Wave::Triangle, 0.9f, 48, 0.5f, 0.4f, 0.01f)), 0.8f);
  return out;
}

Samples Confirm(Synth& s) { return Notes(s, Wave::Square, {76, 83}, 0.06f, 0.03f, 0.4f); }

Samples Cursor(Synth& s) {
  ToneParams tick = Sweep(Wave::Square, 0.05f, 1400, 1100, 0.5f, 0.001f, 0.012f);
  tick.duty = 0.3f;
  return s.Tone(tick);
}

// Holds the file number, the peak passed to Normalise, and the recipe that builds the samples.
struct Effect {
  int number;
  float peak;
  std::function<Samples(Synth&)> make;
};

// Numbers are not contiguous. Each one becomes the file name, so a gap means no file for that
// number.
std::vector<Effect> Effects() {
  return {{1, 0.45f, [](Synth& s) { return Bounce(s, 180); }},
          {2, 0.45f, [](Synth& s) { return Bounce(s, 210); }},
          {3, 0.45f, [](Synth& s) { return Bounce(s, 150); }},
          {4, 0.6f, [](Synth& s) { return Shot(s, 1300); }},
          {5, 0.6f, [](Synth& s) { return Shot(s, 1100); }},
          {6, 0.6f, [](Synth& s) { return Shot(s, 1550); }},
          {7, 0.6f, PickUp},
          {8, 0.7f, Fall},
          {10, 0.8f, [](Synth& s) { return Squash(s, 0); }},
          {11, 0.8f, [](Synth& s) { return Squash(s, 1); }},
          {12, 0.8f, [](Synth& s) { return Squash(s, 2); }},
          {13, 0.8f, [](Synth& s) { return Squash(s, 3); }},
          {14, 0.8f, [](Synth& s) { return Squash(s, 4); }},
          {15, 0.75f, [](Synth& s) { return Hit(s, 0); }},
          {16, 0.75f, [](Synth& s) { return Hit(s, 1); }},
          {17, 0.6f, [](Synth& s) { return Heart(s, 0); }},
          {18, 0.6f, [](Synth& s) { return Heart(s, 1); }},
          {19, 0.6f, Restore},
          {95, 0.7f, Jingle},
          {98, 0.5f, Confirm},
          {99, 0.4f, Cursor}};
}

} // namespace

bool WriteSoundEffects(const std::string& dir) {
  bool ok = true;
  for (const Effect& e : Effects()) {
    // A new Synth per effect, given the effect's number, keeps one effect's output independent of
    // those made before it.
    Synth synth(Rate, static_cast<uint32_t>(e.number));
    Samples s = e.make(synth);
    Normalise(s, e.peak);
    char name[16];
    // Writes names like "/07.wav" or "/95.wav", which are joined straight onto dir.
    std::snprintf(name, sizeof name, "/%02d.wav", e.number);
    if (!WriteWav(dir + name, s, Rate, 1)) {
      // Skips the leading slash so only the file name is printed.
      std::fprintf(stderr, "assetgen: could not write %s\n", name + 1);
      ok = false;
    }
  }
  return ok;
}
