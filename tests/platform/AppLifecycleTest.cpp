// The app's place on the device, driven by the SDL events a phone or a desktop sends: in
// the background game time, sound and a held touch stop and the store is flushed; in the
// foreground everything goes on where it stood.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/ScriptEvents.h"
#include "engine/storage/PrefStore.h"
#include "engine/testing/Script.h"
#include "engine/ui/UiInput.h"
#include "game/core/BackKey.h"
#include "battle/BattleWorld.h"
#include "training/TrainWorld.h"

using engine::InputTranslator;

namespace {

// Pushes events through SDL's queue and hands what comes out to the window's translator.
struct EventPump {
  // Declared before the translator, whose initializer uses this reference; members are initialized
  // in order of declaration.
  engine::Engine& engine;
  InputTranslator translator{engine.input(), {}, &engine.lifecycle()};
  explicit EventPump(engine::Engine& e) : engine(e) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // The SDL queue is shared by the whole process, so events left by an earlier test would
    // otherwise reach this translator.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Canvas and window have the same size, so fingerAt can convert positions without scaling or
    // borders.
    translator.setView(engine::CanvasView(1280, 720), 1);
    translator.setWindowSize(1280, 720);
  }
  // SDL counts subsystem starts, so each pump gives back exactly the one it took.
  ~EventPump() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  // The actions the translator answered, in order.
  std::vector<InputTranslator::Action> push(const std::vector<SDL_Event>& events) {
    // Copied because SDL_PushEvent takes a pointer to a non-const event. The whole list is queued
    // before the first one is handled.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    std::vector<InputTranslator::Action> actions;
    SDL_Event e;
    while (SDL_PollEvent(&e)) actions.push_back(translator.handle(e));
    return actions;
  }
};

SDL_Event app(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}
SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
// Turns a canvas point, with its origin in the centre and y upwards, into SDL's 0 to 1 range from
// the top left. Canvas (0, 0) becomes (0.5, 0.5) and (-640, 360) becomes (0, 0).
SDL_Event fingerAt(Uint32 type, engine::Vec2 canvas, SDL_FingerID id = 3) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = (canvas.x + 640) / 1280;
  e.tfinger.y = (360 - canvas.y) / 720;
  return e;
}

// A memory store that counts its flushes.
class CountingStore : public engine::PrefStore {
 public:
  std::unique_ptr<PrefStore> inner = engine::makeMemoryStore();
  // Points to a counter of the test, which can still read it after the store has been handed to
  // the engine.
  int* flushes;
  explicit CountingStore(int* counter) : flushes(counter) {}
  std::int32_t getInt(const std::string& k) override { return inner->getInt(k); }
  void setInt(const std::string& k, std::int32_t v) override { inner->setInt(k, v); }
  std::string getString(const std::string& k) override { return inner->getString(k); }
  void setString(const std::string& k, const std::string& v) override { inner->setString(k, v); }
  bool hasKey(const std::string& k) override { return inner->hasKey(k); }
  void deleteAll() override { inner->deleteAll(); }
  std::vector<engine::PrefEntry> entries() override { return inner->entries(); }
  // Counts and does nothing else; the inner store is in memory.
  void flush() override { ++*flushes; }

 protected:
  // Writes go to the inner store at once, so these hooks have nothing to hold back or undo.
  void begin() override {}
  void commit() override {}
  void rollback() override {}
};

}  // namespace

TEST(AppLifecycle, TheAppIsInTheBackgroundWhileAnyCauseHolds) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    bool background;
  };
  // The causes are independent: after focus loss and minimising, a restore clears only one of
  // them, and the app stays in the background until the focus returns too.
  const std::vector<Case> cases = {
      {"phone backgrounded", {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)}, true},
      {"phone back", {app(SDL_APP_DIDENTERBACKGROUND), app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND)}, false},
      {"minimised", {window(SDL_WINDOWEVENT_MINIMIZED)}, true},
      {"restored", {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)}, false},
      {"focus lost", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, true},
      {"focus back", {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false},
      {"restored without the focus",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)}, true},
      {"restored, then focused",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
        window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       false},
      {"a restore that was not minimised", {window(SDL_WINDOWEVENT_RESTORED)}, false},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so neither the state nor the counted log lines carry over.
    engine::Engine e{{{}, 1, false}};
    EventPump pump(e);
    pump.push(c.events);
    EXPECT_EQ(e.lifecycle().inBackground(), c.background) << c.name;
    // One line per change of the state, not per event.
    std::size_t changes = e.log().countStartingWith("app: ");
    EXPECT_LE(changes, 2u) << c.name;
    // Changes alternate, starting from the foreground, so an odd count means the app ended in the
    // background. Two background events in a row give one line, and a restore without a minimise
    // gives none.
    EXPECT_EQ(changes % 2 == 1, c.background) << c.name;
  }
}

TEST(AppLifecycle, InTheBackgroundGameTimeAndSoundStandTheStoreIsFlushedHostAnswersStillCome) {
  engine::Engine e{{{}, 1, false}};
  int flushes = 0;
  e.setPrefs(std::make_unique<CountingStore>(&flushes));
  // The cast to a reference throws if the engine has another device, so the test cannot go on with
  // the wrong one.
  auto& audio = dynamic_cast<engine::HeadlessAudioDevice&>(e.audio());
  engine::AudioClip clip{"loop", {}, 10};
  auto ch = audio.open(clip);
  audio.play(ch, true);
  e.bridge().setCallbacks({"Answer"});
  std::vector<std::string> answers;
  e.bridge().receive("Host", "Answer", [&](const std::string& arg) { answers.push_back(arg); });
  engine::Harness h(e);
  EventPump pump(e);
  // Half a second in the foreground first, so that the clock and the sound have moved and standing
  // still later means something.
  h.frames(30);
  double game = e.gameTime(), sound = audio.position(ch);
  auto ticks = e.tickCount();

  pump.push({app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)});
  // Two SDL events announce one move to the background, and the store is flushed once for it.
  EXPECT_EQ(flushes, 1);
  e.bridge().post({"Host", "Answer", "1"});
  h.frames(540);  // 9 s
  // Exact equality on purpose: not even a fraction of a frame may be added.
  EXPECT_EQ(e.gameTime(), game);
  EXPECT_EQ(e.tickCount(), ticks);
  EXPECT_EQ(audio.position(ch), sound);
  EXPECT_FALSE(audio.audible(ch));
  EXPECT_TRUE(audio.isPlaying(ch)) << "held, not stopped";
  EXPECT_EQ(answers, std::vector<std::string>{"1"}) << "host answers are delivered in the background";
  // The wait reports failure instead of looping for ever on a clock that stands.
  EXPECT_FALSE(h.waitGame(0.1)) << "a wait for game time cannot pass in the background";

  pump.push({app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND)});
  // The 5 seconds stand for the time away. Counted as game time, they would make the game jump on
  // return.
  e.frame(5.0);  // however long the frontend says the return took
  EXPECT_EQ(e.gameTime(), game) << "the first frame back counts no game time";
  // One ordinary frame later, time and sound have to move again, which shows that only the first
  // frame was skipped.
  h.frames(1);
  EXPECT_GT(e.gameTime(), game);
  EXPECT_GT(audio.position(ch), sound);
  EXPECT_TRUE(audio.audible(ch));

  // Low memory flushes while the app is in front. The count goes from 1 to 2, so coming back to
  // the foreground did not flush.
  pump.push({app(SDL_APP_LOWMEMORY)});
  EXPECT_EQ(flushes, 2);
  // Termination answers with a single Quit and flushes once more, the last chance to save.
  EXPECT_EQ(pump.push({app(SDL_APP_TERMINATING)}), std::vector<InputTranslator::Action>{InputTranslator::Action::Quit});
  EXPECT_EQ(flushes, 3);
  EXPECT_TRUE(e.lifecycle().terminated());
}

TEST(AppLifecycle, MinimisedForNineSecondsAVideoAndABattleAreWhereTheyWere) {
  {
    traintest::TrainWorld w;
    EventPump pump(w.engine);
    w.tap(traintest::course(1));
    w.h.waitGame(4.5);  // the countdown, then half a second of the video
    ASSERT_TRUE(w.video()->isPlaying());
    int frame = w.video()->frameIndex();
    // The video must be past its first frame, or a picture that never started would pass as one
    // that was held.
    ASSERT_GT(frame, 0);
    pump.push({window(SDL_WINDOWEVENT_MINIMIZED)});
    // 540 frames are nine seconds, enough for a running video to move far from the recorded frame.
    w.h.frames(540);
    EXPECT_EQ(w.video()->frameIndex(), frame);
    EXPECT_FALSE(w.shown(traintest::kRoads)) << "the course is not at the next fork";
    pump.push({window(SDL_WINDOWEVENT_RESTORED)});
    w.h.frames(2);
    EXPECT_TRUE(w.video()->isPlaying());
    // Two frames were run since the restore, so the video may be at most two further on; catching
    // up on the nine seconds would go well beyond that.
    EXPECT_LE(w.video()->frameIndex(), frame + 2) << "it goes on from where it stood";
  }
  {
    battle_test::BattleWorld w;
    EventPump pump(w.engine);
    w.fight(1);
    // Lets the fight get under way before its state is recorded.
    w.h.waitGame(2);
    std::vector<std::string> hp;
    for (auto* f : battle_test::kHeroes) hp.push_back(w.hp(f));
    for (auto* f : battle_test::kEnemies) hp.push_back(w.hp(f));
    // Strikes and ticks are compared as well as health, since a battle could run on without any
    // health text changing.
    auto strikes = w.strikes();
    auto ticks = w.engine.tickCount();
    pump.push({window(SDL_WINDOWEVENT_MINIMIZED)});
    w.h.frames(540);
    // Filled in the same order as hp, so the two lists can be compared as a whole.
    std::vector<std::string> after;
    for (auto* f : battle_test::kHeroes) after.push_back(w.hp(f));
    for (auto* f : battle_test::kEnemies) after.push_back(w.hp(f));
    EXPECT_EQ(after, hp);
    EXPECT_EQ(w.strikes(), strikes);
    EXPECT_EQ(w.engine.tickCount(), ticks);
    pump.push({window(SDL_WINDOWEVENT_RESTORED)});
    // Guards against the opposite error, a battle that stays frozen after the restore.
    EXPECT_TRUE(w.untilOver()) << "the battle goes on to its end";
  }
}

TEST(AppLifecycle, ATouchTheSystemTakesPressesNothingAndAFingerLeavesNothingHovered) {
  battle_test::BattleWorld w;
  w.open("AdvScene");
  EventPump pump(w.engine);
  const std::string button = "Canvas/ChallengeBtn";
  auto at = w.h.tapPoint(button);
  // The point is dereferenced below, so the test stops here if the button cannot be tapped.
  ASSERT_TRUE(at);
  w.host->clear();
  // Cancelled: the finger comes down, the system takes the gesture, SDL reports the lift.
  pump.push({fingerAt(SDL_FINGERDOWN, *at)});
  // Without a press to begin with, the check that none is left would prove nothing.
  ASSERT_NE(w.engine.input().pressed(), nullptr) << "a finger down shows the press";
  // The order matters: the focus goes while the finger is down, so the lift arrives after the
  // press was dropped and must not count as a tap.
  pump.push({window(SDL_WINDOWEVENT_FOCUS_LOST), fingerAt(SDL_FINGERUP, *at), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(w.engine.input().pressed(), nullptr);
  EXPECT_EQ(w.engine.activeSceneName(), "AdvScene") << "the cancelled touch pressed nothing";
  // The next touch is a tap again, and leaves nothing hovered behind.
  pump.push({fingerAt(SDL_FINGERDOWN, *at, 4), fingerAt(SDL_FINGERUP, *at, 4)});
  // A lifted finger points nowhere, unlike a mouse, so no hover may remain.
  EXPECT_EQ(w.engine.input().hovered(), nullptr);
  // Gives the scene change time to happen before the active scene is read.
  w.h.frames(2);
  EXPECT_EQ(w.engine.activeSceneName(), "BattleScene");
}

TEST(BackKey, WithNothingToCloseASecondBackOnTheHubQuitsAndElsewhereNothingHappens) {
  // Zeroed, so the key repeat count is 0 and the event reads as a fresh press.
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_AC_BACK;
  {
    battle_test::BattleWorld w;
    w.open("AdvScene");
    EventPump pump(w.engine);
    pump.push({back});
    EXPECT_EQ(w.toast(), game::kQuitHint);
    EXPECT_FALSE(w.engine.quitRequested());
    // Just past the time allowed, so the next press counts as a first one again and only renews
    // the hint.
    w.h.waitReal(game::kQuitSeconds + 0.1);
    pump.push({back});
    EXPECT_FALSE(w.engine.quitRequested()) << "too late for the first: a new hint";
    EXPECT_EQ(w.toast(), game::kQuitHint);
    // Short enough to stay within the time allowed after the second hint, so the press below can
    // quit.
    w.h.waitReal(1);
    SDL_Event held = back;
    // SDL marks the key events of a held key with a non-zero repeat; these must not serve as the
    // second press.
    held.key.repeat = 1;
    pump.push({held});
    EXPECT_FALSE(w.engine.quitRequested()) << "a held key is one press";
    pump.push({back});
    EXPECT_TRUE(w.engine.quitRequested());
    EXPECT_TRUE(w.engine.log().has("app: quit asked for"));
  }
  {
    battle_test::BattleWorld w;
    w.fight(1);
    EventPump pump(w.engine);
    // Two presses with no time between them would quit on the hub, so this shows that the scene
    // makes the difference.
    pump.push({back, back});
    EXPECT_FALSE(w.engine.quitRequested()) << "a battle is not left by Back";
    EXPECT_TRUE(w.shown(battle_test::kHeroes[0]));
  }
}

TEST(ScriptEvents, TheRunnersTouchesKeysAndAppStatesGoThroughTheWindowsEvents) {
  battle_test::BattleWorld w;
  w.open("AdvScene");
  std::ostringstream out;
  engine::ScriptRunner runner(w.h, out);
  // Connects the runner to the window's event path; the runner at the end of the test lacks this
  // and its key command fails.
  engine::connectEventPath(runner, w.engine);
  // The cancelled touch must leave the button in place, or the hold at the end would have nothing
  // to press. Between them the app goes to the background and back, and the log is checked at each
  // step.
  auto ok = runner.run(
      "touch-cancel Canvas/ChallengeBtn\n"
      "expect Canvas/ChallengeBtn active true\n"
      "app background\n"
      "expect-log \"app: background (app hidden)\"\n"
      "app low-memory\n"
      "expect-log \"app: low memory\"\n"
      "app foreground\n"
      "expect-log \"app: foreground\"\n"
      "touch-hold Canvas/ChallengeBtn 0.5\n"
      "frames 2\n");
  EXPECT_TRUE(ok.ok) << ok.message;
  EXPECT_EQ(w.engine.activeSceneName(), "BattleScene") << "the held touch pressed on release";

  // Each script is paired with a part of the message it must fail with.
  const std::pair<const char*, const char*> failures[] = {
      {"app background\nwait 1\n", "game time did not pass"},
      {"touch Canvas/Nope\n", "cannot touch: no object at \"Canvas/Nope\""},
      {"app sleep\n", "app: expected background, foreground or low-memory"},
      {"touch-hold Canvas/TopBar/TimeBtn -1\n", "touch-hold: expected a number of seconds"},
  };
  for (const auto& [script, message] : failures) {
    // A new world for each script, because a failed one leaves its state behind: the first ends
    // with the app in the background.
    battle_test::BattleWorld fresh;
    fresh.fight(1);
    engine::ScriptRunner r(fresh.h, out);
    engine::connectEventPath(r, fresh.engine);
    auto result = r.run(script);
    EXPECT_FALSE(result.ok) << script;
    EXPECT_NE(result.message.find(message), std::string::npos) << result.message;
  }
  engine::ScriptRunner bare(w.h, out);
  auto result = bare.run("key back\n");
  EXPECT_NE(result.message.find("needs the event path"), std::string::npos) << result.message;
}
