#pragma once
// One game per data folder: a lock on the file "twelve-heroes.lock" in the folder, taken
// with flock. The kernel drops the lock when the process ends in any way (also SIGKILL), so
// it never outlives the game; the file itself stays and means nothing without the lock.
#include <filesystem>
#include <string>

namespace engine {

class DataDirLock {
 public:
  enum class State {
    Held,         // this process holds the folder until the object goes
    Busy,         // another process holds it: do not touch the folder's files
    Unavailable,  // no lock file can be made or opened (a read-only folder): not held
  };

  // Takes the lock without waiting; creates the folder and the file when missing. The
  // descriptor is not inherited by programs this process starts.
  explicit DataDirLock(const std::filesystem::path& dataDir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  State state() const { return state_; }
  // For a log line: the lock file, and the system's words when not Held.
  const std::filesystem::path& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

}  // namespace engine
