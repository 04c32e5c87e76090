#pragma once
// The engine context: every service the game reaches, built by main and afresh by each test.
//
// Time. `frame(realSeconds)` is the only way time passes; nothing sleeps. Game time advances
// by real time x time scale (at most kMaxFrameGame x scale per frame, so a long hitch slows
// the game rather than jumping it). Within a frame, fixed ticks (every kFixedTick of game
// time) and delayed calls run interleaved in order of their game time. Then every enabled
// component that wants frames gets onFrame.
//
// In the background (AppLifecycle.h) a frame moves real time only: no game time, ticks,
// delayed calls or onFrame; its safe point still runs (host messages, loads). The first
// frame after the return to the foreground counts no game time either.
//
// Safe points. Between callbacks the engine runs, in rounds until nothing is left: queued
// scene loads, then pending onStart calls, then one scheduler pass of due timed calls and
// routines, then one due host message. So the components of a scene load have all started
// before a timed call or a host message reaches them, also a zero-delay call started in
// their own onCreate, and each host message comes after the loads and starts that the one
// before it caused. A zero delay started by a timed call or a routine waits for the next
// frame (Scheduler.h), so timers cannot keep a safe point or a frame going; loads or host
// messages that keep making more stop after kSafePointRounds rounds with a warning in the
// log, and the rest waits for the next safe point.
// `safePoint()` does this and is called after every frame step and after every outside
// event (pointer, text, host message).
// A host message goes to the standing receiver registered for it on the bridge, if any
// (HostBridge::receive), else to the first enabled component of the named object that has
// the method.
//
// Scenes. `loadScene` only queues. A single load disables and destroys every loaded scene
// (but the persistent one) before it creates the new one; creating runs onCreate/onEnable of
// every active object in tree order, then the additive loads requested meanwhile (the hub
// overlay), then onStart of everything new: all before the next tick.
//
// Class-wide game services keep their state in `service<T>()`, which lives and dies with
// this context, so a test that builds a new Engine starts from a clean world.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/bridge/HostBridge.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Providers.h"
#include "engine/core/Resources.h"
#include "engine/media/AudioDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefStore.h"
#include "engine/time/Scheduler.h"

namespace engine {

class UiInput;

enum class LoadMode { Single, Additive };

// Fills an empty scene with objects and components; false (after logging why) on failure.
using SceneBuilder = std::function<bool(Scene&)>;

struct EngineConfig {
  std::filesystem::path assets;  // empty: Resources::sourceAssets (tests and tools)
  std::uint64_t seed = 1;
  bool echoLog = true;
};

class Engine {
 public:
  static constexpr double kFixedTick = 0.02;     // 50 Hz of game time
  static constexpr double kMaxFrameGame = 0.25;  // catch-up cap per frame, in unscaled seconds
  static constexpr int kSafePointRounds = 10000;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The context class-wide services use: the most recently built Engine that is still
  // alive (engines may be destroyed in any order); nullptr when none is.
  static Engine* current();

  Log& log() { return log_; }
  Resources& resources() { return *resources_; }
  Random& random() { return random_; }
  Calendar& calendar() { return calendar_; }
  Network& network() { return network_; }
  HostBridge& bridge() { return bridge_; }
  PrefStore& prefs() { return *prefs_; }
  void setPrefs(std::unique_ptr<PrefStore> store);
  AudioDevice& audio() { return *audio_; }
  void setAudio(std::unique_ptr<AudioDevice> device);
  Scheduler& scheduler() { return scheduler_; }
  UiInput& input() { return *input_; }
  AppLifecycle& lifecycle() { return lifecycle_; }
  // The game asks to end (a second Back on the hub): the frontend leaves its loop after the
  // current frame, as when the window is closed. Logs "app: quit asked for".
  void requestQuit();
  bool quitRequested() const { return quitRequested_; }

  // Time.
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::uint64_t tickCount() const { return ticks_; }
  std::uint64_t frameCount() const { return frames_; }
  void frame(double realSeconds);

  // For a frontend that sleeps while nothing happens. The real seconds until the engine has
  // work of its own: 0 while a scene load, a start, a zero-delay call or a host message is
  // waiting, or a component animates (Component::animating); the time to the next fixed tick
  // while any enabled component ticks; else the time to the next timed call at the current
  // time scale; +infinity when nothing is planned (then only outside events, such as input
  // or a host message posted from another thread, bring work). A frame may run earlier or
  // later than this says: the game is the same either way.
  double secondsUntilWork();
  // Counts the moments at which game code ran (loads, starts, timed calls, host messages,
  // ticks, animating frames, outside events): while it stands still the tree is unchanged,
  // so what would be drawn is too, except for what depends on real time alone (a caret).
  std::uint64_t workDone() const { return workDone_; }
  // Outside events (input, the lifecycle) call this as they reach the game.
  void noteWork() { ++workDone_; }

  // Scenes.
  void registerScene(std::string name, SceneBuilder builder);
  int sceneCount() const { return int(sceneList_.size()); }
  std::string sceneName(int index) const;
  bool hasScene(const std::string& name) const;
  void loadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  void loadScene(int index, LoadMode mode = LoadMode::Single);
  bool loadPending() const { return !pendingLoads_.empty(); }
  // The name of the scene loaded last in single mode ("" before the first load).
  std::string activeSceneName() const;
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  // The scene that survives every load. It comes after the loaded scenes in every walk
  // (forEachObject), so what it shows is drawn over every screen and takes a press first.
  Scene& persistentScene() { return *persistent_; }
  // Moves a top-level object to the scene that survives every load.
  void keepAcrossScenes(Object& root);

  // Finds an active object by name, or by path when the text contains '/'.
  Object* findObject(const std::string& nameOrPath) const;
  // Visits every object of the loaded scenes (in load order, then the persistent one),
  // parents before children, in drawing order.
  void forEachObject(const std::function<void(Object&)>& fn, bool activeOnly = true) const;
  template <class T>
  T* findComponent() const {
    T* found = nullptr;
    forEachObject([&](Object& o) {
      if (!found)
        if (auto* t = o.get<T>(); t && t->isEnabled()) found = t;
    });
    return found;
  }
  template <class T>
  std::vector<T*> findComponents(bool activeOnly = true) const {
    std::vector<T*> out;
    forEachObject(
        [&](Object& o) {
          for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        activeOnly);
    return out;
  }

  void safePoint();
  std::int64_t nextInstanceId() { return nextId_++; }

  template <class T>
  T& service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end())
      it = services_.emplace(key, Holder(new T(), [](void* p) { delete static_cast<T*>(p); })).first;
    return *static_cast<T*>(it->second.get());
  }

 private:
  friend class Component;
  friend class Object;
  using Holder = std::unique_ptr<void, void (*)(void*)>;
  struct PendingLoad {
    int index;
    LoadMode mode;
  };

  void applyLoad(const PendingLoad& load);
  void unloadScene(Scene& scene);
  void fixedTick();
  void frameUpdate(double gameDt);
  // Delivers the oldest due host message; false when none is due.
  bool deliverHostMessage();
  void flushStarts();
  void releaseDestroyed();
  void onComponentEnabled(Component& c);
  void onComponentDisabled(Component& c);
  void queueStart(Component& c) { pendingStarts_.push_back(&c); }

  Log log_;
  std::unique_ptr<Resources> resources_;
  Random random_;
  Calendar calendar_;
  Network network_;
  HostBridge bridge_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<AudioDevice> audio_;
  Scheduler scheduler_;
  std::unique_ptr<UiInput> input_;
  AppLifecycle lifecycle_{*this};
  bool quitRequested_ = false;

  double gameTime_ = 0, realTime_ = 0, nextTick_ = kFixedTick;
  float timeScale_ = 1;
  std::uint64_t ticks_ = 0, frames_ = 0, workDone_ = 0;
  std::int64_t nextId_ = 1;

  std::vector<std::pair<std::string, SceneBuilder>> sceneList_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::string activeScene_;
  std::vector<PendingLoad> pendingLoads_;
  bool inSafePoint_ = false;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> tickers_, framers_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Object*> graveyardPending_;
  int depth_ = 0;  // nesting of frame()/outside events, so memory is released only at the top
  std::vector<std::unique_ptr<Scene>> deadScenes_;
  std::unordered_map<std::type_index, Holder> services_;
  std::deque<HostMessage> hostInbox_;  // taken from the bridge, not yet delivered
};

}  // namespace engine
