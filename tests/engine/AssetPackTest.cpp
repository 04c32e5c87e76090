// Assets read out of a packed file: the resources find and read entries in place, an entry
// never reads into its neighbour, and a broken or compressed pack is refused with a line
// that names the file, never a crash.
#include <SDL_rwops.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/AssetPack.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/media/SoundFileLength.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetPack;

struct ZipEntry {
  std::string name, data;
  std::uint16_t method = 0;  // 0 stored, 8 deflated (only the method field: enough to refuse)
};

void put16(std::string& out, std::uint32_t v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); }
void put32(std::string& out, std::uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }

// A zip archive in the layout `zip -0` writes: local headers and data, the central
// directory, the end record. CRCs are left 0: the reader does not check them.
std::string makeZip(const std::vector<ZipEntry>& entries) {
  std::string out, dir;
  for (const ZipEntry& e : entries) {
    std::uint32_t at = std::uint32_t(out.size());
    put32(out, 0x04034b50), put16(out, 10), put16(out, 0), put16(out, e.method), put32(out, 0), put32(out, 0);
    put32(out, std::uint32_t(e.data.size())), put32(out, std::uint32_t(e.data.size()));
    put16(out, std::uint16_t(e.name.size())), put16(out, 4);
    out += e.name + std::string("ab\x01\x00", 4);  // a small extra field, to be skipped
    out += e.data;
    put32(dir, 0x02014b50), put16(dir, 20), put16(dir, 10), put16(dir, 0), put16(dir, e.method);
    put32(dir, 0), put32(dir, 0), put32(dir, std::uint32_t(e.data.size())), put32(dir, std::uint32_t(e.data.size()));
    put16(dir, std::uint16_t(e.name.size())), put16(dir, 0), put16(dir, 0), put16(dir, 0), put16(dir, 0);
    put32(dir, 0), put32(dir, at);
    dir += e.name;
  }
  std::uint32_t dirAt = std::uint32_t(out.size());
  out += dir;
  put32(out, 0x06054b50), put16(out, 0), put16(out, 0), put16(out, std::uint16_t(entries.size()));
  put16(out, std::uint16_t(entries.size())), put32(out, std::uint32_t(dir.size())), put32(out, dirAt);
  put16(out, 3);
  out += "hi!";  // an archive comment: the end record is not the last 22 bytes
  return out;
}

fs::path write(const TempDir& dir, const std::string& name, const std::string& bytes) {
  fs::path file = dir / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string readAll(SDL_RWops* rw) {
  std::string out;
  char buf[7];  // small: reads cross the entry's end in several steps
  for (std::size_t n; (n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0;) out.append(buf, n);
  SDL_RWclose(rw);
  return out;
}

TEST(AssetPack, ResourcesFindAndReadEntriesInPlace) {
  TempDir dir;
  const std::string scene = R"({"objects": []})";
  fs::path pack = write(dir, "assets.zip",
                        makeZip({{"Image/ui/icon.png", "not really a png"},
                                 {"MyS/Click.wav", wavBytes(8000, std::vector<std::int16_t>(8000))},
                                 {"scenes/StartScene.json", scene},
                                 {"Font/", ""}}));
  engine::Log log;
  log.setEcho(false);
  engine::Resources res(log, pack);
  EXPECT_EQ(log.lines().size(), 0u);

  engine::Picture icon = res.picture("Image/ui/icon");
  ASSERT_FALSE(icon.empty());
  std::string error;
  EXPECT_EQ(readAll(engine::openAssetFile(icon.file, error)), "not really a png");
  EXPECT_NEAR(engine::soundFileSeconds(res.audio("MyS/Click").file, error), 1.0, 1e-9) << error;
  EXPECT_EQ(engine::readAssetFile(res.fileOf("scenes/StartScene.json"), error), scene);

  EXPECT_TRUE(res.picture("Image/ui/nothing").empty());
  EXPECT_EQ(log.countStartingWith("resource not found: picture \"Image/ui/nothing\""), 1u);
  EXPECT_EQ(engine::openAssetFile(res.fileOf("Font/DejaVuSans.ttf"), error), nullptr);
  EXPECT_NE(error.find("no entry \"Font/DejaVuSans.ttf\""), std::string::npos) << error;
}

TEST(AssetPack, EntryIsAWindowThatSeeksAndEndsAtItsOwnBytes) {
  TempDir dir;
  fs::path pack = write(dir, "p.zip", makeZip({{"a", "0123456789"}, {"b", "NEIGHBOUR"}}));
  std::string error;
  SDL_RWops* rw = engine::openAssetFile(engine::assetLocator(pack, "a"), error);
  ASSERT_NE(rw, nullptr) << error;
  EXPECT_EQ(SDL_RWsize(rw), 10);
  char four[4];
  EXPECT_EQ(SDL_RWseek(rw, -3, RW_SEEK_END), 7);
  EXPECT_EQ(SDL_RWread(rw, four, 1, 4), 3u);  // only what is left of "a"
  EXPECT_EQ(std::string(four, 3), "789");
  EXPECT_EQ(SDL_RWread(rw, four, 1, 4), 0u);
  EXPECT_EQ(SDL_RWseek(rw, 2, RW_SEEK_SET), 2);
  EXPECT_EQ(SDL_RWread(rw, four, 2, 2), 2u);
  EXPECT_EQ(std::string(four, 4), "2345");
  EXPECT_LT(SDL_RWseek(rw, -20, RW_SEEK_CUR), 0);
  EXPECT_EQ(SDL_RWwrite(rw, "x", 1, 1), 0u);
  SDL_RWclose(rw);
}

TEST(AssetPack, BrokenPacksAreRefusedNamingTheFault) {
  const std::string good = makeZip({{"a.png", "0123456789"}});
  std::string dirBeyond = good;
  dirBeyond[dirBeyond.size() - 3 - 2 - 1] = char(0x7F);  // the end record's directory offset, high byte
  std::string entryBeyond = good;
  entryBeyond[30 + 5 + 4 + 10 + 20 + 3] = char(0x7F);  // the entry's size in the directory, high byte
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "too short"},
      {"not a zip", std::string(300, 'x'), "no end record"},
      {"cut short", good.substr(0, good.size() - 10), "no end record"},
      {"directory beyond the end", dirBeyond, "directory lies outside"},
      {"entry beyond the end", entryBeyond, "lies outside the file"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path file = write(dir, std::string(c.name) + ".zip", c.bytes);
    std::string error;
    EXPECT_EQ(AssetPack::open(file, error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;

    engine::Log log;
    log.setEcho(false);
    engine::Resources res(log, file);
    EXPECT_EQ(log.countStartingWith("assets: " + file.string()), 1u);
    EXPECT_TRUE(res.picture("a").empty());
  }
}

TEST(AssetPack, CompressedEntryFailsWhenOpenedSayingHowToPack) {
  TempDir dir;
  fs::path pack = write(dir, "p.zip", makeZip({{"ok.txt", "plain"}, {"squeezed.txt", "xxxx", 8}}));
  std::string error;
  auto opened = AssetPack::open(pack, error);
  ASSERT_NE(opened, nullptr) << error;
  EXPECT_EQ(opened->size(), 2u);
  EXPECT_EQ(opened->openEntry("squeezed.txt", error), nullptr);
  EXPECT_NE(error.find("zip -0"), std::string::npos) << error;
  EXPECT_EQ(readAll(opened->openEntry("ok.txt", error)), "plain");
}

// The process keeps a pack's index, but a pack rewritten in place is read again: a broken
// pack that is mended, and a pack whose entries changed.
TEST(AssetPack, APackRewrittenInPlaceIsReadAgain) {
  TempDir dir;
  fs::path pack = write(dir, "p.zip", "not a zip");
  std::string locator = engine::assetLocator(pack, "a.txt").string(), error;
  EXPECT_FALSE(engine::assetFileExists(locator));
  write(dir, "p.zip", makeZip({{"a.txt", "first"}}));
  EXPECT_EQ(engine::readAssetFile(locator, error).value_or("(none) " + error), "first");
  write(dir, "p.zip", makeZip({{"a.txt", "second!"}, {"b.txt", "new"}}));
  EXPECT_EQ(engine::readAssetFile(locator, error).value_or("(none) " + error), "second!");
  EXPECT_TRUE(engine::assetFileExists(engine::assetLocator(pack, "b.txt")));
}

}  // namespace
