// Sound file lengths as SDL_mixer reads them, and the headless device that ends clips by them.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/SoundFileLength.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace fs = std::filesystem;

namespace {

fs::path committed(const std::string& name) { return fs::path(TH_SOURCE_DIR) / "assets" / "MyS" / name; }

int mixerOpenCount() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels);
}

TEST(SoundFileLength, ReadsOggAndWavToTheSampleAndSaysWhyNot) {
  // The mixer opens on the silent driver whatever the environment names.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  TempDir dir;
  writeBytes(dir / "tone.wav", wavBytes(22050, std::vector<std::int16_t>(4410)));
  writeBytes(dir / "broken.ogg", "OggS but nothing after it");
  struct Row {
    fs::path file;
    double seconds;  // 0: unreadable
  } rows[] = {
      {committed("Hit.ogg"), 4851 / 22050.0},       // Ogg Vorbis, as the game ships most sounds
      {committed("NormalMusic.ogg"), 128.0},        // the hub music, read without decoding it
      {committed("Click.wav"), 772 / 22050.0},      // a WAV, where that is smaller
      {dir / "tone.wav", 0.2},
      {dir / "broken.ogg", 0},
      {dir / "missing.ogg", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file.string());
    std::string error;
    EXPECT_NEAR(engine::soundFileSeconds(r.file, error), r.seconds, 1e-6);
    if (r.seconds > 0) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(r.file.filename().string()), std::string::npos) << error;
    }
  }
  EXPECT_EQ(mixerOpenCount(), 1) << "opened once, on the dummy driver, and left open";

  // Closed, the lengths read stay known and the mixer is not opened again for them.
  engine::closeLengthMixer();
  EXPECT_EQ(mixerOpenCount(), 0);
  std::string error;
  EXPECT_NEAR(engine::soundFileSeconds(committed("Hit.ogg"), error), 4851 / 22050.0, 1e-6);
  EXPECT_EQ(mixerOpenCount(), 0);
}

TEST(SoundFileLength, HeadlessDeviceEndsAClipWhenItsFileDoes) {
  engine::Log log;
  log.setEcho(false);
  engine::Resources res(log, fs::path(TH_SOURCE_DIR) / "assets");
  engine::HeadlessAudioDevice device(&log);
  engine::AudioClip hit = res.audio("MyS/Hit");
  ASSERT_EQ(hit.file.extension(), ".ogg");
  auto ch = device.open(hit);
  device.play(ch, false);
  device.advance(0.21);
  EXPECT_TRUE(device.isPlaying(ch));
  device.advance(0.02);
  EXPECT_FALSE(device.isPlaying(ch)) << "Hit lasts 0.22 s";
  EXPECT_NEAR(device.position(ch), 0.22, 1e-9);

  // A length a test gives wins over the file's.
  res.setAudioLength("MyS/Hit", 5);
  auto longer = device.open(res.audio("MyS/Hit"));
  device.play(longer, false);
  device.advance(1);
  EXPECT_TRUE(device.isPlaying(longer));

  // A file SDL_mixer cannot read plays nothing, said once however often it is opened.
  TempDir dir;
  writeBytes(dir / "broken.ogg", "not a sound");
  engine::AudioClip broken{"MyS/broken", dir / "broken.ogg", 0};
  for (int i = 0; i < 2; ++i) {
    auto b = device.open(broken);
    device.play(b, false);
    EXPECT_FALSE(device.isPlaying(b));
  }
  EXPECT_EQ(log.countStartingWith("audio: cannot read the length of "), 1u);
}

}  // namespace
