/*
 * Plays music and sound effects from two pools of audio sources, looked up by url. Init makes the
 * root object under which the sources are created; before it, play and switch calls do nothing. A
 * source is made on its first play and reused until a clear call destroys it. Starting music stops
 * the rest of the music pool, while effects leave each other alone. The mute flags are kept in
 * MusicState, saved in the prefs, and applied on every play and every switch.
 */
#include "game/audio/MusicOfMy.h"

#include "engine/core/Engine.h"
#include "engine/media/AudioSource.h"
#include "game/audio/MusicOfMyScan.h"
#include "game/core/Keys.h"

namespace game {

namespace {

engine::Engine& eng() { return *engine::Engine::current(); }

engine::AudioSource* find(AudioPool& pool, const std::string& url) {
  for (auto& [path, src] : pool)
    if (path == url) return src;
  return nullptr;
}

// The pool's source for `url`, made on first use with the loop flag of this first request.
engine::AudioSource* sourceFor(AudioPool& pool, const std::string& url, bool loop) {
  if (auto* s = find(pool, url)) return s;
  auto& st = musicState();
  auto& child = st.SoundRoot->createChild(url);
  auto& src = child.add<engine::AudioSource>();
  src.setClip(eng().resources().audio(url));
  src.loop = loop;
  src.playOnEnable = true;
  src.spatialBlend = 0;
  pool.emplace_back(url, &src);
  return &src;
}

void clear(AudioPool& pool, const std::string& url) {
  for (auto it = pool.begin(); it != pool.end(); ++it)
    if (it->first == url) {
      // The object and the pool entry must go together, or the pool would keep a pointer to a
      // destroyed source. Returning at once is right because erase ends the use of the iterator,
      // and sourceFor adds a url only when it is not there yet.
      it->second->object().destroy();
      pool.erase(it);
      return;
    }
}

void toggle(bool& flag, const char* key, AudioPool& pool) {
  // The new flag is saved as 1 for muted, the value Init compares with, and reaches existing
  // sources at once; later ones get it when played.
  flag = !flag;
  eng().prefs().setInt(key, flag ? 1 : 0);
  for (auto& [path, src] : pool) src->setMute(flag);
}

}  // namespace

MusicState& musicState() { return eng().service<MusicState>(); }

void MusicOfMy::Init() {
  auto& st = musicState();
  // A repeated call keeps the root, the pools and the flags as they are.
  if (st.SoundRoot) return;
  auto& root = eng().persistentScene().createRoot(kRootName);
  st.SoundRoot = &root;
  root.add<MusicOfMyScan>();
  // Pool entries point at sources under a root's children, so a new root has to start with empty
  // pools.
  st.musicsDic.clear();
  st.effectsDic.clear();
  auto& prefs = eng().prefs();
  // Without a saved value the flag keeps what MusicState already holds.
  if (prefs.hasKey(key::kMusicMute)) st.isMusicMute = prefs.getInt(key::kMusicMute) == 1;
  if (prefs.hasKey(key::kEffectMute)) st.isEffectMutr = prefs.getInt(key::kEffectMute) == 1;
}

bool MusicOfMy::IfInited() { return musicState().SoundRoot != nullptr; }

void MusicOfMy::PlayMusic(const std::string& url, float volumeNum, bool is_loop) {
  auto& st = musicState();
  if (!st.SoundRoot) return;
  auto* src = sourceFor(st.musicsDic, url, is_loop);
  // Stops the requested track as well, since sourceFor has already put it in the pool; play()
  // therefore has to come after this.
  StopAllMusic();
  src->setMute(st.isMusicMute);
  // A reused source may have been switched off by DisableOverAudio.
  src->setEnabled(true);
  src->setVolume(volumeNum);
  src->play();
}

void MusicOfMy::StopMusic(const std::string& url) {
  // A url that was never played has no source, and the call does nothing.
  if (auto* s = find(musicState().musicsDic, url)) s->stop();
}

void MusicOfMy::StopAllMusic() {
  for (auto& [path, src] : musicState().musicsDic) src->stop();
}

void MusicOfMy::ClearMusic(const std::string& url) { clear(musicState().musicsDic, url); }

void MusicOfMy::SwitchMusic() {
  auto& st = musicState();
  if (!st.SoundRoot) return;
  toggle(st.isMusicMute, key::kMusicMute, st.musicsDic);
}

bool MusicOfMy::MusicIsOff() { return musicState().isMusicMute; }

bool MusicOfMy::GetPlayingMusicName(const std::string& url) {
  auto& pool = musicState().musicsDic;
  if (pool.empty()) return false;
  std::string current;
  for (auto& [path, src] : pool)
    if (src->isEnabled()) current = path;
  return current == url;
}

void MusicOfMy::PlayEffect(const std::string& url, float volumeNum, bool is_loop) {
  auto& st = musicState();
  if (!st.SoundRoot) return;
  auto* src = sourceFor(st.effectsDic, url, is_loop);
  src->setMute(st.isEffectMutr);
  src->setVolume(volumeNum);
  src->setEnabled(true);
  src->play();
}

void MusicOfMy::StopEffect(const std::string& url) {
  if (auto* s = find(musicState().effectsDic, url)) s->stop();
}

void MusicOfMy::StopAllEffect() {
  for (auto& [path, src] : musicState().effectsDic) src->stop();
}

void MusicOfMy::ClearEffect(const std::string& url) { clear(musicState().effectsDic, url); }

void MusicOfMy::SwitchEffect() {
  auto& st = musicState();
  if (!st.SoundRoot) return;
  toggle(st.isEffectMutr, key::kEffectMute, st.effectsDic);
}

bool MusicOfMy::EffectIsOff() { return musicState().isEffectMutr; }

void MusicOfMy::DisableOverAudio() {
  auto& st = musicState();
  // Sources that are not playing are switched off but stay in their pools, so the next play call
  // finds them and enables them again.
  for (AudioPool* pool : {&st.musicsDic, &st.effectsDic})
    for (auto& [path, src] : *pool)
      if (!src->isPlaying()) src->setEnabled(false);
}

}  // namespace game
