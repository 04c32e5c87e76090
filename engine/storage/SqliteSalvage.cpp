// SqliteStore::salvage: the kept files, read as they are.
#include <fstream>
#include <iterator>

#include "engine/storage/SqliteStore.h"

namespace engine {
namespace {

// As much of `file` as reads; nothing when it is missing.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

SqliteStore::Salvage SqliteStore::salvage(const std::filesystem::path& file) {
  const std::string database = bytesOf(file);
  const std::string log = bytesOf(file.string() + "-wal");
  return readStoreFile(database, log);
}

}  // namespace engine
