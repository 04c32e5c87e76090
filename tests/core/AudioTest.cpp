// The audio manager, the cue table and the audio scan, on the headless audio device.
#include "CoreWorld.h"
#include "engine/media/AudioSource.h"
#include "game/audio/MusicOfMy.h"
#include "game/core/StaticMes.h"

using core_test::CoreWorld;
using game::MusicOfMy;
using game::StaticMes;

namespace {

// The base class builds the engine first, so dev can be taken from it here. Clip lengths, screen,
// Init and one frame follow in that order, and each test starts with empty pools and a running
// scan.
struct AudioWorld : CoreWorld {
  engine::HeadlessAudioDevice* dev = nullptr;
  AudioWorld() {
    dev = dynamic_cast<engine::HeadlessAudioDevice*>(&engine.audio());
    // 20 seconds is longer than any wait in these tests, so a music clip stops only because
    // something stopped it. The 0.3-second effects are short enough to be waited out.
    for (const char* p : {"MyS/NormalMusic", "MyS/Battle", "MyS/Train"}) engine.resources().setAudioLength(p, 20);
    for (const char* p : {"MyS/Click", "MyS/Gift", "MyS/Hit", "MyS/CountDown"}) engine.resources().setAudioLength(p, 0.3);
    open();
    MusicOfMy::Init();
    h.frames(1);  // the scan starts before its first frame
  }
  engine::AudioSource* music(const std::string& path) { return find(game::musicState().musicsDic, path); }
  engine::AudioSource* effect(const std::string& path) { return find(game::musicState().effectsDic, path); }
  // Walks the pool's path and source pairs in order. Null means the path has no source yet, which
  // is the case until it is first played.
  static engine::AudioSource* find(game::AudioPool& pool, const std::string& path) {
    for (auto& [p, s] : pool)
      if (p == path) return s;
    return nullptr;
  }
  // A path that was never played gives a null source, which counts as inaudible here and as zero
  // plays below, so these two checks need no guard in the tests.
  bool audible(engine::AudioSource* s) { return s && dev->audible(s->channel()); }
  int plays(engine::AudioSource* s) { return s ? dev->playCount(s->channel()) : 0; }
};

TEST(AudioManager, ANewMusicStopsTheOldOneAndPlayingTheSameAgainRestartsIt) {
  AudioWorld w;
  MusicOfMy::PlayMusic("MyS/NormalMusic", 1, true);
  w.h.waitReal(1);
  MusicOfMy::PlayMusic("MyS/Battle", 1, true);
  EXPECT_FALSE(w.music("MyS/NormalMusic")->isPlaying());
  EXPECT_TRUE(w.audible(w.music("MyS/Battle")));
  // Moves Battle away from position 0, so the 0 expected below can come only from a restart.
  w.h.waitReal(1);
  MusicOfMy::PlayMusic("MyS/Battle", 1, true);
  EXPECT_EQ(w.dev->position(w.music("MyS/Battle")->channel()), 0);
}

TEST(AudioManager, EffectsOverlapAndTheSameEffectRestarts) {
  AudioWorld w;
  MusicOfMy::PlayEffect("MyS/Click", 1, false);
  // At 0.1 of 0.3 seconds Click is still sounding when Gift starts, and its position is no longer
  // 0 when it is requested again.
  w.h.waitReal(0.1);
  MusicOfMy::PlayEffect("MyS/Gift", 1, false);
  EXPECT_TRUE(w.audible(w.effect("MyS/Click")));
  EXPECT_TRUE(w.audible(w.effect("MyS/Gift")));
  MusicOfMy::PlayEffect("MyS/Click", 1, false);
  EXPECT_EQ(w.dev->position(w.effect("MyS/Click")->channel()), 0);
}

TEST(AudioManager, MutedMusicStartsSilentlyAndUnmutingKeepsItsPlace) {
  AudioWorld w;
  MusicOfMy::SwitchMusic();
  EXPECT_EQ(w.engine.prefs().getInt("music_mute"), 1);
  MusicOfMy::PlayMusic("MyS/NormalMusic", 1, true);
  auto* m = w.music("MyS/NormalMusic");
  EXPECT_TRUE(m->isPlaying());
  EXPECT_FALSE(w.audible(m));
  w.h.waitReal(2);
  MusicOfMy::SwitchMusic();
  EXPECT_TRUE(w.audible(m));
  // The clip ran for the 2 seconds it was silent. Had unmuting started it afresh, the position
  // would be near 0.
  EXPECT_NEAR(w.dev->position(m->channel()), 2, 0.02);
  EXPECT_EQ(w.engine.prefs().getInt("music_mute"), 0);
}

TEST(AudioManager, StoredSwitchesAreReadAtInitAndOnlyOneMeansMuted) {
  struct Case {
    int music, effect;
    bool musicOff, effectOff;
  };
  for (Case c : {Case{1, 0, true, false}, Case{2, 1, false, true}, Case{0, 7, false, false}}) {
    // The switches must be stored before Init, which reads them. A new engine for each case keeps
    // one round's values out of the next. The stored 2 and 7 show that a nonzero value other than
    // 1 leaves the sound on.
    engine::Engine e{engine::EngineConfig{{}, 1, false}};
    e.prefs().setInt("music_mute", c.music);
    e.prefs().setInt("effect_mute", c.effect);
    MusicOfMy::Init();
    EXPECT_EQ(MusicOfMy::MusicIsOff(), c.musicOff);
    EXPECT_EQ(MusicOfMy::EffectIsOff(), c.effectOff);
  }
}

TEST(AudioManager, CurrentMusicQueryFollowsTheEnabledSourcesInFirstPlayedOrder) {
  {
    // The inner braces end this world before the next one is built, so the second order of play
    // starts from an empty pool.
    AudioWorld w;
    EXPECT_FALSE(MusicOfMy::GetPlayingMusicName("MyS/NormalMusic"));  // empty pool
    MusicOfMy::PlayMusic("MyS/NormalMusic", 1, true);  // A first
    MusicOfMy::PlayMusic("MyS/Battle", 1, true);       // then B
    EXPECT_TRUE(MusicOfMy::GetPlayingMusicName("MyS/Battle"));
  }
  AudioWorld w;
  MusicOfMy::PlayMusic("MyS/Battle", 1, true);        // B first played
  MusicOfMy::PlayMusic("MyS/NormalMusic", 1, true);   // A
  // The pool order is now Battle, NormalMusic, and it stays so when Battle is played again. That
  // replay enables Battle once more, while NormalMusic is stopped but not yet disabled. With both
  // enabled the later pool entry is the one reported, hence NormalMusic. Half a second later the
  // scan has disabled it and Battle is left.
  w.h.waitGame(0.6);                                   // the scan disables B
  MusicOfMy::PlayMusic("MyS/Battle", 1, true);        // change A -> B
  EXPECT_TRUE(MusicOfMy::GetPlayingMusicName("MyS/NormalMusic")) << "A is stopped but still enabled";
  w.h.waitGame(0.5);
  EXPECT_TRUE(MusicOfMy::GetPlayingMusicName("MyS/Battle"));
}

TEST(AudioScan, AFinishedEffectIsDisabledWithinHalfASecondOfGameTimeAndReplaysOnRequest) {
  for (float scale : {1.0f, 2.0f}) {
    AudioWorld w;
    w.engine.setTimeScale(scale);
    MusicOfMy::PlayEffect("MyS/Click", 1, false);
    auto* click = w.effect("MyS/Click");
    w.h.waitReal(0.3);  // the clip ends (audio runs in real time)
    // The scan counts game time, so the real wait shrinks as the scale grows: at scale 2, 0.25
    // real seconds are 0.5 game seconds. The wait for the clip above is not scaled.
    w.h.waitReal(0.5 / scale);
    EXPECT_FALSE(click->isEnabled()) << scale;
    MusicOfMy::PlayEffect("MyS/Click", 1, false);
    // Checked through the pointer taken before the clip ended: the replay enables the same source
    // again and does not add another one.
    EXPECT_TRUE(click->isEnabled());
    EXPECT_TRUE(w.audible(click));
  }
}

TEST(Cues, MusicIsNotRestartedOnceTheScanHasSeenItAndAnotherMusicReplacesIt) {
  AudioWorld w;
  StaticMes::SoundShow("NormalMusic");
  auto* normal = w.music("MyS/NormalMusic");
  // Gives the scan time to see the music. The repeated cue below then leaves the play count as it
  // was, while after Battle has taken over the same cue starts NormalMusic from 0.
  w.h.waitGame(1);
  int plays = w.plays(normal);
  StaticMes::SoundShow("NormalMusic");
  EXPECT_EQ(w.plays(normal), plays);
  StaticMes::SoundShow("Battle");
  w.h.waitGame(1);
  StaticMes::SoundShow("NormalMusic");
  EXPECT_FALSE(w.music("MyS/Battle")->isPlaying());
  EXPECT_EQ(w.dev->position(normal->channel()), 0);
  EXPECT_TRUE(w.audible(normal));
}

TEST(Cues, OnlyExactCueNamesPlayAndCdPlaysTheCountdownClip) {
  AudioWorld w;
  // Wrong case, a clip path in place of a cue, and an unknown name all fail to match, and no
  // source is created for them in either pool.
  for (const char* name : {"click", "MyS/Click", "Nope", ""}) StaticMes::SoundShow(name);
  EXPECT_TRUE(game::musicState().effectsDic.empty());
  EXPECT_TRUE(game::musicState().musicsDic.empty());
  StaticMes::SoundShow("Cd");
  // Stops the test on a wrong size, since the next line reads entry 0.
  ASSERT_EQ(game::musicState().effectsDic.size(), 1u);
  EXPECT_EQ(game::musicState().effectsDic[0].first, "MyS/CountDown");
}

TEST(Cues, RequestsBeforeInitDoNothing) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  StaticMes::SoundShow("Click");
  MusicOfMy::StopAllMusic();
  EXPECT_FALSE(MusicOfMy::IfInited());
  EXPECT_FALSE(MusicOfMy::GetPlayingMusicName("MyS/NormalMusic"));
}

}  // namespace
