#pragma once
// The audio manager: music and effects by resource path, one source per path in two pools
// (music, effects) under one root object that survives screen changes.
//
// Class-wide interface; the state lives in the engine context (MusicState), so each test
// starts clean. "enabled" means sounding: a play request enables its source and the audio
// scan (MusicOfMyScan, every 0.5 s of game time) disables every source that has stopped.
// So GetPlayingMusicName names the current music, except within the half second after a
// change of music, when the previous source may still be enabled.
// Before Init every request does nothing (and queries answer false).
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace game {

class MusicOfMy {
 public:
  static void Init();
  static bool IfInited();
  static void PlayMusic(const std::string& url, float volumeNum, bool is_loop);
  static void StopMusic(const std::string& url);
  static void StopAllMusic();
  static void ClearMusic(const std::string& url);
  static void SwitchMusic();
  static bool MusicIsOff();
  static bool GetPlayingMusicName(const std::string& url);
  static void PlayEffect(const std::string& url, float volumeNum, bool is_loop);
  static void StopEffect(const std::string& url);
  static void StopAllEffect();
  static void ClearEffect(const std::string& url);
  static void SwitchEffect();
  static bool EffectIsOff();
  static void DisableOverAudio();

  static constexpr const char* kRootName = "sound_play_object";
};

// A pool: paths in the order they were first played.
using AudioPool = std::vector<std::pair<std::string, engine::AudioSource*>>;

struct MusicState {
  engine::Object* SoundRoot = nullptr;
  bool isMusicMute = false;
  bool isEffectMutr = false;
  AudioPool musicsDic;
  AudioPool effectsDic;
};

MusicState& musicState();

}  // namespace game
