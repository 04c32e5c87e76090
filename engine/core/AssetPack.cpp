/*
 * Reads a zip file's directory into a map from name to byte range, then serves a stored entry as
 * an SDL stream limited to that range. open() works from the back of the file: end record,
 * directory, then each entry's local header. openEntry() needs only the finished map and opens a
 * new file handle, so streams share no position with each other.
 */
#include "engine/core/AssetPack.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr std::uint32_t kEndRecord = 0x06054b50, kDirEntry = 0x02014b50, kLocalHeader = 0x04034b50;
constexpr std::int64_t kEndSize = 22, kDirEntrySize = 46, kLocalSize = 30, kMaxComment = 0xFFFF;

// Assembled byte by byte, so neither the alignment of p nor the byte order of the machine matters.
std::uint32_t le16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }

struct FileCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using File = std::unique_ptr<SDL_RWops, FileCloser>;

// A short read counts as failure, so on true the whole buffer is filled.
bool readAt(SDL_RWops* rw, std::int64_t at, void* into, std::size_t n) {
  return SDL_RWseek(rw, at, RW_SEEK_SET) == at && SDL_RWread(rw, into, 1, n) == n;
}

// ---- one entry as an SDL_RWops: a window onto the pack file ------------------------------

struct Window {
  // Owned by the window and closed in windowClose.
  SDL_RWops* file;
  // base is an offset in the pack file; pos counts from base and may lie past size after a seek.
  Sint64 base, size, pos;
};

Window* windowOf(SDL_RWops* rw) { return static_cast<Window*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL windowSize(SDL_RWops* rw) { return windowOf(rw)->size; }

Sint64 SDLCALL windowSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  Window* w = windowOf(rw);
  Sint64 to = whence == RW_SEEK_SET ? offset : whence == RW_SEEK_CUR ? w->pos + offset : w->size + offset;
  // SDL_SetError returns -1, which is also how a seek reports failure; pos stays as it was.
  if (to < 0) return SDL_SetError("seek before the start of a packed file");
  w->pos = to;
  return to;
}

size_t SDLCALL windowRead(SDL_RWops* rw, void* into, size_t size, size_t count) {
  Window* w = windowOf(rw);
  if (size == 0 || w->pos >= w->size) return 0;
  // Only whole items that fit are read, so a read never runs into the bytes after the entry. With
  // 10 bytes left and items of 4, two items are read and 2 bytes remain.
  size_t whole = std::min<size_t>(count, size_t((w->size - w->pos) / Sint64(size)));
  if (whole == 0 || SDL_RWseek(w->file, w->base + w->pos, RW_SEEK_SET) < 0) return 0;
  size_t got = SDL_RWread(w->file, into, size, whole);
  w->pos += Sint64(got * size);
  return got;
}

size_t SDLCALL windowWrite(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("a packed file is read-only");
  return 0;
}

// Frees all three parts: the file handle, the Window and the SDL_RWops itself.
int SDLCALL windowClose(SDL_RWops* rw) {
  Window* w = windowOf(rw);
  int rc = SDL_RWclose(w->file);
  delete w;
  SDL_FreeRW(rw);
  return rc;
}

}  // namespace

std::unique_ptr<AssetPack> AssetPack::open(const std::filesystem::path& file, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = file.string() + ": " + why;
    return nullptr;
  };
  File rw(SDL_RWFromFile(file.c_str(), "rb"));
  if (!rw) return fail(std::string("cannot open the pack: ") + SDL_GetError());
  const std::int64_t length = SDL_RWsize(rw.get());
  if (length < kEndSize) return fail("not a zip archive (too short for its end record)");

  // The end record is the last 22 bytes plus a comment of up to 64 KiB.
  std::int64_t tailSize = std::min(length, kEndSize + kMaxComment);
  std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
  if (!readAt(rw.get(), length - tailSize, tail.data(), tail.size())) return fail("cannot read its end");
  std::int64_t end = -1;
  // Searched from the back, and a match counts only if its comment ends exactly at the end of the
  // file; this rejects signature bytes that merely occur inside a comment. With a 10-byte comment
  // the record sits at tailSize - 32, since 32 + 10 - 10 = 22 + 10.
  for (std::int64_t i = tailSize - kEndSize; i >= 0; --i) {
    const unsigned char* p = &tail[std::size_t(i)];
    if (le32(p) == kEndRecord && i + kEndSize + le16(p + 20) == tailSize) {
      end = i;
      break;
    }
  }
  if (end < 0) return fail("not a zip archive (no end record)");
  const unsigned char* e = &tail[std::size_t(end)];
  // Turns an index in the tail into a file offset: for a file of 100000 bytes the tail holds
  // 65557, so index 0 is offset 34443.
  std::int64_t endAt = length - tailSize + end;
  if (le16(e + 4) != 0 || le16(e + 6) != 0) return fail("a multi-part archive");
  std::uint32_t count = le16(e + 10), dirSize = le32(e + 12), dirAt = le32(e + 16);
  if (count == 0xFFFF || dirAt == 0xFFFFFFFF || dirSize == 0xFFFFFFFF) return fail("a zip64 archive (not read here)");
  // Added in 64 bits, as two 32-bit values could wrap. Passing this check also bounds the buffer
  // allocated next by the file's length.
  if (std::int64_t(dirAt) + dirSize > endAt) return fail("its directory lies outside the file");

  std::vector<unsigned char> dir(dirSize);
  if (dirSize && !readAt(rw.get(), dirAt, dir.data(), dir.size())) return fail("cannot read its directory");
  auto pack = std::unique_ptr<AssetPack>(new AssetPack());
  pack->file_ = file;
  std::size_t at = 0;
  for (std::uint32_t n = 0; n < count; ++n) {
    // The fixed part must fit before its fields are read; the variable lengths it gives are
    // checked in turn before the name is taken.
    if (at + kDirEntrySize > dir.size() || le32(&dir[at]) != kDirEntry)
      return fail("directory entry " + std::to_string(n + 1) + " is broken");
    const unsigned char* d = &dir[at];
    std::uint32_t flags = le16(d + 8), method = le16(d + 10), packed = le32(d + 20), plain = le32(d + 24);
    // The extra field and the comment follow the name; they are not used, only stepped over.
    std::size_t nameLen = le16(d + 28), skip = std::size_t(le16(d + 30)) + le16(d + 32);
    std::int64_t localAt = le32(d + 42);
    if (at + kDirEntrySize + nameLen + skip > dir.size())
      return fail("directory entry " + std::to_string(n + 1) + " runs past the directory");
    std::string name(reinterpret_cast<const char*>(d + kDirEntrySize), nameLen);
    at += kDirEntrySize + nameLen + skip;
    if (name.empty() || name.back() == '/') continue;  // a folder
    if (packed == 0xFFFFFFFF || plain == 0xFFFFFFFF || localAt == 0xFFFFFFFF)
      return fail("\"" + name + "\" is a zip64 entry (not read here)");

    unsigned char local[kLocalSize];
    // The local header must end before the directory starts, so a bad offset is caught before
    // reading.
    if (localAt + kLocalSize > dirAt || !readAt(rw.get(), localAt, local, sizeof local) ||
        le32(local) != kLocalHeader)
      return fail("\"" + name + "\" has no entry header where the directory says");
    Entry entry;
    // The name and extra lengths come from the local header because its extra field can differ
    // from the directory's. A header at 100 with a 5-byte name and 4 extra bytes puts the data at
    // 100 + 30 + 5 + 4 = 139.
    entry.offset = localAt + kLocalSize + le16(local + 26) + le16(local + 28);
    entry.size = packed;
    // Bit 0 of the flags marks encryption; method 0 alone does not make the bytes readable in
    // place.
    entry.stored = method == 0 && !(flags & 1) && packed == plain;
    if (entry.offset + entry.size > dirAt) return fail("\"" + name + "\" lies outside the file");
    // If a name occurs twice, the later directory entry wins.
    pack->entries_[name] = entry;
  }
  return pack;
}

const AssetPack::Entry* AssetPack::find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

SDL_RWops* AssetPack::openEntry(const std::string& name, std::string& error) const {
  const Entry* entry = find(name);
  if (!entry) {
    error = file_.string() + ": no entry \"" + name + "\"";
    return nullptr;
  }
  if (!entry->stored) {
    error = file_.string() + ": \"" + name + "\" is compressed or encrypted; pack the assets with zip -0";
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(file_.c_str(), "rb");
  SDL_RWops* rw = file ? SDL_AllocRW() : nullptr;
  if (!rw) {
    // The message is built before the close, which could replace SDL's error text.
    error = file_.string() + ": cannot open the pack: " + SDL_GetError();
    if (file) SDL_RWclose(file);
    return nullptr;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = windowSize;
  rw->seek = windowSeek;
  rw->read = windowRead;
  rw->write = windowWrite;
  rw->close = windowClose;
  // From here the stream owns the handle and the Window, and closing the stream releases both.
  rw->hidden.unknown.data1 = new Window{file, entry->offset, entry->size, 0};
  return rw;
}

}  // namespace engine
