/*
 * Judges a SQLite database file and its write-ahead log from their sizes and headers, without
 * opening them through SQLite, and moves such a set of files to a free name. Inspection only
 * reads; asideName only picks a name, and moveAside does the renaming, so the name should be used
 * soon after it is picked. No state is kept between calls.
 */
#include "engine/storage/StoreFiles.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// Appends with += because / would start a new path component instead of extending the file name.
std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path out = file;
  out += suffix;
  return out;
}

// A file that is missing or cannot be queried counts as 0 bytes, the same as an empty one.
std::uintmax_t sizeOrZero(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

// The first four bytes of a write-ahead log, big-endian; the last bit tells the byte order
// of its checksums. Then the format version, 3007000.
bool hasLogHeader(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  unsigned char header[8] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  auto word = [&](int at) {
    return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
           std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
  };
  return (word(0) & ~1u) == 0x377f0682u && word(4) == 3007000u;
}

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

// The database header: the page size at 16, the page count at 28, which counts only while
// the number at 92 matches the change counter at 24.
bool cutOff(const std::filesystem::path& database, std::uintmax_t size) {
  std::ifstream in(database, std::ios::binary);
  unsigned char header[100] = {};
  // False means only that no cut was shown: a header that is too short or does not read gives no
  // page size to measure by.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  // The sixteenth byte compared is the literal's terminating zero, which belongs to the magic.
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
  std::uintmax_t pageSize = bigEndian(header + 16, 2);
  // 65536 does not fit in two bytes, so the format stores it as 1.
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  // With 4096-byte pages, a size of 10000 leaves 1808 bytes over, so the last page is partial.
  if (size % pageSize != 0) return true;
  bool countValid = bigEndian(header + 92, 4) == bigEndian(header + 24, 4);
  // Five pages of 4096 bytes need 20480, so a file of 16384 is cut off although it ends on a page
  // boundary.
  return countValid && bigEndian(header + 28, 4) * pageSize > size;
}

bool anyExists(const std::filesystem::path& base) {
  std::error_code ec;
  for (const char* suffix : kStoreFileSuffixes)
    if (std::filesystem::exists(withSuffix(base, suffix), ec)) return true;
  return false;
}

}  // namespace

StoreFilesState inspectStoreFiles(const std::filesystem::path& file) {
  StoreFilesState state;
  state.databaseSize = sizeOrZero(file);
  auto log = withSuffix(file, "-wal");
  state.logSize = sizeOrZero(log);
  state.logHasHeader = state.logSize > 0 && hasLogHeader(log);
  state.databaseCutOff = state.databaseSize > 0 && cutOff(file, state.databaseSize);
  return state;
}

std::filesystem::path asideName(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  auto base = withSuffix(file, ".broken-");
  base += stamp;
  auto candidate = base;
  // Each try extends the base, not the last candidate: a taken stamp gives "-2", then "-3".
  for (int counter = 2; anyExists(candidate); ++counter)
    candidate = withSuffix(base, ("-" + std::to_string(counter)).c_str());
  return candidate;
}

// Stops at the first failure without undoing earlier renames; the result then lists what had
// already moved. On success `error` is left untouched.
std::string moveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                      std::span<const char* const> suffixes, std::string& error) {
  std::string moved;
  for (const char* suffix : suffixes) {
    auto from = withSuffix(file, suffix);
    auto to = withSuffix(aside, suffix);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    // rename() would silently replace `to`; asideName picked a free name, so this only
    // guards against a file appearing in between.
    if (std::filesystem::exists(to, ec)) {
      error = "cannot move " + from.string() + " to " + to.string() + ": that file exists";
      return moved;
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
      error = "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
      return moved;
    }
    // The file with the empty suffix is moved but not listed, so an empty result does not prove
    // that nothing moved.
    if (!*suffix) continue;
    if (!moved.empty()) moved += ", ";
    moved += suffix;
  }
  return moved;
}

}  // namespace engine
