/*
 * Runs the game's clock, scenes and callbacks. frame() moves real time on, then steps game time
 * through timers and fixed ticks in order of their due times, and ends with the per-frame
 * callbacks. Between these steps safePoint() applies what callbacks only queued: scene loads,
 * first starts, due timers and host messages. Destroyed objects and replaced scenes stay in memory
 * until the outermost frame ends, so pointers held further up the stack stay valid.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/UiInput.h"

namespace engine {

namespace {
// Live engines in order of construction; the last one is current. Engines may be destroyed
// in any order, so each one takes itself out rather than restoring what it replaced.
std::vector<Engine*>& liveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}

// Keeps memory release for the outermost call: walks further up the stack may hold pointers.
struct Depth {
  int& d;
  explicit Depth(int& depth) : d(depth) { ++d; }
  ~Depth() { --d; }
};
}  // namespace

Engine* Engine::current() {
  auto& live = liveEngines();
  return live.empty() ? nullptr : live.back();
}

Engine::Engine(EngineConfig config) {
  log_.setEcho(config.echoLog);
  resources_ = std::make_unique<Resources>(log_, config.assets.empty() ? Resources::sourceAssets() : config.assets);
  random_.seed(config.seed);
  prefs_ = makeMemoryStore();
  audio_ = std::make_unique<HeadlessAudioDevice>(&log_);
  input_ = std::make_unique<UiInput>(*this);
  persistent_ = std::make_unique<Scene>(*this, "(persistent)", -1);
  persistent_->live_ = true;
  // Added last, so current() does not return this engine before its parts exist.
  liveEngines().push_back(this);
}

// The order matters: scenes are unloaded while input, audio and services still exist, then their
// memory goes, and the services go after that. The engine stays in the live list until the end, so
// teardown code can still find it there.
Engine::~Engine() {
  for (auto& s : scenes_) unloadScene(*s);
  unloadScene(*persistent_);
  // These are plain pointers to objects owned elsewhere, so they are dropped before the owners are
  // freed.
  graveyardPending_.clear();
  graveyard_.clear();
  scenes_.clear();
  deadScenes_.clear();
  persistent_.reset();
  input_.reset();
  services_.clear();
  std::erase(liveEngines(), this);
}

void Engine::setPrefs(std::unique_ptr<PrefStore> store) { prefs_ = store ? std::move(store) : makeMemoryStore(); }
void Engine::setAudio(std::unique_ptr<AudioDevice> device) {
  audio_ = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>(&log_);
  // The pause was given to the previous device, so a device set while in the background needs it
  // again.
  if (lifecycle_.inBackground()) audio_->setPaused(true);
}

void Engine::requestQuit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  log_.info("app: quit asked for");
}

// ---- time -------------------------------------------------------------------------------

void Engine::frame(double realSeconds) {
  Depth depth(depth_);
  // Written as a negation so that NaN becomes 0 as well as negative times.
  if (!(realSeconds > 0)) realSeconds = 0;
  ++frames_;
  realTime_ += realSeconds;
  bridge_.setNow(realTime_);
  // Taken before the background check, so a return followed at once by a new background leaves no
  // old flag behind.
  bool returned = lifecycle_.takeReturn();
  // In the background only the safe point runs; gameTime_, the ticks and the audio clock stand
  // still while realTime_ has already moved.
  if (lifecycle_.inBackground()) {
    safePoint();
    if (depth_ == 1) releaseDestroyed();
    return;
  }
  audio_->advance(realSeconds);
  scheduler_.beginFrame();
  safePoint();
  // The cap applies before the scale: at timeScale_ 2 a very long frame gives 2 * kMaxFrameGame of
  // game time.
  double gameDt = returned ? 0 : std::min(realSeconds, kMaxFrameGame) * timeScale_;
  double target = gameTime_ + gameDt;
  for (;;) {
    // Each pass takes whichever comes first, the next timer or the next tick. If ticks came every
    // 0.02 and a timer was due at 0.03, the order would be tick 0.02, timer 0.03, tick 0.04. On a
    // tie the timer goes first.
    double timer = scheduler_.nextRunnable();
    // Multiplied out from the tick count rather than added up, so rounding errors do not
    // accumulate.
    double tick = double(ticks_ + 1) * kFixedTick;
    // A tolerance far below a tick keeps float sums of frame times from losing a tick.
    if (std::min(timer, tick) > target + 1e-9) break;
    if (timer <= tick) {
      // An overdue timer must not turn the clock back, hence the max.
      gameTime_ = std::max(gameTime_, timer);
      ++workDone_;
      scheduler_.runDue(gameTime_);
    } else {
      gameTime_ = tick;
      scheduler_.setNow(gameTime_);
      ++ticks_;
      fixedTick();
    }
    safePoint();
  }
  gameTime_ = target;
  scheduler_.setNow(gameTime_);
  frameUpdate(gameDt);
  safePoint();
  if (depth_ == 1) releaseDestroyed();
}

// Real seconds until the engine has something to do: 0 when work is waiting now, infinity when
// nothing is scheduled or the time scale stops game time.
double Engine::secondsUntilWork() {
  if (!pendingLoads_.empty() || !pendingStarts_.empty() || bridge_.hasPending() || !hostInbox_.empty()) return 0;
  for (Component* c : framers_)
    if (!c->isDestroyed() && c->isEnabled() && c->animating()) return 0;
  double due = scheduler_.nextDue();
  for (Component* c : tickers_)
    if (!c->isDestroyed() && c->isEnabled()) {
      due = std::min(due, double(ticks_ + 1) * kFixedTick);
      // One enabled ticker is enough, as they all share the next tick.
      break;
    }
  if (due <= gameTime_) return 0;
  // Game time is converted to real time: due at 3, now 1 and scale 2 gives (3 - 1) / 2 = 1 second.
  if (!std::isfinite(due) || timeScale_ <= 0) return std::numeric_limits<double>::infinity();
  // Game time moves at most kMaxFrameGame x scale per frame, so a frame of any length gets there.
  return (due - gameTime_) / timeScale_;
}

void Engine::fixedTick() {
  if (!tickers_.empty()) ++workDone_;
  // A copy, because callbacks may enable or disable components and so change tickers_. The checks
  // are repeated before each call, so one disabled earlier in this tick is skipped, and one newly
  // added waits for the next tick.
  std::vector<Component*> list = tickers_;
  for (Component* c : list)
    if (!c->isDestroyed() && c->isEnabled()) c->onFixedTick();
}

void Engine::frameUpdate(double gameDt) {
  // An animating component counts as work once per frame, however many there are. The calls below
  // do not depend on it: every enabled framer still gets onFrame.
  for (Component* c : framers_)
    if (!c->isDestroyed() && c->isEnabled() && c->animating()) {
      ++workDone_;
      break;
    }
  std::vector<Component*> list = framers_;
  for (Component* c : list)
    if (!c->isDestroyed() && c->isEnabled()) c->onFrame(gameDt);
}

void Engine::onComponentEnabled(Component& c) {
  if (c.ticks()) tickers_.push_back(&c);
  if (c.frames()) framers_.push_back(&c);
}

void Engine::onComponentDisabled(Component& c) {
  std::erase(tickers_, &c);
  std::erase(framers_, &c);
  // Drops a start still queued, so flushStarts() does not find the component in its list.
  std::erase(pendingStarts_, &c);
}

// ---- safe points ---------------------------------------------------------------------------

void Engine::safePoint() {
  // A callback may reach this again through a nested frame(). The outer loop is still running and
  // picks up whatever was queued.
  if (inSafePoint_) return;
  inSafePoint_ = true;
  Depth depth(depth_);
  bool settled = false;
  for (int round = 0; round < kSafePointRounds && !settled; ++round) {
    bool did = false;
    while (!pendingLoads_.empty()) {
      // Copied and removed before it is applied, since the scene's builder may queue more loads
      // and move the vector's storage.
      PendingLoad load = pendingLoads_.front();
      pendingLoads_.erase(pendingLoads_.begin());
      applyLoad(load);
      did = true;
    }
    if (!pendingStarts_.empty()) {
      flushStarts();
      did = true;
    }
    // Runs timers already due at the current game time, such as zero-delay calls made in this
    // round.
    if (scheduler_.nextRunnable() <= gameTime_) {
      scheduler_.runDue(gameTime_);
      did = true;
    }
    // One host message per round: each is a callback of its own, so what it queues (a load,
    // new objects' onStart, a zero-delay call) runs before the next message is delivered.
    if (!did) did = deliverHostMessage();
    if (did) ++workDone_;
    // Only a round that found nothing to do ends the loop early.
    settled = !did;
  }
  if (!settled)
    log_.warn("safe point stopped after " + std::to_string(kSafePointRounds) +
              " rounds of loads, starts, timed calls and host messages that kept making more; the rest waits for the "
              "next safe point");
  inSafePoint_ = false;
}

void Engine::flushStarts() {
  std::vector<Component*> list;
  // Swapped out, so components queued by an onStart land in a fresh list and start in the next
  // round.
  list.swap(pendingStarts_);
  for (Component* c : list) {
    if (c->isDestroyed() || c->started_ || !c->isEnabled()) continue;
    // Set before the call, so that onStart cannot be entered a second time for this component.
    c->started_ = true;
    c->onStart();
  }
}

// Takes one message from the inbox, refilling it from the bridge only when it is empty, which
// keeps earlier messages ahead of later ones. True means a message was used up, even if it was
// dropped, so the safe point goes on to the next.
bool Engine::deliverHostMessage() {
  if (hostInbox_.empty() && bridge_.hasPending())
    for (auto& m : bridge_.takeDue(realTime_)) hostInbox_.push_back(std::move(m));
  if (hostInbox_.empty()) return false;
  HostMessage m = std::move(hostInbox_.front());
  hostInbox_.pop_front();
  if (!bridge_.isCallback(m.method)) {
    log_.warn("host message " + m.method + " for object \"" + m.object + "\" dropped: not a host callback");
    return true;
  }
  if (m.arg.size() > HostBridge::kMaxArgBytes) {
    log_.warn("host message " + m.method + " for object \"" + m.object + "\" dropped: its argument is " +
              std::to_string(m.arg.size()) + " bytes, more than the " + std::to_string(HostBridge::kMaxArgBytes) +
              " a host message may carry");
    return true;
  }
  // A standing receiver (HostBridge::receive) hears its message whatever is loaded.
  if (bridge_.dispatchToReceiver(m)) return true;
  Object* o = findObject(m.object);
  if (!o) {
    log_.warn("host message " + m.method + " for object \"" + m.object + "\" dropped: no such active object");
    return true;
  }
  // The first enabled component with the method gets the message; others on the same object do not
  // hear it.
  for (std::size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->isEnabled() && c->hasMethod(m.method)) {
      c->callMethod(m.method, m.arg);
      return true;
    }
  }
  log_.warn("host message dropped: object \"" + m.object + "\" has no method \"" + m.method + "\"");
  return true;
}

void Engine::releaseDestroyed() {
  std::vector<Object*> unlink;
  // Only the top of a destroyed tree is unlinked: if A and its child B are both destroyed, B is
  // freed as part of A. All choices are made before anything is detached, while the parent links
  // are intact.
  for (Object* o : graveyardPending_)
    if (!o->parent_ || !o->parent_->destroyed_) unlink.push_back(o);
  graveyardPending_.clear();
  for (Object* o : unlink) {
    // Ownership comes from the parent, or from the scene for a root; an object with neither yields
    // null and is left alone.
    std::unique_ptr<Object> owned = o->parent_ ? o->parent_->detachChild(o) : (o->scene_ ? o->scene_->detachRoot(o) : nullptr);
    if (owned) graveyard_.push_back(std::move(owned));
  }
  graveyard_.clear();
  deadScenes_.clear();
}

// ---- scenes -------------------------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) {
  // Registering a known name again replaces its builder and keeps its position, so indexes already
  // in use stay right.
  for (auto& [n, b] : sceneList_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  sceneList_.emplace_back(std::move(name), std::move(builder));
}

std::string Engine::sceneName(int index) const {
  return index >= 0 && index < int(sceneList_.size()) ? sceneList_[index].first : std::string();
}

bool Engine::hasScene(const std::string& name) const {
  for (auto& [n, b] : sceneList_)
    if (n == name) return true;
  return false;
}

void Engine::loadScene(const std::string& name, LoadMode mode) {
  for (int i = 0; i < int(sceneList_.size()); ++i)
    if (sceneList_[i].first == name) return loadScene(i, mode);
  log_.error("loadScene: no scene named \"" + name + "\" in the scene list; register it with registerScene first");
}

void Engine::loadScene(int index, LoadMode mode) {
  if (index < 0 || index >= int(sceneList_.size())) {
    log_.error("loadScene: no scene at position " + std::to_string(index) + " of the scene list (it has " +
               std::to_string(sceneList_.size()) + ")");
    return;
  }
  // Only queued: the load happens at a safe point, so the caller's own scene is not unloaded in
  // the middle of its callback.
  pendingLoads_.push_back({index, mode});
}

std::string Engine::activeSceneName() const { return activeScene_; }

void Engine::unloadScene(Scene& scene) {
  scene.unloading_ = true;
  // Plain pointers are copied first, because destroying a tree can run code that changes roots_.
  // Nothing is freed here.
  std::vector<Object*> roots;
  for (auto& r : scene.roots_) roots.push_back(r.get());
  for (Object* r : roots) r->destroyTree();
  scene.live_ = false;
}

void Engine::applyLoad(const PendingLoad& load) {
  const auto& [name, builder] = sceneList_[load.index];
  // Single replaces all loaded scenes, but not the persistent one, which is kept outside scenes_.
  // The old scenes move to deadScenes_ so their memory lasts until releaseDestroyed(). Any other
  // mode leaves them loaded and activeScene_ unchanged.
  if (load.mode == LoadMode::Single) {
    for (auto& s : scenes_) unloadScene(*s);
    for (auto& s : scenes_) deadScenes_.push_back(std::move(s));
    scenes_.clear();
    activeScene_ = name;
    input_->reset();
  }
  auto scene = std::make_unique<Scene>(*this, name, load.index);
  Scene& s = *scene;
  bool ok = false;
  // A builder that throws is treated like one that returns false: the error is logged and the
  // scene is kept with what it had built so far.
  try {
    ok = builder(s);
  } catch (const std::exception& e) {
    log_.error("scene \"" + name + "\" failed to build: " + e.what());
  }
  if (!ok) log_.error("scene \"" + name + "\" was loaded with errors (see the lines above); the screen may be incomplete");
  scenes_.push_back(std::move(scene));
  // Set only after the scene is complete and listed, so code run by refreshActive() can find all
  // of its objects.
  s.live_ = true;
  std::vector<Object*> roots;
  for (auto& r : s.roots_) roots.push_back(r.get());
  // Refreshing one root may destroy a later one, so each is checked just before its turn.
  for (Object* r : roots)
    if (!r->isDestroyed()) r->refreshActive();
}

void Engine::keepAcrossScenes(Object& root) {
  if (root.parent()) {
    log_.error("keepAcrossScenes: \"" + root.path() + "\" is not a top-level object");
    return;
  }
  // Already kept, or owned by no scene: there is nothing to move.
  if (root.scene() == persistent_.get() || !root.scene()) return;
  auto owned = root.scene()->detachRoot(&root);
  if (owned) persistent_->attachRoot(std::move(owned));
}

// Visits parents before children and siblings in their order; pushing in reverse makes the stack
// pop them forwards. A destroyed object, or with activeOnly an invisible one, is skipped together
// with everything below it, so checking each object's own visibility is enough.
void Engine::forEachObject(const std::function<void(Object&)>& fn, bool activeOnly) const {
  std::vector<Object*> stack;
  auto visitScene = [&](const Scene& s) {
    for (auto it = s.roots_.rbegin(); it != s.roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (o->isDestroyed() || (activeOnly && !o->visibleSelf())) continue;
      fn(*o);
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
  };
  for (auto& s : scenes_) visitScene(*s);
  visitScene(*persistent_);
}

// The two forms search in different orders: a path tries the persistent scene first, while a plain
// name meets the loaded scenes first and the persistent one last. This decides which object wins
// when names repeat.
Object* Engine::findObject(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    auto pick = [&](const Scene& s) -> Object* {
      Object* o = s.find(nameOrPath);
      return o && o->active() ? o : nullptr;
    };
    if (auto* o = pick(*persistent_)) return o;
    for (auto& s : scenes_)
      if (auto* o = pick(*s)) return o;
    return nullptr;
  }
  Object* found = nullptr;
  forEachObject([&](Object& o) {
    // The walk cannot be stopped early, so the first match is kept and later ones are ignored.
    if (!found && o.name() == nameOrPath) found = &o;
  });
  return found;
}

}  // namespace engine
