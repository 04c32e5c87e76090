// The SDL2_mixer device against the behaviours of the headless device: the same table of
// cases runs on both (the mixer one in real time on SDL's dummy driver).
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "DemoWorld.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/DeferredAudioDevice.h"
#include "engine/media/SoundFileLength.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/MixerAudioDevice.h"
#include "support/WavBytes.h"

using engine::AudioClip;
using engine::AudioDevice;

namespace {

// The tone's length sets the scale for the waits below. A quarter of it (0.05 s) stays inside the
// first run, and 2.5 lengths (0.5 s) pass the end twice.
constexpr double kClipSeconds = 0.2;

// A mono 16-bit PCM WAV file with a quiet tone.
std::filesystem::path writeWav(const std::filesystem::path& folder, double seconds) {
  const int rate = 22050;
  // The count is cut to whole samples: 22050 * 0.2 gives 4410.
  std::vector<std::int16_t> tone(std::size_t(rate * seconds));
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::int16_t(2000 * std::sin(double(i) * 0.05));
  auto file = folder / "tone.wav";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before a
  // device gets to read the file.
  std::ofstream(file, std::ios::binary) << wavBytes(rate, tone);
  return file;
}

// A device under test together with the clock that drives it, so that a check can wait without
// knowing which kind it has. The fields are filled in this order by the braces in the test.
struct Device {
  std::string name;
  std::unique_ptr<AudioDevice> device;
  bool realTime = false;

  // Counts nominal 10 ms steps, not measured time. In real time each sleep may last longer than
  // asked, so checks that follow a wait compare with bounds, not exact times.
  void wait(double seconds) {
    for (double t = 0; t < seconds; t += 0.01) step();
  }
  // Waits until `done` holds, at most `limit` seconds; true when it held.
  template <class F>
  bool waitFor(F done, double limit) {
    // The limit is also counted in steps: 3 s is about 300 of them, which pass at once on a device
    // that needs no real time.
    for (double t = 0; t < limit; t += 0.01) {
      if (done()) return true;
      step();
    }
    // Asks once more, because the last step may be the one that made it hold.
    return done();
  }
  // Both kinds get the same advance call. Only the real-time one sleeps first, since its sound
  // moves with the wall clock.
  void step() {
    if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->advance(0.01);
  }
};

// One row of the shared table. The check gets a device with no channels opened yet, so rows don't
// depend on their order.
struct Case {
  const char* behaviour;
  std::function<void(Device&, const AudioClip&)> check;
};

const Case kCases[] = {
    {"a clip played once plays, then ends by itself at its end",
     [](Device& d, const AudioClip& clip) {
       auto ch = d.device->open(clip);
       EXPECT_FALSE(d.device->isPlaying(ch));
       d.device->play(ch, false);
       EXPECT_TRUE(d.device->isPlaying(ch));
       // Three seconds is fifteen times the clip, which leaves room for a slow machine in real
       // time.
       EXPECT_TRUE(d.waitFor([&] { return !d.device->isPlaying(ch); }, 3));
       // An ended clip reports its end, not zero, within two steps of 10 ms.
       EXPECT_NEAR(d.device->position(ch), kClipSeconds, 0.02);
     }},
    {"a looping clip plays past its end until stopped",
     [](Device& d, const AudioClip& clip) {
       auto ch = d.device->open(clip);
       d.device->play(ch, true);
       // Half a second is two whole rounds and half of a third. A position still below 0.2 s then
       // shows that it counts from the start of the current round.
       d.wait(kClipSeconds * 2.5);
       EXPECT_TRUE(d.device->isPlaying(ch));
       EXPECT_LT(d.device->position(ch), kClipSeconds);
       d.device->stop(ch);
       EXPECT_FALSE(d.device->isPlaying(ch));
     }},
    {"stop stops at once and keeps the position",
     [](Device& d, const AudioClip& clip) {
       auto ch = d.device->open(clip);
       d.device->play(ch, false);
       d.wait(kClipSeconds / 4);
       d.device->stop(ch);
       EXPECT_FALSE(d.device->isPlaying(ch));
       double at = d.device->position(ch);
       EXPECT_GT(at, 0);
       d.wait(kClipSeconds / 4);
       // Exact equality is meant: time went on during the wait, and a stopped channel must not
       // move with it.
       EXPECT_EQ(d.device->position(ch), at);
     }},
    {"mute silences without stopping: the clip runs on and ends on time",
     [](Device& d, const AudioClip& clip) {
       auto ch = d.device->open(clip);
       d.device->setMute(ch, true);
       d.device->play(ch, false);
       d.wait(kClipSeconds / 3);
       EXPECT_TRUE(d.device->isPlaying(ch));
       double muted = d.device->position(ch);
       EXPECT_GT(muted, 0);
       d.device->setMute(ch, false);
       EXPECT_TRUE(d.device->isPlaying(ch));
       // Not strictly greater, because no step runs between the two readings and the position may
       // be the same.
       EXPECT_GE(d.device->position(ch), muted);
       EXPECT_TRUE(d.waitFor([&] { return !d.device->isPlaying(ch); }, 3));
     }},
    {"play again starts from the beginning",
     [](Device& d, const AudioClip& clip) {
       auto ch = d.device->open(clip);
       d.device->play(ch, false);
       // Half the clip puts the position well away from zero, so the drop after the second play
       // can't be mistaken for jitter.
       d.wait(kClipSeconds / 2);
       double before = d.device->position(ch);
       d.device->play(ch, false);
       EXPECT_LT(d.device->position(ch), before);
       EXPECT_TRUE(d.device->isPlaying(ch));
     }},
    {"a closed or unknown channel is silent and harmless",
     [](Device& d, const AudioClip& clip) {
       auto ch = d.device->open(clip);
       d.device->play(ch, true);
       // The channel loops, so it would not fall silent by itself; the silence has to come from
       // close. The play after it must not bring the channel back.
       d.device->close(ch);
       EXPECT_FALSE(d.device->isPlaying(ch));
       d.device->play(ch, false);
       EXPECT_FALSE(d.device->isPlaying(ch));
       // Numbers that no open call here handed out: one negative, one far above the few channels
       // opened. Each call has to ignore them, and the position reads as zero.
       for (AudioDevice::Channel bad : {-1, 999}) {
         d.device->play(bad, false);
         d.device->setMute(bad, true);
         EXPECT_FALSE(d.device->isPlaying(bad));
         EXPECT_EQ(d.device->position(bad), 0);
       }
     }},
    {"a clip whose file is missing never plays",
     [](Device& d, const AudioClip& clip) {
       // The folder exists but the file doesn't, and the length of 0 leaves it to the device to
       // find out. The channel is used without a check, so play must cope with whatever open
       // returned.
       AudioClip missing{"MyS/none", clip.file.parent_path() / "none.wav", 0};
       auto ch = d.device->open(missing);
       d.device->play(ch, false);
       EXPECT_FALSE(d.device->isPlaying(ch));
     }},
    {"many sources play at the same time",
     [](Device& d, const AudioClip& clip) {
       std::vector<AudioDevice::Channel> chs;
       // SDL_mixer starts with eight mixing channels, so forty sounds at once need the device to
       // provide for more.
       for (int i = 0; i < 40; ++i) chs.push_back(d.device->open(clip));
       // Looping keeps the first sources from ending while the later ones are still being started.
       for (auto ch : chs) d.device->play(ch, true);
       for (auto ch : chs) EXPECT_TRUE(d.device->isPlaying(ch)) << ch;
       for (auto ch : chs) d.device->close(ch);
     }},
};

}  // namespace

// The parameter is the device's name, which the test body turns into a device.
class AudioDevices : public ::testing::TestWithParam<std::string> {};

TEST_P(AudioDevices, BehaveAlike) {
  // SDL's silent driver, which still plays in real time.
  testsupport::EnvVar driver("SDL_AUDIODRIVER", "dummy");
  // Declared before the clip and the devices, so the folder outlives everything that reads the
  // tone from it.
  testsupport::TempFolder temp;
  auto file = writeWav(temp.path, kClipSeconds);
  // No length given: each device reads the file's.
  AudioClip clip{"MyS/tone", file, 0};
  engine::Log log;
  log.setEcho(false);
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.behaviour);
    // A new device for every row: channels left open by one check are gone before the next one
    // starts.
    Device d{GetParam(), nullptr, GetParam() == "mixer"};
    if (d.realTime) {
      std::string error;
      d.device = engine::MixerAudioDevice::open(log, error);
      // The skip leaves the whole test body, so without audio none of the remaining rows run for
      // the mixer.
      if (!d.device) GTEST_SKIP() << "no SDL audio here: " << error;
    } else {
      d.device = std::make_unique<engine::HeadlessAudioDevice>();
    }
    k.check(d, clip);
  }
}

// The name "mixer" must match the comparison in the test exactly; any other name would run the
// headless device.
INSTANTIATE_TEST_SUITE_P(HeadlessAndMixer, AudioDevices, ::testing::Values("headless", "mixer"));

TEST(MixerAudio, UseMixerAudioOpensTheDeviceLaterOrFallsBackToTheHeadlessOne) {
  testsupport::EnvVar driver("SDL_AUDIODRIVER", "dummy");
  engine::Engine eng(engine::EngineConfig{{}, 1, false});
  engine::useMixerAudio(eng);
  // Casting the address gives null for another type, where casting the reference would throw.
  auto* deferred = dynamic_cast<engine::DeferredAudioDevice*>(&eng.audio());
  ASSERT_NE(deferred, nullptr);
  // Installing the audio must not open anything yet; that happens in openNow.
  EXPECT_EQ(deferred->device(), nullptr);
  deferred->openNow();
  bool mixer = dynamic_cast<engine::MixerAudioDevice*>(deferred->device()) != nullptr;
  bool headless = dynamic_cast<engine::HeadlessAudioDevice*>(deferred->device()) != nullptr;
  // Either result is right, since a machine may have no usable audio. The log check below then
  // ties the message to the result.
  EXPECT_TRUE(mixer || headless);
  // Without sound the log says why, once.
  int said = 0;
  // The comparison adds 1 for a line that holds the text and 0 for the others.
  for (const auto& line : eng.log().lines()) said += line.text.find("the game runs without sound") != std::string::npos;
  EXPECT_EQ(said, headless ? 1 : 0);
}

TEST(MixerAudio, TakesTheOutputFromTheMixerThatReadLengths) {
  testsupport::EnvVar driver("SDL_AUDIODRIVER", "dummy");
  testsupport::TempFolder temp;
  auto file = writeWav(temp.path, kClipSeconds);
  std::string error;
  // Reading a length opens SDL's mixer and leaves it open, which the count of 1 below confirms.
  ASSERT_NEAR(engine::soundFileSeconds(file, error), kClipSeconds, 0.001) << error;
  auto openCount = [] {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the mixer has been opened, and 0 when it is closed. The
    // three values it fills in are not needed.
    return Mix_QuerySpec(&rate, &format, &channels);
  };
  ASSERT_EQ(openCount(), 1);
  engine::Log log;
  log.setEcho(false);
  {
    // The inner block bounds the device's life: its destructor must have run before the count is
    // read again.
    auto device = engine::MixerAudioDevice::open(log, error);
    if (!device) GTEST_SKIP() << "no SDL audio here: " << error;
    EXPECT_EQ(openCount(), 1) << "the device's own mixer, not a second hold on the one that read lengths";
    auto ch = device->open(AudioClip{"MyS/tone", file, 0});
    device->play(ch, false);
    EXPECT_TRUE(device->isPlaying(ch));
  }
  EXPECT_EQ(openCount(), 0) << "closing the device closed the mixer";
  // The mixer is closed at this point, yet asking for the length of the same file must still
  // succeed.
  EXPECT_NEAR(engine::soundFileSeconds(file, error), kClipSeconds, 0.001) << "the length stays known";
}
