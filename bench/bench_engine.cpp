// Engine costs: a frame with many pending calls and routines, loading a 300-object scene
// file with its references, and pointer hit-testing over 300 objects.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/layout/SceneFile.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Widgets.h"

namespace {

class Idle : public engine::Component {
 public:
  // Suspends once on a wait far longer than the benchmark, so a started routine stays waiting
  // through the timed frames.
  engine::Routine sleeper() { co_await engine::wait(1e9); }
};


// Queues its load before the timing loop, so only frames are measured: `pending` calls plus the
// same number of routines, all owned by one component.
void frameWith(benchmark::State& state, int pending) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  Idle* idle = nullptr;
  e.registerScene("S", [&](engine::Scene& s) {
    idle = &s.createRoot("Idle").add<Idle>();
    return true;
  });
  e.loadScene("S");
  e.frame(0);
  for (int i = 0; i < pending; ++i) {
    // Due times are distinct and far off: the last of 10,000 is 1e9 + 9999, while a frame advances
    // 1/60, so none fires and the queue keeps its size.
    e.scheduler().schedule(idle, [] {}, 1e9 + i, 0);
    idle->startRoutine(idle->sleeper());
  }
  for (auto _ : state) e.frame(1.0 / 60);
  state.counters["pending"] = double(e.scheduler().pending());
}

// Floor: the same frame with nothing pending.
void BM_FrameEmpty(benchmark::State& state) { frameWith(state, 0); }
// 10,000 delayed calls and 10,000 routines waiting.
void BM_FramePending10k(benchmark::State& state) { frameWith(state, 10000); }
BENCHMARK(BM_FrameEmpty);
BENCHMARK(BM_FramePending10k);

// Builds a Canvas with 299 children, 300 objects in all. Every third child from Obj0 on carries a
// Button and is listed in refs, which makes 100 references to resolve.
engine::Json sceneOf300() {
  engine::Json children = engine::Json::array();
  engine::Json refs = engine::Json::array();
  for (int i = 0; i < 299; ++i) {
    std::string name = "Obj" + std::to_string(i);
    engine::Json comps = engine::Json::array();
    comps.push_back({{"type", "Image"}, {"color", "#336699"}});
    if (i % 3 == 0) comps.push_back({{"type", "Button"}});
    if (i % 3 == 1) comps.push_back({{"type", "Text"}, {"text", "Lv: <color=Red>+" + std::to_string(i) + "</color>"}});
    // A grid of 20 columns at a pitch of 60 by 40, where the size of 56 by 36 leaves gaps of 4.
    // Obj23 is in column 3, row 1, at (-420, -260).
    children.push_back({{"name", name}, {"pos", {(i % 20) * 60 - 600, (i / 20) * 40 - 300}}, {"size", {56, 36}}, {"components", comps}});
    if (i % 3 == 0) refs.push_back("Canvas/" + name);
  }
  return {{"objects", {{{"name", "Canvas"}, {"size", {1280, 720}}, {"children", children},
                        {"components", {{{"type", "Holder"}, {"Buttons", refs}}}}}}}};
}

// Receives the scene's button references; its type name and the field name Buttons must match the
// strings in sceneOf300.
struct Holder : engine::Component {
  const char* typeName() const override { return "Holder"; }
  std::vector<engine::Button*> Buttons;
  static void describe(engine::Fields<Holder>& f) { f.refs("Buttons", &Holder::Buttons); }
};

void BM_SceneLoad300(benchmark::State& state) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  auto& reg = e.service<engine::ComponentRegistry>();
  engine::registerEngineComponents(reg);
  reg.add<Holder>(Holder::describe);
  engine::Json doc = sceneOf300();
  for (auto _ : state) {
    // The document is ready before the loop, so the time covers building this scene and destroying
    // it at the end of each pass, not making the JSON.
    engine::Scene scene(e, "S", 0);
    std::vector<std::string> errors;
    bool ok = engine::buildScene(scene, doc, "bench.json", reg, e.resources(), errors);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError(errors.front().c_str());
  }
}
BENCHMARK(BM_SceneLoad300)->Unit(benchmark::kMicrosecond);

void BM_HitTest300(benchmark::State& state) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  engine::registerEngineComponents(e.service<engine::ComponentRegistry>());
  auto doc = std::make_shared<engine::Json>(sceneOf300());
  e.service<engine::ComponentRegistry>().add<Holder>(Holder::describe);
  e.registerScene("S", [&](engine::Scene& s) {
    std::vector<std::string> errors;
    return engine::buildScene(s, *doc, "bench.json", e.service<engine::ComponentRegistry>(), e.resources(), errors);
  });
  e.loadScene("S");
  e.frame(0);
  float x = -600;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e.input().hitTest({x, 0}));
    // Sweeps from -600 to 604 in steps of 7, 173 positions, then starts again, so the tests spread
    // over the columns.
    x = x > 600 ? -600 : x + 7;
  }
}
BENCHMARK(BM_HitTest300);

// Floor for the hit test: testing 300 rectangles in a plain array.
void BM_HitTestFloor300(benchmark::State& state) {
  std::vector<engine::Rect> rects;
  for (int i = 0; i < 300; ++i) rects.push_back({float((i % 20) * 60 - 600), float((i / 20) * 40 - 300), 56, 36});
  float x = -600;
  for (auto _ : state) {
    const engine::Rect* top = nullptr;
    // There is no early exit: a later match replaces an earlier one, so each pass tests all 300
    // rectangles.
    for (auto& r : rects)
      if (r.contains({x, 0})) top = &r;
    benchmark::DoNotOptimize(top);
    x = x > 600 ? -600 : x + 7;
  }
}
BENCHMARK(BM_HitTestFloor300);

}  // namespace

BENCHMARK_MAIN();
