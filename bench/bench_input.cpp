// Pasting long text into a text field: a 1 MB paste into a registration field (a character
// limit and the letters-and-digits filter) and into a plain field, against the floor of one
// pass over the same text (making it valid UTF-8, as every paste does). Linear work keeps
// the ratios small and flat whatever the size; see bench/README.md.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"
#include "game/core/StaticMes.h"

namespace {

const std::string& megabyte() {
  static const std::string text = [] {
    std::string t;
    t.reserve(1 << 20);
    while (t.size() < (1u << 20)) t += "abcdefghij0123456789\t\xC3\xA9";
    t.resize(1 << 20);
    return engine::sanitizeUtf8(t);
  }();
  return text;
}

// The floor: one pass that copies the text.
void BM_Sanitize1MB(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::sanitizeUtf8(megabyte()));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(megabyte().size()));
}
BENCHMARK(BM_Sanitize1MB)->Unit(benchmark::kMillisecond);

void paste(benchmark::State& state, bool registration) {
  engine::Engine e{engine::EngineConfig{{}, 1, false}};
  engine::InputField* field = nullptr;
  e.registerScene("S", [&](engine::Scene& s) {
    field = &s.createRoot("Field").add<engine::InputField>();
    return true;
  });
  e.loadScene("S");
  e.frame(0);
  if (registration) {
    field->characterLimit = 20;  // as on the start screen's registration form
    game::StaticMes::Limit(field);
  }
  for (auto _ : state) {
    field->setText("");
    field->paste(megabyte());
    benchmark::DoNotOptimize(field->text());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(megabyte().size()));
}

void BM_PasteRegistrationField1MB(benchmark::State& state) { paste(state, true); }
void BM_PastePlainField1MB(benchmark::State& state) { paste(state, false); }
BENCHMARK(BM_PasteRegistrationField1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastePlainField1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
