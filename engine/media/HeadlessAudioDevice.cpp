/*
 * Simulates playback by arithmetic: play() rewinds a channel, advance() moves the playing ones on
 * by the time given, and reaching the length either wraps the position or ends the clip. The calls
 * on a channel go through at(), which gives null for a number out of range or closed, so they do
 * nothing and the queries answer false or 0.
 */
#include <cmath>

#include "engine/media/AudioDevice.h"

#include "engine/core/Log.h"
#include "engine/media/SoundFileLength.h"

namespace engine {

HeadlessAudioDevice::State* HeadlessAudioDevice::at(Channel ch) {
  return ch >= 0 && ch < int(channels_.size()) && channels_[ch].open ? &channels_[ch] : nullptr;
}
const HeadlessAudioDevice::State* HeadlessAudioDevice::at(Channel ch) const {
  return ch >= 0 && ch < int(channels_.size()) && channels_[ch].open ? &channels_[ch] : nullptr;
}

AudioDevice::Channel HeadlessAudioDevice::open(const AudioClip& clip) {
  State s;
  s.open = true;
  s.length = clip.seconds;
  if (s.length <= 0 && !clip.file.empty()) {
    std::string error;
    s.length = soundFileSeconds(clip.file, error);
    // insert() reports true only for a path not yet in the set, which keeps it to one line a file;
    // without a log the path is not recorded.
    if (!error.empty() && log_ && unreadable_.insert(clip.file.string()).second)
      log_->error("audio: cannot read the length of " + error + " (the clip plays silently)");
  }
  channels_.push_back(s);
  // Closed slots are not reused, so an old number cannot reach a later clip.
  return Channel(channels_.size() - 1);
}

void HeadlessAudioDevice::close(Channel ch) {
  if (auto* s = at(ch)) *s = State{};
}

void HeadlessAudioDevice::play(Channel ch, bool loop) {
  if (auto* s = at(ch)) {
    s->pos = 0;
    s->loop = loop;
    // A clip without length (missing file) plays nothing and reports nothing.
    s->playing = s->length > 0;
    ++s->plays;
  }
}

void HeadlessAudioDevice::stop(Channel ch) {
  if (auto* s = at(ch)) s->playing = false;
}
void HeadlessAudioDevice::setVolume(Channel ch, float v) {
  if (auto* s = at(ch)) s->volume = v;
}
void HeadlessAudioDevice::setMute(Channel ch, bool m) {
  if (auto* s = at(ch)) s->mute = m;
}
bool HeadlessAudioDevice::isPlaying(Channel ch) const {
  auto* s = at(ch);
  return s && s->playing;
}
double HeadlessAudioDevice::position(Channel ch) const {
  auto* s = at(ch);
  return s ? s->pos : 0;
}
bool HeadlessAudioDevice::audible(Channel ch) const {
  auto* s = at(ch);
  return s && s->playing && !s->mute && s->volume > 0 && !paused_;
}
int HeadlessAudioDevice::playCount(Channel ch) const {
  auto* s = at(ch);
  return s ? s->plays : 0;
}

void HeadlessAudioDevice::advance(double dt) {
  if (paused_) return;
  for (auto& s : channels_) {
    if (!s.open || !s.playing) continue;
    s.pos += dt;
    if (s.pos >= s.length) {
      if (s.loop) {
        // Keeps the overshoot: length 2, position 1.5 and a step of 5 make 6.5, which wraps to
        // 0.5. The length is above 0 here, since play() starts nothing without one.
        s.pos = std::fmod(s.pos, s.length);
      } else {
        s.pos = s.length;
        s.playing = false;
      }
    }
  }
}

}  // namespace engine
