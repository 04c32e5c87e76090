#pragma once
// How often a sound cue has been played in a test world: the play count of the cue's audio
// source on the headless audio device (0 when the cue was never asked for).
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "game/audio/Cues.h"
#include "game/audio/MusicOfMy.h"

namespace testing_support {

inline int cuePlays(engine::Engine& engine, const std::string& cueName) {
  const game::Cue* cue = game::findCue(cueName);
  auto* device = dynamic_cast<engine::HeadlessAudioDevice*>(&engine.audio());
  if (!cue || !device) return -1;
  auto& st = game::musicState();
  for (auto* pool : {&st.musicsDic, &st.effectsDic})
    for (auto& [path, src] : *pool)
      if (path == cue->path) return device->playCount(src->channel());
  return 0;
}

}  // namespace testing_support
