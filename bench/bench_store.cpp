// The preference store's cost against SQLite used directly, in the same run.
//
// "store/<op>" goes through openSqliteStore and the PrefStore interface; "raw/<op>" runs
// the same schema, pragmas and upsert on a bare connection, with a plain select for reads.
// After the runs a table gives store time / raw time per operation; the goal is at most
// 1.2x. Each benchmark has its own file in a fresh temporary folder.
//
// "open100k": starting with a store of 100,000 keys (half integers, half strings, made once
// for the run): openSqliteStore on the file, against a bare connection reading every row of
// it with the store's own select; closing is not timed. Goal: at most 2x.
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

constexpr int kManyKeys = 100'000;

// The file with kManyKeys keys, written once in one transaction.
const std::filesystem::path& manyKeysFile() {
  static ScratchDir dir;
  static const std::filesystem::path file = [] {
    RawFixture f;  // its own folder: copy the finished file out of it
    sqlite3_exec(f.db.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < kManyKeys; ++i) {
      if (i % 2) f.setText("Key" + std::to_string(i), kHeroRecord);
      else f.setInt("Key" + std::to_string(i), i);
    }
    sqlite3_exec(f.db.get(), "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(f.db.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    std::filesystem::copy_file(f.dir.file(), dir.file());
    return dir.file();
  }();
  return file;
}

void storeOpen100k(benchmark::State& state) {
  engine::Log log;
  log.setEcho(false);
  const auto& file = manyKeysFile();
  for (auto _ : state) {
    auto store = engine::openSqliteStore(file, log);
    benchmark::DoNotOptimize(store->getInt("Key0"));
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
void rawOpen100k(benchmark::State& state) {
  const auto& file = manyKeysFile();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* all = nullptr;
    sqlite3_prepare_v2(db, schema::kSelectAll, -1, &all, nullptr);
    std::size_t bytes = 0;
    while (sqlite3_step(all) == SQLITE_ROW) {
      bytes += std::size_t(sqlite3_column_bytes(all, 0)) + std::size_t(sqlite3_column_int(all, 1));
      if (sqlite3_column_type(all, 3) != SQLITE_NULL) bytes += std::size_t(sqlite3_column_bytes(all, 3));
      else bytes += std::size_t(sqlite3_column_int(all, 2) & 1);
    }
    benchmark::DoNotOptimize(bytes);
    state.PauseTiming();
    sqlite3_finalize(all);
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

struct Pair {
  const char* op;
  void (*store)(benchmark::State&);
  void (*raw)(benchmark::State&);
  double goal;
};
const Pair kPairs[] = {
    {"setInt", storeSetInt, rawSetInt, 1.2},
    {"getInt", storeGetInt, rawGetInt, 1.2},
    {"getString", storeGetString, rawGetString, 1.2},
    {"open100k", storeOpen100k, rawOpen100k, 2.0},
};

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
      std::printf("%-10s %11.1f %-2s %11.1f %-2s %7.2fx  %s the %.1fx goal\n", pair.op, store->second,
                  unit_.c_str(), raw->second, unit_.c_str(), ratio, ratio <= pair.goal ? "within" : "OVER",
                  pair.goal);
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
