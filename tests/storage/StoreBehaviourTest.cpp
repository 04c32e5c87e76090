// The store's contract, the same table of cases for every backend. The SQLite backend is
// checked again after closing and reopening its file.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "support/TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace {

using engine::PrefEntry;
using engine::PrefStore;

// Runs lists of writes against each backend and compares every read with the contents the case
// expects. A test takes one backend and one case from their cross product, opens a store in a
// fresh folder, applies the writes in order and checks the result. Where the backend keeps its
// data, the first store is closed and a second one on the same folder must pass the same check.
// The log has to stay empty throughout, so a store that gives the right values but reports a
// problem still fails.
struct Write {
  enum Kind { Int, String, DeleteAll } kind;
  std::string key;
  std::int32_t number = 0;
  std::string text;
};
Write setInt(std::string key, std::int32_t value) {
  return {Write::Int, std::move(key), value, {}};
}
Write setString(std::string key, std::string value) {
  return {Write::String, std::move(key), 0, std::move(value)};
}
// Carries no key or value; applying it looks at the kind alone.
const Write kDeleteAll{Write::DeleteAll, {}, 0, {}};

struct Case {
  const char* name;
  std::vector<Write> writes;
  // Must be listed in byte order of the keys, since the check compares by position and does not
  // sort.
  std::vector<PrefEntry> entries;  // everything the store holds afterwards, sorted
  // Keys that must read as missing, chosen where a sloppy match would find them: another letter
  // case, or the start of a stored key.
  std::vector<std::string> absent;
};

// The length is given because a string built from the bare literal would end at the NUL byte, as
// "nul". The case that uses this key lists "nul" as absent, which catches a store that cuts it
// there.
const std::string kNulKey("nul\0key", 7);
const std::string kNulValue("a\0b", 3);
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

// Uses the constants above, which must stay defined before it: globals in one source file are
// initialised in order. For the expected order, bytes decide and not the alphabet: "B" (0x42)
// comes before "a" (0x61), "a" before the longer "a1", and "中", whose first UTF-8 byte is 0xE4,
// after all ASCII keys.
const std::vector<Case> kCases = {
    {"AbsentKeysReadAsZeroAndEmpty", {}, {}, {"Coin", "myName", "Bag17", ""}},
    {"IntRoundTrip", {setInt("Coin", 1000)}, {{"Coin", 1000}}, {"coin", "COIN"}},
    {"StringRoundTrip", {setString("Hero1", "1_1_1_1_1_1")}, {{"Hero1", "1_1_1_1_1_1"}}, {"Hero2"}},
    {"LaterWriteWins", {setInt("Coin", 5), setInt("Coin", 7)}, {{"Coin", 7}}, {}},
    {"StringReplacesInt", {setInt("k", 5), setString("k", "five")}, {{"k", "five"}}, {}},
    {"IntReplacesString", {setString("k", "five"), setInt("k", 5)}, {{"k", 5}}, {}},
    {"ZeroAndEmptyAreStillKeys",
     {setInt("music_mute", 0), setString("myName", "")},
     {{"music_mute", 0}, {"myName", ""}},
     {}},
    {"ThirtyTwoBitLimits",
     {setInt("max", kMax), setInt("min", kMin), setInt("minus", -1)},
     {{"max", kMax}, {"min", kMin}, {"minus", -1}},
     {}},
    {"DeleteAllRemovesBothTypes",
     {setInt("Coin", 3), setString("myName", "Ann"), kDeleteAll},
     {},
     {"Coin", "myName"}},
    {"WritesAfterDeleteAll", {setInt("a", 1), kDeleteAll, setInt("b", 2)}, {{"b", 2}}, {"a"}},
    {"Utf8KeysAndValues",
     {setString("名字", "勇者小明"), setInt("金币", 42), setString("Drache", "Größe 🐉")},
     {{"Drache", "Größe 🐉"}, {"名字", "勇者小明"}, {"金币", 42}},
     {"名", "金"}},
    {"EntriesInByteOrder",
     {setInt("b", 1), setInt("a", 2), setInt("B", 3), setInt("中", 4), setInt("a1", 5)},
     {{"B", 3}, {"a", 2}, {"a1", 5}, {"b", 1}, {"中", 4}},
     {}},
    {"ControlCharactersAndNulBytes",
     {setString("line", "a\nb\tc"), setString(kNulKey, kNulValue)},
     {{"line", "a\nb\tc"}, {kNulKey, kNulValue}},
     {"nul"}},
    {"LongString",
     {setString("long", std::string(100000, 'q'))},
     {{"long", std::string(100000, 'q')}},
     {}},
};

// Checks every read the game can make against what the case says the store holds.
void expectHolds(PrefStore& store, const Case& c) {
  for (const auto& entry : c.entries) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(store.hasKey(entry.key));
    // A key holds one type at a time. Reading it as the other type gives the same 0 or empty
    // string as an absent key, so only hasKey tells the two apart.
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
      EXPECT_EQ(store.getInt(entry.key), *number);
      EXPECT_EQ(store.getString(entry.key), "");
    } else {
      EXPECT_EQ(store.getString(entry.key), std::get<std::string>(entry.value));
      EXPECT_EQ(store.getInt(entry.key), 0);
    }
  }
  for (const auto& key : c.absent) {
    SCOPED_TRACE("absent key \"" + key + "\"");
    EXPECT_FALSE(store.hasKey(key));
    EXPECT_EQ(store.getInt(key), 0);
    EXPECT_EQ(store.getString(key), "");
  }
  auto entries = store.entries();
  // Catches keys the case does not name, and stops here on a mismatch because the loop indexes
  // both lists by the same position. ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(entries.size(), c.entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].key, c.entries[i].key) << "entry " << i;
    EXPECT_EQ(entries[i].value, c.entries[i].value) << "entry " << i;
  }
}

// Order matters: a later write replaces an earlier one, and a delete removes only what came before
// it.
void apply(PrefStore& store, const std::vector<Write>& writes) {
  for (const auto& w : writes) {
    switch (w.kind) {
      case Write::Int: store.setInt(w.key, w.number); break;
      case Write::String: store.setString(w.key, w.text); break;
      case Write::DeleteAll: store.deleteAll(); break;
    }
  }
}

// A backend under test: opens the store of one test; `reopen` says whether opening again
// in the same folder sees the same store.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<PrefStore>(const TempDir&, engine::Log&)> open;
  // False for the memory store: opening it again makes a new, empty one, so the second check would
  // fail.
  bool reopens;
};

const std::vector<Backend> kBackends = {
    {"Memory", [](const TempDir&, engine::Log&) { return engine::makeMemoryStore(); }, false},
    {"Sqlite",
     [](const TempDir& dir, engine::Log& log) {
       return engine::openSqliteStore(dir / "prefs.sqlite", log);
     },
     true},
};

// GoogleTest finds these overloads by argument type and prints the short name for a parameter.
void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StoreBehaviour : public testing::TestWithParam<std::tuple<Backend, Case>> {};

TEST_P(StoreBehaviour, ReadsBackWhatWasWritten) {
  const auto& [backend, c] = GetParam();
  TempDir dir;
  engine::Log log;
  log.setEcho(false);
  {
    // The inner block destroys this store before the second is opened, so what that one reads was
    // left in the folder.
    auto store = backend.open(dir, log);
    apply(*store, c.writes);
    expectHolds(*store, c);
  }
  if (backend.reopens) {
    SCOPED_TRACE("after reopening");
    auto store = backend.open(dir, log);
    expectHolds(*store, c);
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

INSTANTIATE_TEST_SUITE_P(AllBackends, StoreBehaviour,
                         testing::Combine(testing::ValuesIn(kBackends), testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<StoreBehaviour::ParamType>& info) {
                           // Gives names such as "Sqlite_IntRoundTrip". GoogleTest needs them
                           // unique and made of letters, digits and underscores, so the names in
                           // both tables must keep to that.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
