#pragma once
// A packed assets file: a zip archive whose entries are stored, not compressed (what
// `zip -0 -r` makes, and how phone packages keep media they read in place). The index is
// read from the archive's central directory; an entry is then one byte range of the file.
//
// Made with, for example:
//   cd share/twelve-heroes/assets && zip -0 -r -q ../assets.zip .
//
// Refused, with a message naming the file and the fault: a file without the end record, a
// directory or an entry that lies outside the file, a zip64 archive, a multi-part archive.
// An entry that is compressed stays in the index and fails only when it is opened, saying
// to pack with zip -0. Nothing here trusts the archive's numbers: every offset and size is
// checked against the file's length before it is used.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct SDL_RWops;

namespace engine {

class AssetPack {
 public:
  struct Entry {
    std::int64_t offset = 0;  // of the entry's data in the file
    std::int64_t size = 0;
    bool stored = true;       // false: compressed, cannot be read in place
  };

  // Reads the index; null with `error` set when the file is no pack this reader takes.
  static std::unique_ptr<AssetPack> open(const std::filesystem::path& file, std::string& error);

  const std::filesystem::path& file() const { return file_; }
  // The entry of `name` (a relative path with '/', as the archive holds it); null if none.
  const Entry* find(const std::string& name) const;
  std::size_t size() const { return entries_.size(); }

  // A new SDL_RWops over the entry's bytes (its own handle on the file); null with `error`
  // set when the entry is missing or compressed or the file cannot be opened.
  SDL_RWops* openEntry(const std::string& name, std::string& error) const;

 private:
  std::filesystem::path file_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
