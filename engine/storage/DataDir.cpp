#include "engine/storage/DataDir.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kAppFolder = "twelve-heroes";

std::filesystem::path fromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path defaultDataDir() {
  if (auto xdg = fromEnv("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kAppFolder;
  if (auto home = fromEnv("HOME"); !home.empty()) return home / ".local" / "share" / kAppFolder;
  return std::filesystem::path(".") / ".twelve-heroes-data";
}

std::filesystem::path prefsFile(const std::filesystem::path& dataDir) {
  return dataDir / "prefs.sqlite";
}

}  // namespace engine
