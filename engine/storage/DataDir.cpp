/*
 * Chooses the game's data folder from the environment and strips the group's and others' rights
 * from that folder and what is in it.
 */
#include "engine/storage/DataDir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kAppFolder = "twelve-heroes";

// An unset variable gives an empty path. That is not absolute, so defaultDataDir passes over it
// just as it does a relative one.
std::filesystem::path fromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

constexpr auto kShared = std::filesystem::perms::group_all | std::filesystem::perms::others_all;

void dropSharedRights(const std::filesystem::path& p, std::error_code& ec) {
  auto status = std::filesystem::symlink_status(p, ec);
  if (ec || std::filesystem::is_symlink(status)) return;  // a link's target is not ours to change
  // Rights are changed only when a shared bit is set: 0755 has 055 in common with the mask and
  // becomes 0700, while 0600 is left untouched.
  if ((status.permissions() & kShared) != std::filesystem::perms::none)
    std::filesystem::permissions(p, kShared, std::filesystem::perm_options::remove, ec);
}

}  // namespace

const char* const kNoDataDirText =
    "neither HOME nor XDG_DATA_HOME is set to a folder, so there is no place for the game's files; "
    "set HOME, or start the game with --data-dir FOLDER";

std::filesystem::path defaultDataDir() {
  if (auto xdg = fromEnv("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kAppFolder;
  if (auto home = fromEnv("HOME"); home.is_absolute()) return home / ".local" / "share" / kAppFolder;
  return {};
}

std::filesystem::path prefsFile(const std::filesystem::path& dataDir) {
  return dataDir / "prefs.sqlite";
}

// `error` must come in empty, because the result is whether it still is at the end. The umask is
// narrowed before the folder is created, so a new folder never has shared rights.
bool makeDataDirPrivate(const std::filesystem::path& dataDir, std::string& error) {
  ::umask(::umask(0) | 077);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (!ec) dropSharedRights(dataDir, ec);
  if (ec) {
    error = "cannot make " + dataDir.string() + " private: " + ec.message();
    return false;
  }
  for (auto it = std::filesystem::recursive_directory_iterator(dataDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Each entry has its own error code, so one that cannot be changed does not end the walk; the
    // first such failure is the one reported.
    std::error_code one;
    dropSharedRights(it->path(), one);
    if (one && error.empty()) error = "cannot make " + it->path().string() + " private: " + one.message();
  }
  if (ec && error.empty()) error = "cannot read " + dataDir.string() + ": " + ec.message();
  return error.empty();
}

}  // namespace engine
