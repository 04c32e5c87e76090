/*
 * Builds the inputs of store tests: repeatable noise, a store file filled through the real store,
 * and write-ahead logs taken from databases that are still open. Both log builders write plain SQL
 * through RawDb and return the log's bytes while their connection lives, because the closing of
 * the last connection would remove the log. The listing helper works on the result of a test
 * instead, and folds a kept file and its companions into one name.
 */
#include "StoreFixtures.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "RawDb.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

// The standard fixes the sequence of mt19937, so a seed gives the same bytes on every platform.
std::string randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out(size, '\0');
  for (auto& c : out) c = char(rng() & 0xff);
  return out;
}

void makeStoreFile(const std::filesystem::path& file, const std::string& prefix, int count) {
  engine::Log log;
  log.setEcho(false);
  auto store = engine::openSqliteStore(file, log);
  for (int i = 0; i < count; ++i) {
    char key[16];
    // Padding keeps the byte order of the keys equal to their number order up to 99999: 7 becomes
    // "00007", which sorts before "00010".
    std::snprintf(key, sizeof key, "%05d", i);
    store->setString(prefix + key, std::string(40, 'x'));
  }
}

namespace {

// Copies "<file>-wal" while `db` still has it open: closing would checkpoint it away.
std::string logOf(const std::filesystem::path& file) {
  return readBytes(std::filesystem::path(file.string() + "-wal"));
}

}  // namespace

std::string foreignLog(const std::filesystem::path& scratchDir) {
  auto file = scratchDir / "foreign.sqlite";
  RawDb db(file);
  db.exec("PRAGMA journal_mode=WAL");
  // A table before the store's moves the store's root page, so this database's schema page
  // points where a store has leaf pages.
  db.exec("CREATE TABLE first(x)");
  db.exec(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "int_value INTEGER, text_value TEXT) WITHOUT ROWID");
  // Moves all pages so far into the database file and empties the log. The log returned below
  // therefore holds only the pages that the next two statements change.
  db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
  db.exec("CREATE TABLE later(y)");
  db.exec("INSERT INTO prefs VALUES('zz', 0, 1, NULL)");
  return logOf(file);
}

std::string uncheckpointedLog(const std::filesystem::path& scratchDir) {
  auto file = scratchDir / "lost.sqlite";
  RawDb db(file);
  db.exec("PRAGMA journal_mode=WAL");
  db.exec(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "int_value INTEGER, text_value TEXT) WITHOUT ROWID");
  db.exec("INSERT INTO prefs VALUES('lost', 0, 7, NULL)");
  return logOf(file);
}

std::vector<std::string> keptAside(const std::filesystem::path& dir, const std::string& fileName) {
  std::set<std::string> bases;
  const std::string prefix = fileName + ".broken-";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    for (std::string suffix : {"-wal", "-shm", "-journal"}) {
      // The size check comes first because the subtraction on unsigned sizes would wrap around for
      // a shorter name.
      if (name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
        break;
      }
    }
    // A set, so "x.broken-1" and "x.broken-1-wal" count once, while a log left without its main
    // file still counts.
    bases.insert(name);
  }
  return {bases.begin(), bases.end()};
}
