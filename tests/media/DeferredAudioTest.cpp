// The deferred audio device keeps what the game asked of its channels until the output
// opens, then hands it over to the real device (here the headless one, which reports it).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/DeferredAudioDevice.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::DeferredAudioDevice;
using engine::HeadlessAudioDevice;

namespace {

// Calls a deferred device before and after openNow() and checks that earlier requests take effect
// on the real device. The cases of the table run in one test, each with a fresh Deferred whose
// factory keeps a pointer to the headless device it makes, so a check can look behind the deferred
// one. Channel numbers taken before the opening are used unchanged afterwards, on both devices. A
// separate test uses a factory that returns null and counts its calls.
const AudioClip kTune{"MyS/tune", {}, 2.0};
const AudioClip kMissing{"MyS/none", "no/such/file.wav", 0};

// real stays null until the factory runs, and does not own the device it points to. It is declared
// before device because members are initialised in that order. The factory captures this, so a
// Deferred must stay where it was built: a copy's factory would still write to the first object.
struct Deferred {
  HeadlessAudioDevice* real = nullptr;
  DeferredAudioDevice device{[this] {
    auto d = std::make_unique<HeadlessAudioDevice>();
    real = d.get();
    return d;
  }};
};

struct Case {
  const char* behaviour;
  std::function<void(Deferred&)> check;
};

const Case kCases[] = {
    {"a clip played before the output opens plays then, from its start, as asked",
     [](Deferred& d) {
       auto once = d.device.open(kTune), looped = d.device.open(kTune);
       d.device.setVolume(once, 0.25f);
       d.device.play(once, false);
       d.device.play(looped, true);
       // Time spent before the opening must not use up the clip: after 1.5 s of its 2.0 s the
       // position is still 0.
       d.device.advance(1.5);
       EXPECT_TRUE(d.device.isPlaying(once));
       EXPECT_EQ(d.device.position(once), 0);
       d.device.openNow();
       ASSERT_NE(d.real, nullptr);
       EXPECT_TRUE(d.device.isPlaying(once));
       EXPECT_EQ(d.device.position(once), 0);
       EXPECT_TRUE(d.real->audible(once));
       // 2.5 s is longer than the 2.0 s clip, so the single play ends while the looped one goes
       // on.
       d.device.advance(2.5);
       EXPECT_FALSE(d.device.isPlaying(once));
       EXPECT_TRUE(d.device.isPlaying(looped));
     }},
    {"stopped, closed, muted or never played before it opens: nothing is heard",
     [](Deferred& d) {
       auto stopped = d.device.open(kTune), closed = d.device.open(kTune), muted = d.device.open(kTune),
            idle = d.device.open(kTune);
       // idle is left out on purpose: it is opened but gets no play().
       for (auto ch : {stopped, closed, muted}) d.device.play(ch, true);
       d.device.stop(stopped);
       d.device.close(closed);
       d.device.setMute(muted, true);
       EXPECT_FALSE(d.device.isPlaying(stopped));
       EXPECT_FALSE(d.device.isPlaying(closed));
       d.device.openNow();
       EXPECT_FALSE(d.device.isPlaying(stopped));
       EXPECT_FALSE(d.device.isPlaying(closed));
       EXPECT_FALSE(d.device.isPlaying(idle));
       // Muting silences a channel without stopping it, so this one still counts as playing.
       EXPECT_TRUE(d.device.isPlaying(muted));
       EXPECT_EQ(d.real->playCount(0), 0);  // the stopped one, the first opened there
     }},
    {"a clip with neither file nor length never counts as playing",
     [](Deferred& d) {
       auto ch = d.device.open(kMissing);
       d.device.play(ch, false);
       EXPECT_FALSE(d.device.isPlaying(ch));
       d.device.openNow();
       EXPECT_FALSE(d.device.isPlaying(ch));
     }},
    {"channel numbers stay valid across the opening, and new ones do not collide",
     [](Deferred& d) {
       auto a = d.device.open(kTune), b = d.device.open(kTune);
       // Closing the lower number first leaves a gap, so b keeps its number only if the opening
       // does not renumber the channels.
       d.device.close(a);
       d.device.openNow();
       auto c = d.device.open(kTune), e = d.device.open(kTune);
       EXPECT_NE(c, b);
       EXPECT_NE(e, b);
       EXPECT_NE(c, e);
       d.device.play(b, false);
       EXPECT_TRUE(d.device.isPlaying(b));
       EXPECT_FALSE(d.device.isPlaying(c));
       d.device.close(b);
       EXPECT_FALSE(d.device.isPlaying(b));
       for (AudioDevice::Channel bad : {-1, 999}) {
         d.device.play(bad, false);
         EXPECT_FALSE(d.device.isPlaying(bad));
         EXPECT_EQ(d.device.position(bad), 0);
       }
     }},
    {"a pause asked before the output opens holds it once open",
     [](Deferred& d) {
       auto ch = d.device.open(kTune);
       d.device.play(ch, false);
       d.device.setPaused(true);
       d.device.openNow();
       EXPECT_FALSE(d.real->audible(ch));
       // 5 s would outlast the 2.0 s clip if the pause did not hold its time.
       d.device.advance(5);
       EXPECT_TRUE(d.device.isPlaying(ch));
       d.device.setPaused(false);
       EXPECT_TRUE(d.real->audible(ch));
     }},
};

}  // namespace

TEST(DeferredAudio, HandsTheChannelsOverWhenTheOutputOpens) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.behaviour);
    Deferred d;
    EXPECT_EQ(d.device.device(), nullptr);
    // A failed ASSERT inside a check returns from that lambda alone, so the remaining cases still
    // run.
    k.check(d);
  }
}

// Without the sound output, a sound file that cannot be read is still said in the log.
TEST(DeferredAudio, OpensOnceAndFallsBackToTheHeadlessDeviceWhichLogs) {
  engine::Log log;
  log.setEcho(false);
  TempDir dir;
  writeBytes(dir / "broken.ogg", "not a sound");
  int opened = 0;
  DeferredAudioDevice device(
      [&]() -> std::unique_ptr<AudioDevice> {
        ++opened;
        return nullptr;
      },
      &log);
  auto ch = device.open(kTune);
  device.play(ch, false);
  auto broken = device.open(AudioClip{"MyS/broken", dir / "broken.ogg", 0});
  device.play(broken, false);
  device.openNow();
  // The second call must not run the factory again, even though the first got null from it.
  device.openNow();
  EXPECT_EQ(opened, 1);
  ASSERT_NE(dynamic_cast<HeadlessAudioDevice*>(device.device()), nullptr);
  EXPECT_TRUE(device.isPlaying(ch));
  EXPECT_FALSE(device.isPlaying(broken));
  EXPECT_EQ(log.countStartingWith("audio: cannot read the length of "), 1u);
}
