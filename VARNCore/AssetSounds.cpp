// The game's sound calls: effect numbers and music names become paths below
// the data directory, and volumes and pitches are settled before the back end plays.
#include <algorithm>

#include "AssetNames.h"
#include "VARNCore.h"
#include "VARNSys.h"

void VARNCore::LoadSFX(int n) {
  ASys.Debuglog(fstr("Load SFX   : %i", n));
  ASys.GetWAV(n, fstr("%s/Data/%i/audio/%02i.wav", home.c_str(), GameNum, n));
}

void VARNCore::LoadSFX(int n, const std::string& name) {
  ASys.Debuglog(fstr("Load Wave %s to %i", name.c_str(), n));
  std::string file = Slashed(name);
  const char* pattern =
      HasExtension(file, ".wav") ? "%s/Data/%i/audio/%s" : "%s/Data/%i/audio/%s.wav";
  ASys.GetWAV(n, fstr(pattern, home.c_str(), GameNum, file.c_str()));
}

// Plain effects vary their pitch a little. The draw comes from the clock
// generator, so playing a sound never shifts the seeded level sequence.
void VARNCore::PlaySFX(int n) { ASys.PlayWAV(n, tRnd(0.8f, 1.2f), SFXVol, 0, 0); }

void VARNCore::PlaySFX(int n, float pitch, float vol, float pan, int loop) {
  ASys.PlayWAV(n, pitch, SFXVol * vol, pan, loop);
}

void VARNCore::MusicPitch(float p) { MusicSet.Pitch = std::clamp(p, 0.25f, 4.0f); }
void VARNCore::MusicVolume(float v) { MusicSet.Volume = std::clamp(v, 0.0f, 1.0f); }
void VARNCore::MusicPan(float p) { MusicSet.Pan = std::clamp(p, -1.0f, 1.0f); }

void VARNCore::PlayMusic(const std::string& name, int loop) {
  std::string file = Slashed(name);
  const char* path = fstr("%s/Data/%i/audio/%s", home.c_str(), GameNum, file.c_str());
  if (HasExtension(file, ".ogg")) ASys.PlayMusic_Ogg_Sys(path, loop);
  if (HasExtension(file, ".wav")) ASys.PlayMusic_Wav_Sys(path, loop);
}

void VARNCore::StopMusic() { ASys.StopMusicSys(); }

void VARNCore::MusicHandler() {
  MusicVolB = MusicVol;
  if (MusicSet.Type > 0) ASys.HandleMusicSys();
}
