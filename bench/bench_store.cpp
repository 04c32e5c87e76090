// The preference store's cost against SQLite used directly, in the same run.
//
// "store/<op>" goes through openSqliteStore and the PrefStore interface; "raw/<op>" runs
// the same schema, pragmas and upsert on a bare connection, with a plain select for reads.
// After the runs a table gives store time / raw time per operation; the goal is at most
// 1.2x. Each benchmark has its own file in a fresh temporary folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/SqliteHandle.h"
#include "engine/storage/StoreSchema.h"

namespace {

namespace schema = engine::storeschema;

constexpr int kKeys = 32;  // about as many as the game keeps of each type
const std::string kHeroRecord = "1_1_1_1_1_0";

std::vector<std::string> keys(const char* prefix) {
  std::vector<std::string> out;
  for (int i = 1; i <= kKeys; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}
const std::vector<std::string> kIntKeys = keys("Bag");
const std::vector<std::string> kStringKeys = keys("Hero");

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "th-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path file() const { return path_ / "prefs.sqlite"; }

 private:
  std::filesystem::path path_;
};

// The store as the game opens it, holding every benchmark key.
struct StoreFixture {
  ScratchDir dir;
  engine::Log log;
  std::unique_ptr<engine::PrefStore> store;
  StoreFixture() {
    log.setEcho(false);
    store = engine::openSqliteStore(dir.file(), log);
    for (const auto& key : kIntKeys) store->setInt(key, 1);
    for (const auto& key : kStringKeys) store->setString(key, kHeroRecord);
  }
};

// The same file layout on a bare connection.
struct RawFixture {
  ScratchDir dir;
  engine::SqliteDb db;
  engine::SqliteStatement upsert, selectInt, selectText;

  RawFixture() {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(dir.file().c_str(), &raw,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db.reset(raw);
    sqlite3_busy_timeout(raw, schema::kBusyTimeoutMs);
    for (const char* sql : {schema::kJournalMode, schema::kSynchronous, schema::kCreateTable})
      sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
    upsert = prepare(schema::kUpsert);
    selectInt = prepare("SELECT int_value FROM prefs WHERE key = ?1 AND kind = 0");
    selectText = prepare("SELECT text_value FROM prefs WHERE key = ?1 AND kind = 1");
    for (const auto& key : kIntKeys) setInt(key, 1);
    for (const auto& key : kStringKeys) setText(key, kHeroRecord);
  }
  engine::SqliteStatement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
      throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db.get()));
    return engine::SqliteStatement(statement);
  }
  void setInt(const std::string& key, int value) {
    sqlite3_bind_text(upsert.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert.get(), 2, schema::kIntKind);
    sqlite3_bind_int(upsert.get(), 3, value);
    sqlite3_bind_null(upsert.get(), 4);
    sqlite3_step(upsert.get());
    sqlite3_reset(upsert.get());
  }
  void setText(const std::string& key, const std::string& value) {
    sqlite3_bind_text(upsert.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert.get(), 2, schema::kStringKind);
    sqlite3_bind_null(upsert.get(), 3);
    sqlite3_bind_text(upsert.get(), 4, value.data(), int(value.size()), SQLITE_STATIC);
    sqlite3_step(upsert.get());
    sqlite3_reset(upsert.get());
  }
  int getInt(const std::string& key) {
    sqlite3_stmt* s = selectInt.get();
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    int value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_reset(s);
    return value;
  }
  std::string getText(const std::string& key) {
    sqlite3_stmt* s = selectText.get();
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    std::string value;
    if (sqlite3_step(s) == SQLITE_ROW)
      value.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                   std::size_t(sqlite3_column_bytes(s, 0)));
    sqlite3_reset(s);
    return value;
  }
};

void storeSetInt(benchmark::State& state) {
  StoreFixture f;
  int i = 0;
  for (auto _ : state) {
    f.store->setInt(kIntKeys[std::size_t(i % kKeys)], i);
    ++i;
  }
}
void rawSetInt(benchmark::State& state) {
  RawFixture f;
  int i = 0;
  for (auto _ : state) {
    f.setInt(kIntKeys[std::size_t(i % kKeys)], i);
    ++i;
  }
}
void storeGetInt(benchmark::State& state) {
  StoreFixture f;
  int i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(f.store->getInt(kIntKeys[std::size_t(i++ % kKeys)]));
}
void rawGetInt(benchmark::State& state) {
  RawFixture f;
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f.getInt(kIntKeys[std::size_t(i++ % kKeys)]));
}
void storeGetString(benchmark::State& state) {
  StoreFixture f;
  int i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(f.store->getString(kStringKeys[std::size_t(i++ % kKeys)]));
}
void rawGetString(benchmark::State& state) {
  RawFixture f;
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f.getText(kStringKeys[std::size_t(i++ % kKeys)]));
}

struct Pair {
  const char* op;
  void (*store)(benchmark::State&);
  void (*raw)(benchmark::State&);
};
const Pair kPairs[] = {
    {"setInt", storeSetInt, rawSetInt},
    {"getInt", storeGetInt, rawGetInt},
    {"getString", storeGetString, rawGetString},
};
constexpr double kGoal = 1.2;

// Prints the runs as usual and keeps each benchmark's real time per iteration (the median
// when repetitions are asked for) for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that saved output stays plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      std::string name = run.run_name.function_name;
      if (median || !medians_.count(name)) times_[name] = run.GetAdjustedRealTime();
      if (median) medians_[name] = true;
      unit_ = benchmark::GetTimeUnitString(run.time_unit);
    }
  }
  void printRatios() const {
    std::printf("\n%-10s %14s %14s %8s\n", "operation", "store", "raw", "ratio");
    for (const auto& pair : kPairs) {
      auto store = times_.find(std::string("store/") + pair.op);
      auto raw = times_.find(std::string("raw/") + pair.op);
      if (store == times_.end() || raw == times_.end()) continue;
      double ratio = store->second / raw->second;
      std::printf("%-10s %11.1f %-2s %11.1f %-2s %7.2fx  %s\n", pair.op, store->second,
                  unit_.c_str(), raw->second, unit_.c_str(), ratio,
                  ratio <= kGoal ? "within the 1.2x goal" : "OVER the 1.2x goal");
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
  std::string unit_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const auto& pair : kPairs) {
    benchmark::RegisterBenchmark((std::string("store/") + pair.op).c_str(), pair.store)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark((std::string("raw/") + pair.op).c_str(), pair.raw)
        ->Unit(benchmark::kNanosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
