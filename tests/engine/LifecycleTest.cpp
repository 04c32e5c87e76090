// The lifecycle contract of objects, components and scene loads.
#include <gtest/gtest.h>

#include "Recorder.h"

using engine::Engine;
using engine::LoadMode;
using engine::Scene;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// The journal is declared before the engine, so it is destroyed after it. Recorders hold a
// reference to the journal, and whatever they write while the engine goes down still has a live
// target.
struct World {
  Journal j;
  Engine engine{engine::EngineConfig{{}, 1, false}};
};

TEST(Lifecycle, SceneLoadRunsCreateAndEnableInTreeOrderThenAdditiveLoadsThenStarts) {
  World w;
  // The builder is stored and runs later, inside frame(), so whatever it captures by reference has
  // to be alive then.
  w.engine.registerScene("Main", [&](Scene& s) {
    auto& root = s.createRoot("Root");
    auto& a = root.add<Recorder>(w.j, "A");
    root.createChild("Child").add<Recorder>(w.j, "B");
    // A controller that loads an overlay when it is created, as every main screen does.
    a.whenCreated = [&] { w.engine.loadScene("Overlay", LoadMode::Additive); };
    return true;
  });
  w.engine.registerScene("Overlay", [&](Scene& s) {
    s.createRoot("Hub").add<Recorder>(w.j, "H");
    return true;
  });
  w.engine.loadScene("Main");
  EXPECT_TRUE(w.j.lines.empty()) << "a load is queued, never run inside the call";
  // This one frame finishes both loads before a start runs. A's create callback asks for Overlay
  // while Main is still waking, yet B is created and enabled first, then H, and the three starts
  // follow in creation order.
  w.engine.frame(0);
  EXPECT_EQ(w.j.joined(),
            "A.create A.enable B.create B.enable H.create H.enable A.start B.start H.start");
  // Overlay was loaded last, but an additive load leaves the active scene's name alone.
  EXPECT_EQ(w.engine.activeSceneName(), "Main");
}

TEST(Lifecycle, SingleLoadDisablesAndDestroysOldScenesBeforeTheNewOneIsCreated) {
  World w;
  w.engine.registerScene("One", [&](Scene& s) {
    s.createRoot("R").add<Recorder>(w.j, "One");
    return true;
  });
  w.engine.registerScene("Two", [&](Scene& s) {
    s.createRoot("R").add<Recorder>(w.j, "Two");
    return true;
  });
  w.engine.loadScene("One");
  w.engine.frame(0);
  // Drops the first load's create, enable and start, so the comparison below covers the switch
  // alone.
  w.j.lines.clear();
  w.engine.loadScene("Two");
  w.engine.frame(0);
  EXPECT_EQ(w.j.joined(), "One.disable One.destroy Two.create Two.enable Two.start");
}

TEST(Lifecycle, EnableAndDisableFollowTheInheritedVisibilityAndFireOnlyOnFlips) {
  World w;
  engine::Object* parent = nullptr;
  engine::Object* child = nullptr;
  w.engine.registerScene("S", [&](Scene& s) {
    parent = &s.createRoot("P");
    child = &parent->createChild("C");
    child->add<Recorder>(w.j, "C");
    return true;
  });
  w.engine.loadScene("S");
  w.engine.frame(0);
  w.j.lines.clear();
  parent->setVisible(false);
  child->setVisible(false);  // already inactive: no second disable
  parent->setVisible(true);  // child still hidden: nothing
  child->setVisible(true);
  // Hiding the parent disables C. Hiding the child then changes only its own flag, and showing the
  // parent leaves that flag off. Showing the child makes both flags true, which gives the one
  // enable.
  EXPECT_EQ(w.j.joined(), "C.disable C.enable");
}

TEST(Lifecycle, HiddenObjectIsCreatedWhenFirstShownAndStartsBeforeItsNextFrame) {
  World w;
  engine::Object* panel = nullptr;
  w.engine.registerScene("S", [&](Scene& s) {
    panel = &s.createRoot("Panel");
    // Hidden before the recorder is added, so the load finds nothing visible to create.
    panel->setVisible(false);
    panel->add<Recorder>(w.j, "P");
    return true;
  });
  w.engine.loadScene("S");
  w.engine.frame(0);
  EXPECT_TRUE(w.j.lines.empty());
  panel->setVisible(true);
  // No frame has run since the panel was shown, so create and enable happened inside setVisible
  // itself; only start waits for a frame.
  EXPECT_EQ(w.j.joined(), "P.create P.enable");
  w.engine.frame(0);
  EXPECT_EQ(w.j.joined(), "P.create P.enable P.start");
}

TEST(Lifecycle, LoadRequestedInsideATickRunsAfterItAndTicksStopForTheOldScene) {
  World w;
  w.engine.registerScene("Battle", [&](Scene& s) {
    // The last argument makes the recorder's ticks() return true; without it whenTicked would not
    // run.
    auto& r = s.createRoot("R").add<Recorder>(w.j, "Battle", true);
    r.whenTicked = [&] { w.engine.loadScene("Map"); };
    return true;
  });
  w.engine.registerScene("Map", [&](Scene& s) {
    s.createRoot("R").add<Recorder>(w.j, "Map");
    return true;
  });
  w.engine.loadScene("Battle");
  // Zero seconds bring the load and the start but no tick, so Map is not requested before the
  // journal is cleared.
  w.engine.frame(0);
  w.j.lines.clear();
  w.engine.frame(0.1);  // five ticks of game time, but the first one leaves
  EXPECT_EQ(w.j.joined(), "Battle.tick Battle.disable Battle.destroy Map.create Map.enable Map.start");
}

TEST(Lifecycle, DestroyedObjectStaysValidUntilTheFrameEnds) {
  World w;
  engine::Object* doomed = nullptr;
  w.engine.registerScene("S", [&](Scene& s) {
    doomed = &s.createRoot("Doomed");
    doomed->add<Recorder>(w.j, "D");
    return true;
  });
  w.engine.loadScene("S");
  w.engine.frame(0);
  // The disable and destroy notifications run within this call, and lookups stop finding the
  // object at once. The object itself stays allocated, which is why the pointer can still be asked
  // isDestroyed().
  doomed->destroy();
  EXPECT_TRUE(doomed->isDestroyed());
  EXPECT_EQ(w.engine.findObject("Doomed"), nullptr);
  EXPECT_EQ(w.j.joined(), "D.create D.enable D.start D.disable D.destroy");
  // This frame takes the object out of its scene, so the pointer must not be used after it.
  w.engine.frame(0);
  EXPECT_TRUE(w.engine.loadedScenes().front()->roots().empty());
}

TEST(Lifecycle, InstanceIdsAreUniqueAndFindComponentSeesOnlyEnabledOnes) {
  World w;
  Recorder* hidden = nullptr;
  w.engine.registerScene("S", [&](Scene& s) {
    auto& a = s.createRoot("A");
    auto& b = s.createRoot("B");
    EXPECT_NE(a.instanceId(), b.instanceId());
    b.setVisible(false);
    // A component on a hidden object exists and has an address, so the null result below comes
    // from its being disabled, not from its absence.
    hidden = &b.add<Recorder>(w.j, "B");
    return true;
  });
  w.engine.loadScene("S");
  w.engine.frame(0);
  EXPECT_EQ(w.engine.findComponent<Recorder>(), nullptr);
  hidden->object().setVisible(true);
  EXPECT_EQ(w.engine.findComponent<Recorder>(), hidden);
}

TEST(Lifecycle, PersistentObjectsSurviveSceneLoads) {
  World w;
  w.engine.registerScene("S", [&](Scene& s) {
    s.createRoot("X");
    return true;
  });
  w.engine.loadScene("S");
  w.engine.frame(0);
  // The root is made in a scene that is already loaded, outside a builder, and then handed to the
  // engine. Its journal shows no disable or destroy for that move or for the load that follows.
  auto& root = w.engine.loadedScenes().front()->createRoot("Sound");
  root.add<Recorder>(w.j, "Snd");
  w.engine.keepAcrossScenes(root);
  // Loading the same name again replaces the scene, so the walk below meets one X, the new one.
  w.engine.loadScene("S");
  w.engine.frame(0);
  EXPECT_NE(w.engine.findObject("Sound"), nullptr);
  EXPECT_EQ(w.j.joined(), "Snd.create Snd.enable Snd.start");
  // Walked after the loaded scenes: drawn over every screen, and the first to take a press.
  std::vector<std::string> walked;
  w.engine.forEachObject([&](engine::Object& o) { walked.push_back(o.name()); });
  EXPECT_EQ(walked, (std::vector<std::string>{"X", "Sound"}));
}

TEST(Lifecycle, StartsComeBeforeZeroDelayCallsAndHostMessagesMadeBeforeThem) {
  World w;
  w.engine.registerScene("S", [&](Scene& s) {
    auto& a = s.createRoot("A").add<Recorder>(w.j, "A");
    // The callback outlives the builder, but it refers to the component itself, which owns the
    // callback.
    a.whenCreated = [&a] { a.pingLater.start(0); };
    return true;
  });
  w.engine.bridge().setCallbacks({"Ping"});
  // Posted before the load is even requested, so the message has to wait for an object named A.
  w.engine.bridge().post({"A", "Ping", "host"});
  w.engine.loadScene("S");
  w.engine.safePoint();
  // The two pings differ by argument: the timer calls Ping with none, the host message brings its
  // own.
  EXPECT_EQ(w.j.joined(), "A.create A.enable A.start A.Ping() A.Ping(host)");
}

TEST(Lifecycle, EachHostMessageIsDeliveredAfterTheLoadAndStartsTheOneBeforeCaused) {
  World w;
  w.engine.registerScene("One", [&](Scene& s) {
    auto& g = s.createRoot("G").add<Recorder>(w.j, "G");
    // The first message only queues the load of Two. The second is addressed to N, which does not
    // exist until that load has run, so delivering the messages in one batch would lose it.
    g.whenPinged = [&] { w.engine.loadScene("Two"); };
    return true;
  });
  w.engine.registerScene("Two", [&](Scene& s) {
    s.createRoot("N").add<Recorder>(w.j, "N");
    return true;
  });
  w.engine.loadScene("One");
  w.engine.frame(0);
  w.j.lines.clear();
  w.engine.bridge().setCallbacks({"Ping"});
  w.engine.bridge().post({"G", "Ping", "go"});
  w.engine.bridge().post({"N", "Ping", "next"});
  w.engine.bridge().post({"G", "Ping", "late"});  // its object is gone by then: dropped
  w.engine.frame(0);
  EXPECT_EQ(w.j.joined(), "G.Ping(go) G.disable G.destroy N.create N.enable N.start N.Ping(next)");
}

TEST(Lifecycle, CurrentIsTheNewestLiveEngineWhateverOrderEnginesAreDestroyedIn) {
  engine::EngineConfig quiet{{}, 1, false};
  auto a = std::make_unique<Engine>(quiet);
  auto b = std::make_unique<Engine>(quiet);
  EXPECT_EQ(Engine::current(), b.get());
  // Destroying an engine that is not the current one must leave the current one alone; destroying
  // the newest, as with c below, hands the role back to the next newest alive.
  a.reset();  // the older one goes first
  EXPECT_EQ(Engine::current(), b.get());
  auto c = std::make_unique<Engine>(quiet);
  EXPECT_EQ(Engine::current(), c.get());
  c.reset();
  EXPECT_EQ(Engine::current(), b.get());
  b.reset();
  EXPECT_EQ(Engine::current(), nullptr);
}

}  // namespace
