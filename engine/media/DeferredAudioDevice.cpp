/*
 * Sends each call one of two ways, by whether device_ is set: before that it is written into
 * kept_, afterwards the caller's number is translated through real_ and the call forwarded.
 * openNow() is the one switch between the two, replaying kept_ into the new device and then
 * emptying it. A channel has the same index in both vectors, which is why callers can keep their
 * numbers across the switch.
 */
#include "engine/media/DeferredAudioDevice.h"

#include "engine/core/AssetFiles.h"

namespace engine {

DeferredAudioDevice::Kept* DeferredAudioDevice::at(Channel ch) {
  return !device_ && ch >= 0 && ch < Channel(kept_.size()) && kept_[ch].open ? &kept_[ch] : nullptr;
}
const DeferredAudioDevice::Kept* DeferredAudioDevice::at(Channel ch) const {
  return !device_ && ch >= 0 && ch < Channel(kept_.size()) && kept_[ch].open ? &kept_[ch] : nullptr;
}

AudioDevice::Channel DeferredAudioDevice::real(Channel ch) const {
  return ch >= 0 && ch < Channel(real_.size()) ? real_[ch] : -1;
}

void DeferredAudioDevice::openNow() {
  if (device_) return;
  device_ = open_ ? open_() : nullptr;
  if (!device_) device_ = std::make_unique<HeadlessAudioDevice>(log_);
  // Closed slots get an entry too, so that no index shifts: kept slots open, closed, open on a
  // device that numbers from 0 give 0, -1, 1.
  real_.assign(kept_.size(), -1);
  for (Channel ch = 0; ch < Channel(kept_.size()); ++ch) {
    const Kept& k = kept_[ch];
    if (!k.open) continue;
    Channel r = real_[ch] = device_->open(k.clip);
    device_->setVolume(r, k.volume);
    device_->setMute(r, k.mute);
    if (k.played) device_->play(r, k.loop);
  }
  kept_.clear();
  if (paused_) device_->setPaused(true);
}

AudioDevice::Channel DeferredAudioDevice::open(const AudioClip& clip) {
  if (device_) {
    Channel ch = 0;
    while (ch < Channel(real_.size()) && real_[ch] >= 0) ++ch;
    // The scan takes the lowest closed slot and grows the vector only when there is none: with
    // real_ at 4, -1, 7 the new channel is 1.
    if (ch == Channel(real_.size())) real_.push_back(-1);
    real_[ch] = device_->open(clip);
    return ch;
  }
  Channel ch = 0;
  while (ch < Channel(kept_.size()) && kept_[ch].open) ++ch;
  if (ch == Channel(kept_.size())) kept_.emplace_back();
  Kept& k = kept_[ch];
  k = Kept{};
  k.open = true;
  k.clip = clip;
  // Settled once at opening, because isPlaying() has no device to ask yet; a stated length is
  // enough, and the file is looked for only without one.
  k.playable = clip.seconds > 0 || (!clip.file.empty() && assetFileExists(clip.file));
  return ch;
}

void DeferredAudioDevice::close(Channel ch) {
  if (device_) {
    if (Channel r = real(ch); r >= 0) {
      device_->close(r);
      real_[ch] = -1;
    }
  } else if (Kept* k = at(ch)) {
    *k = Kept{};
  }
}

void DeferredAudioDevice::play(Channel ch, bool loop) {
  if (device_) {
    if (Channel r = real(ch); r >= 0) device_->play(r, loop);
  } else if (Kept* k = at(ch)) {
    k->played = true;
    k->loop = loop;
  }
}

void DeferredAudioDevice::stop(Channel ch) {
  if (device_) {
    if (Channel r = real(ch); r >= 0) device_->stop(r);
  } else if (Kept* k = at(ch)) {
    // Forgetting the play is enough: openNow() then opens the channel but does not start it.
    k->played = false;
  }
}

void DeferredAudioDevice::setVolume(Channel ch, float volume) {
  if (device_) {
    if (Channel r = real(ch); r >= 0) device_->setVolume(r, volume);
  } else if (Kept* k = at(ch)) {
    k->volume = volume;
  }
}

void DeferredAudioDevice::setMute(Channel ch, bool mute) {
  if (device_) {
    if (Channel r = real(ch); r >= 0) device_->setMute(r, mute);
  } else if (Kept* k = at(ch)) {
    k->mute = mute;
  }
}

bool DeferredAudioDevice::isPlaying(Channel ch) const {
  if (device_) {
    Channel r = real(ch);
    return r >= 0 && device_->isPlaying(r);
  }
  const Kept* k = at(ch);
  return k && k->played && k->playable;
}

double DeferredAudioDevice::position(Channel ch) const {
  if (!device_) return 0;
  Channel r = real(ch);
  return r >= 0 ? device_->position(r) : 0;
}

void DeferredAudioDevice::advance(double realSeconds) {
  if (device_) device_->advance(realSeconds);
}

void DeferredAudioDevice::setPaused(bool paused) {
  paused_ = paused;
  if (device_) device_->setPaused(paused);
}

}  // namespace engine
