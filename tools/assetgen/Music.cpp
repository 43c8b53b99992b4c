/*
 * Renders the in-game tune into one stereo Loop, bar by bar. Each part function synthesises notes
 * with Synth and adds them at their start times. ChordAt drives the bass, stabs and bells, and the
 * MelodyBar strings drive the lead. Sections are 8 bars: verse, answer, bridge, then the verse
 * again. The mix is interleaved, passed to Normalise, encoded as Ogg Vorbis and written to path.
 */
#include "Audio.h"
#include "Synth.h"
#include "OggEncoder.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// 150 beats a minute, 32 bars of 4/4: a 51.2 second loop.
constexpr int Rate = 44100;
// An eighth is half of a 0.4-second beat, so a bar lasts 1.6 s and 32 bars last 51.2 s.
constexpr float Eighth = 0.2f;
constexpr int Bars = 32;
constexpr float BarSeconds = 8 * Eighth;

// A stereo loop: whatever runs past the end wraps round to the start, so the tune joins seamlessly.
class Loop {
public:
  explicit Loop(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  void Add(const Samples& s, float at, float gain, float pan) {
    size_t start = static_cast<size_t>(std::lround(at * Rate)), n = left.size();
    // Constant-power pan: pan 0 gives both sides sqrt(0.5) ≈ 0.707, and pan -0.1 gives 0.742 left
    // and 0.671 right.
    float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
    for (size_t i = 0; i < s.size(); ++i) {
      // The modulo folds anything past the end, such as the last bar's echo, back onto the start.
      // The buffer must not be empty.
      left[(start + i) % n] += s[i] * gl;
      right[(start + i) % n] += s[i] * gr;
    }
  }
  Samples Interleaved() const {
    Samples out;
    out.reserve(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) out.push_back(left[i]), out.push_back(right[i]);
    return out;
  }

private:
  Samples left, right;
};

struct Chord {
  int root; // bass note
  int notes[3];
};

// One chord per bar (two where a bar is split), by section.
Chord ChordAt(int bar, int half) {
  const Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{53, {57, 60, 65}}, G{43, {55, 59, 62}},
      Em{52, {55, 59, 64}};
  const Chord verse[8] = {C, Am, F, G, C, Am, F, C};
  const Chord bridge[8] = {F, G, Em, Am, F, G, C, G};
  int section = bar / 8, k = bar % 8;
  if (section == 2) return bridge[k];
  if (k == 6 && half) return G;
  return verse[k];
}

// Melody bars: note name with octave and a length in eighths, "r" for a rest.
const char* const Verse[8] = {
    "E5:2 G5:2 C6:3 G5:1", "A5:2 G5:1 E5:1 C5:2 E5:2", "F5:2 A5:2 C6:2 A5:2", "G5:3 F5:1 E5:2 D5:2",
    "E5:2 G5:2 C6:2 E6:2", "D6:2 C6:1 A5:1 C6:2 A5:2", "A5:2 F5:2 G5:2 B5:2", "C6:4 r:2 G5:1 A5:1"};
const char* const Answer[8] = {"E5:2 G5:2 C6:3 G5:1",           "A5:2 G5:1 E5:1 C5:2 E5:2",
                               "F5:2 A5:2 C6:2 A5:2",           "G5:3 F5:1 E5:2 D5:2",
                               "G5:1 A5:1 G5:1 E5:1 C6:2 G5:2", "A5:1 B5:1 C6:1 D6:1 E6:2 C6:2",
                               "A5:2 F5:2 G5:2 B5:2",           "C6:6 r:2"};
const char* const Bridge[8] = {"A5:3 C6:1 A5:2 F5:2",           "B5:3 D6:1 B5:2 G5:2",
                               "G5:2 B5:2 E6:2 D6:2",           "C6:3 B5:1 A5:4",
                               "F5:1 A5:1 C6:1 F6:1 E6:2 C6:2", "D6:1 B5:1 G5:1 B5:1 D6:2 G6:2",
                               "E6:2 D6:1 C6:1 G5:2 E5:2",      "D5:2 G5:2 B5:2 D6:2"};

const char* MelodyBar(int bar) {
  int section = bar / 8, k = bar % 8;
  if (section == 1) return Answer[k];
  if (section == 2) return Bridge[k];
  return Verse[k];
}

int Midi(const std::string& name) {
  const int steps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
  // Reads a letter A–G and a one-digit octave, with no sharps or flats. C4 gives 12 × 5 + 0 = 60,
  // and E5 gives 76.
  return 12 * (name[1] - '0' + 1) + steps[name[0] - 'A'];
}

void Lead(Synth& s, Loop& loop, int bar) {
  std::istringstream in(MelodyBar(bar));
  float at = bar * BarSeconds;
  for (std::string token; in >> token;) {
    // "C6:3" lasts 3 × 0.2 = 0.6 s.
    float len = std::stoi(token.substr(token.find(':') + 1)) * Eighth;
    if (token[0] != 'r') {
      ToneParams t = Note(Wave::Square, len + 0.06f, static_cast<float>(Midi(token)), 0.3f, 0.45f);
      // Vibrato is only added for notes of two eighths or more.
      t.duty = 0.3f, t.vibratoHz = 5.5f, t.vibratoDepth = len > 0.3f ? 0.006f : 0;
      Samples note = s.Tone(t);
      s.LowPass(note, 3200);
      loop.Add(note, at, 1.0f, -0.1f);
      // The echo comes three eighths, 0.6 s, after the note.
      loop.Add(note, at + 3 * Eighth, 0.28f, 0.6f); // a soft echo on the right
    }
    // Rests still move the time forward.
    at += len;
  }
}

void Bass(Synth& s, Loop& loop, int bar) {
  // Semitones above the chord root. e / 4 is the half of the bar, so a split bar's bass follows
  // the chord change.
  const int pattern[8] = {0, 12, 0, 12, 7, 12, 0, 12};
  for (int e = 0; e < 8; ++e) {
    Chord c = ChordAt(bar, e / 4);
    ToneParams t = Note(Wave::Triangle, Eighth * 0.95f, static_cast<float>(c.root + pattern[e]),
                        e % 2 ? 0.32f : 0.45f, 0.12f);
    loop.Add(s.Tone(t), bar * BarSeconds + e * Eighth, 1.0f, 0.0f);
  }
}

// Off-beat chord stabs.
void Stabs(Synth& s, Loop& loop, int bar) {
  // Odd eighths only, with all three chord notes on each.
  for (int e = 1; e < 8; e += 2) {
    Chord c = ChordAt(bar, e / 4);
    for (int note : c.notes) {
      ToneParams t = Note(Wave::Square, 0.14f, static_cast<float>(note), 0.07f, 0.05f);
      t.duty = 0.25f;
      Samples stab = s.Tone(t);
      s.LowPass(stab, 2200);
      loop.Add(stab, bar * BarSeconds + e * Eighth, 1.0f, 0.35f);
    }
  }
}

// Bell arpeggios an octave up, for the second half of the tune.
void Bells(Synth& s, Loop& loop, int bar) {
  // Steps up and back down the chord, 0 1 2 1, an octave higher.
  const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
  for (int e = 0; e < 8; ++e) {
    Chord c = ChordAt(bar, e / 4);
    Samples bell =
        s.Tone(Note(Wave::Sine, 0.3f, static_cast<float>(c.notes[order[e]] + 12), 0.12f, 0.08f));
    loop.Add(bell, bar * BarSeconds + e * Eighth, 1.0f, -0.5f);
  }
}

Samples Kick(Synth& s) { return s.Tone(Sweep(Wave::Sine, 0.25f, 130, 42, 0.9f, 0.002f, 0.06f)); }

void Drums(Synth& s, Loop& loop, int bar) {
  float at = bar * BarSeconds;
  // The last bar of each 8-bar section gets a fill: the snare hits again on eighths 5–7.
  bool fill = bar % 8 == 7;
  for (int e = 0; e < 8; ++e) {
    float t = at + e * Eighth;
    // Kicks land on eighths 0 and 4, plus a pickup on eighth 7 in odd bars.
    if (e == 0 || e == 4 || (e == 7 && bar % 2)) loop.Add(Kick(s), t, 0.75f, 0.0f);
    if (e == 2 || e == 6 || (fill && e >= 5)) {
      loop.Add(s.NoiseBurst(0.2f, 0.05f, 5000, false), t, 0.4f, -0.05f);
      loop.Add(s.Tone(Note(Wave::Triangle, 0.1f, 55, 0.4f, 0.03f)), t, 1.0f, 0.0f);
    }
    // A short hi-hat burst on every eighth, louder on the off-beats.
    loop.Add(s.NoiseBurst(0.05f, 0.012f, 6000, true), t, e % 2 ? 0.2f : 0.12f, -0.4f);
  }
}

} // namespace

bool WriteMusic(const std::string& path) {
  Synth synth(Rate, 570);
  // 32 × 1.6 × 44100 = 2,257,920 frames per channel.
  Loop loop(static_cast<size_t>(std::lround(Bars * BarSeconds * Rate)));
  for (int bar = 0; bar < Bars; ++bar) {
    Lead(synth, loop, bar);
    Bass(synth, loop, bar);
    Stabs(synth, loop, bar);
    // Bells play only in bars 16–31.
    if (bar >= Bars / 2) Bells(synth, loop, bar);
    Drums(synth, loop, bar);
  }
  Samples stereo = loop.Interleaved();
  Normalise(stereo, 0.85f);
  std::string ogg;
  // The && skips writing when encoding fails, and either failure prints the path to stderr.
  bool ok = EncodeOggVorbis(stereo, 2, Rate, "Brimble in-game tune", ogg) &&
            WriteWhole(path, ogg.data(), ogg.size());
  if (!ok) std::fprintf(stderr, "assetgen: could not write %s\n", path.c_str());
  return ok;
}
