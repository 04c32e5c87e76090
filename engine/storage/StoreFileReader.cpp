#include "engine/storage/StoreFileReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/storage/StoreSchema.h"

namespace engine {
namespace {

using Bytes = std::string_view;

std::uint32_t be16(Bytes b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) << 8 | std::uint8_t(b[at + 1]);
}
std::uint32_t be32(Bytes b, std::size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

constexpr Bytes kMagic("SQLite format 3\0", 16);
constexpr std::uint32_t kLogMagic = 0x377f0682;  // the last bit: big-endian checksums
constexpr std::size_t kLogHeader = 32, kFrameHeader = 24;

// ---- the write-ahead log ------------------------------------------------------------------

// The log's running checksum over `data` (a multiple of 8 bytes), as its format defines it.
void checksum(Bytes data, bool bigEndian, std::uint32_t& s0, std::uint32_t& s1) {
  auto word = [&](std::size_t at) {
    std::uint32_t w = be32(data, at);
    return bigEndian ? w : __builtin_bswap32(w);
  };
  for (std::size_t at = 0; at + 8 <= data.size(); at += 8) {
    s0 += word(at) + s1;
    s1 += word(at + 4) + s0;
  }
}

struct LogPages {
  std::uint32_t pageSize = 0;   // 0: no committed transaction
  std::uint32_t pageCount = 0;  // the database's size after the last commit
  std::unordered_map<std::uint32_t, Bytes> pages;
};

LogPages committedPages(Bytes log) {
  LogPages out;
  if (log.size() < kLogHeader || (be32(log, 0) & ~1u) != kLogMagic) return out;
  const bool bigEndian = be32(log, 0) & 1;
  const std::uint32_t pageSize = be32(log, 8);
  if (!validPageSize(pageSize)) return out;
  std::uint32_t s0 = 0, s1 = 0;
  checksum(log.substr(0, 24), bigEndian, s0, s1);
  if (s0 != be32(log, 24) || s1 != be32(log, 28)) return out;
  std::unordered_map<std::uint32_t, Bytes> uncommitted;
  for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size();
       at += kFrameHeader + pageSize) {
    Bytes frame = log.substr(at, kFrameHeader + pageSize);
    if (be32(frame, 8) != be32(log, 16) || be32(frame, 12) != be32(log, 20)) break;  // salts
    checksum(frame.substr(0, 8), bigEndian, s0, s1);
    checksum(frame.substr(kFrameHeader), bigEndian, s0, s1);
    if (s0 != be32(frame, 16) || s1 != be32(frame, 20) || be32(frame, 0) == 0) break;
    uncommitted[be32(frame, 0)] = frame.substr(kFrameHeader);
    if (std::uint32_t pages = be32(frame, 4); pages != 0) {
      for (const auto& [number, page] : uncommitted) out.pages[number] = page;
      uncommitted.clear();
      out.pageSize = pageSize;
      out.pageCount = pages;
    }
  }
  return out;
}

// ---- pages --------------------------------------------------------------------------------

enum PageType : std::uint8_t { kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13 };

struct PageHeader {
  PageType type;
  std::uint32_t cells;
  std::size_t pointers;     // where the cell pointer array starts
  std::uint32_t rightmost;  // interior pages: the last child
  std::size_t content;      // where the cell content area starts
  std::size_t freeblock;    // the first freeblock, 0 for none
  std::uint32_t fragmented;  // the bytes of the content area in fragments, by the header
  bool interior() const { return type == kIndexInterior || type == kTableInterior; }
};

// The b-tree header of `page` (number `number`), when it is a plausible one for pages of
// `pageSize` bytes. Page 1 has the file header in front of it.
std::optional<PageHeader> pageHeader(Bytes page, std::uint32_t number, std::uint32_t pageSize) {
  const std::size_t at = number == 1 ? 100 : 0;
  if (page.size() < at + 12) return std::nullopt;
  auto type = PageType(std::uint8_t(page[at]));
  if (type != kIndexInterior && type != kTableInterior && type != kIndexLeaf && type != kTableLeaf)
    return std::nullopt;
  PageHeader header{type, be16(page, at + 3), 0, 0, be16(page, at + 5), be16(page, at + 1),
                    std::uint8_t(page[at + 7])};
  header.pointers = at + (header.interior() ? 12 : 8);
  if (header.content == 0) header.content = 65536;
  const std::size_t pointersEnd = header.pointers + 2 * std::size_t(header.cells);
  if (pointersEnd > pageSize || header.content > pageSize ||
      (header.cells > 0 && header.content < pointersEnd))
    return std::nullopt;
  if (header.interior()) header.rightmost = be32(page, at + 8);
  return header;
}

// A run of the bytes of a page: [start, end).
struct Span {
  std::size_t start = 0, end = 0;
};

// The bytes of `gaps` (the runs of a page's content area that no listed cell covers, in
// order; `gapBytes` in all) that the freeblock chain starting at `head` leaves over; none when
// that chain does not lie in the gaps: each block after the one before and inside one gap,
// the last one pointing to 0.
std::optional<std::size_t> leftByChain(Bytes page, const std::vector<Span>& gaps, std::size_t gapBytes,
                                       std::size_t head) {
  std::size_t floor = 0;  // where the next block may start: the chain only goes up, so it ends
  auto gap = gaps.begin();
  for (std::size_t block = head; block != 0; block = be16(page, block)) {
    if (block < floor) return std::nullopt;
    while (gap != gaps.end() && gap->end <= block) ++gap;
    if (gap == gaps.end() || block < gap->start || block + 4 > gap->end) return std::nullopt;
    const std::size_t size = be16(page, block + 2);
    if (size < 4 || block + size > gap->end) return std::nullopt;
    gapBytes -= size;
    floor = block + size;
  }
  return gapBytes;
}

// Whether the bytes of `page` from `from` to `usable` that no listed cell (`cells`, in
// order) covers are all in a block of its freeblock chain or among the fragments its header
// counts. The header holds the chain's head too: when the chain it points to does not read,
// a chain from any other start in the gaps (or none) that balances shows that nothing is
// missing.
bool gapsAccountedFor(Bytes page, const PageHeader& header, std::size_t usable,
                      const std::vector<Span>& cells, std::size_t from) {
  std::vector<Span> gaps;
  std::size_t gapBytes = 0;
  std::size_t at = from;
  auto gapUpTo = [&](std::size_t end) {
    if (end <= at) return;
    gaps.push_back({at, end});
    gapBytes += end - at;
  };
  for (const Span& cell : cells) {
    gapUpTo(cell.start);
    at = std::max(at, cell.end);
  }
  gapUpTo(usable);
  auto balances = [&](std::optional<std::size_t> left) { return left && *left <= header.fragmented; };
  std::optional<std::size_t> left = leftByChain(page, gaps, gapBytes, header.freeblock);
  if (left) return balances(left);
  if (balances(gapBytes)) return true;
  for (const Span& gap : gaps)
    for (std::size_t head = gap.start; head + 4 <= gap.end; ++head)
      if (balances(leftByChain(page, gaps, gapBytes, head))) return true;
  return false;
}

// Whether every byte of the cell content area of `page` is accounted for: in one of its
// listed `cells`, in a block of its freeblock chain or among the fragments its header counts.
// SQLite keeps every page to that sum exactly (its integrity check holds it to it). More bytes
// left over are cells the page no longer lists, as when damage lowers its cell count: rows
// lost. They are not read back as rows: nothing tells them from the cell of a deleted row,
// which a damaged chain or count leaves over in the same way and which would bring an old
// value back. Fewer bytes left over than the count says lose nothing.
bool contentAccountedFor(Bytes page, const PageHeader& header, std::size_t usable,
                         std::vector<Span> cells) {
  if (page.size() < usable) return false;  // cut off: its end is not there to account for
  std::sort(cells.begin(), cells.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
  const std::size_t lowest = cells.empty() ? usable : cells.front().start;
  if (gapsAccountedFor(page, header, usable, cells, std::min(header.content, lowest))) return true;
  // The content area's start is in the header too. SQLite keeps it at the lowest cell (or a
  // fragment below it), so what lies between a lowered start and the lowest cell are old
  // bytes of the free space, unless they are cells the page no longer lists: the first
  // pointer past the listed ones then points among them, as a lowered cell count leaves the
  // pointers of the cells it drops.
  if (header.content >= lowest) return false;
  const std::size_t next = be16(page, header.pointers + 2 * std::size_t(header.cells));
  if (next >= header.content && next < lowest) return false;
  return gapsAccountedFor(page, header, usable, cells, lowest);
}

// Reads a variable-length integer of the format at `at`; false when it runs off `b`.
bool varint(Bytes b, std::size_t& at, std::uint64_t& value) {
  value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= b.size()) return false;
    auto byte = std::uint8_t(b[at++]);
    if (i == 8) {
      value = value << 8 | byte;
      return true;
    }
    value = value << 7 | (byte & 0x7f);
    if (!(byte & 0x80)) return true;
  }
  return true;
}

// One column of a record: SQLite's type code and its value.
struct Column {
  int type = SQLITE_NULL;
  std::int64_t integer = 0;
  Bytes bytes;
};

std::optional<std::vector<Column>> decodeRecord(Bytes record) {
  std::size_t at = 0;
  std::uint64_t headerSize = 0;
  if (!varint(record, at, headerSize) || headerSize < at || headerSize > record.size())
    return std::nullopt;
  std::vector<std::uint64_t> serialTypes;
  while (at < headerSize) {
    std::uint64_t serial = 0;
    if (!varint(record, at, serial) || at > headerSize) return std::nullopt;
    serialTypes.push_back(serial);
  }
  std::vector<Column> columns;
  std::size_t body = headerSize;
  for (std::uint64_t serial : serialTypes) {
    static constexpr std::size_t kIntSizes[] = {0, 1, 2, 3, 4, 6, 8, 8};
    Column column;
    std::uint64_t size = 0;
    if (serial == 10 || serial == 11) return std::nullopt;
    if (serial >= 12) {
      size = (serial - 12) / 2;
      column.type = serial % 2 ? SQLITE_TEXT : SQLITE_BLOB;
    } else if (serial == 8 || serial == 9) {
      column.type = SQLITE_INTEGER;
      column.integer = std::int64_t(serial - 8);
    } else if (serial > 0) {
      size = kIntSizes[serial];
      column.type = serial == 7 ? SQLITE_FLOAT : SQLITE_INTEGER;
    }
    if (size > record.size() - body) return std::nullopt;
    column.bytes = record.substr(body, size);
    if (column.type == SQLITE_INTEGER && size > 0) {
      std::uint64_t value = std::uint8_t(column.bytes[0]) & 0x80 ? ~std::uint64_t(0) : 0;
      for (char c : column.bytes) value = value << 8 | std::uint8_t(c);
      column.integer = std::int64_t(value);
    }
    body += size;
    columns.push_back(column);
  }
  if (body != record.size()) return std::nullopt;
  return columns;
}

// A store row, when the record is one a store writes (the rules SqliteStore applies when it
// reads the file).
std::optional<PrefEntry> storeRow(const std::vector<Column>& columns) {
  if (columns.size() != 4 || columns[0].type != SQLITE_TEXT || columns[1].type != SQLITE_INTEGER)
    return std::nullopt;
  PrefEntry entry{std::string(columns[0].bytes), 0};
  const Column& number = columns[2];
  const Column& text = columns[3];
  if (columns[1].integer == storeschema::kIntKind && number.type == SQLITE_INTEGER &&
      number.integer >= std::numeric_limits<std::int32_t>::min() &&
      number.integer <= std::numeric_limits<std::int32_t>::max()) {
    entry.value = std::int32_t(number.integer);
    return entry;
  }
  if (columns[1].integer == storeschema::kStringKind && text.type == SQLITE_TEXT) {
    entry.value = std::string(text.bytes);
    return entry;
  }
  return std::nullopt;
}

class StoreImage {
 public:
  StoreImage(Bytes database, Bytes log) : database_(database) {
    LogPages logged = committedPages(log);
    pageSize_ = logged.pageSize ? logged.pageSize : guessPageSize();
    pageCount_ = std::uint32_t((database.size() + pageSize_ - 1) / pageSize_);
    if (logged.pageSize) {
      logged_ = std::move(logged.pages);
      pageCount_ = logged.pageCount;
    }
  }

  std::uint32_t pageSize() const { return pageSize_; }
  std::uint32_t pageCount() const { return pageCount_; }
  // The bytes of page `number` that are there: fewer than a page at a cut-off end, none
  // beyond it.
  Bytes page(std::uint32_t number) const {
    if (number == 0 || number > pageCount_) return {};
    if (auto it = logged_.find(number); it != logged_.end()) return it->second;
    std::size_t at = std::size_t(number - 1) * pageSize_;
    return at < database_.size() ? database_.substr(at, pageSize_) : Bytes();
  }

 private:
  // The header's page size, unless another one makes more pages read as b-tree pages.
  std::uint32_t guessPageSize() const {
    std::uint32_t stated = database_.size() >= 18 ? be16(database_, 16) : 0;
    if (stated == 1) stated = 65536;
    std::uint32_t best = validPageSize(stated) ? stated : 4096;
    std::size_t bestScore = score(best);
    for (std::uint32_t size = 512; size <= 65536; size *= 2) {
      if (std::size_t s = score(size); s > bestScore) {
        best = size;
        bestScore = s;
      }
    }
    return best;
  }
  std::size_t score(std::uint32_t size) const {
    std::size_t plausible = 0;
    for (std::size_t at = 0; at < database_.size(); at += size)
      plausible += pageHeader(database_.substr(at, size), std::uint32_t(at / size + 1), size).has_value();
    return plausible;
  }

  Bytes database_;
  std::unordered_map<std::uint32_t, Bytes> logged_;
  std::uint32_t pageSize_ = 4096;
  std::uint32_t pageCount_ = 0;
};

class RowReader {
 public:
  explicit RowReader(const StoreImage& image) : image_(image), usable_(image.pageSize()) {}

  // Walks the store table's b-tree from its root; true when every page and cell read.
  bool readTree() {
    std::optional<std::uint32_t> root = tableRoot();
    return root && walk(*root, 0);
  }

  // Reads every index page the walk did not reach and that is not free; keys found
  // already keep their value.
  void readOtherPages() {
    std::set<std::uint32_t> free = freePages();
    for (std::uint32_t number = 1; number <= image_.pageCount(); ++number) {
      if (visited_.count(number) || free.count(number)) continue;
      Bytes page = image_.page(number);
      auto header = pageHeader(page, number, image_.pageSize());
      if (!header || (header->type != kIndexLeaf && header->type != kIndexInterior)) continue;
      for (std::uint32_t cell = 0; cell < header->cells; ++cell) {
        std::uint32_t child = 0;
        if (auto payload = cellPayload(page, *header, cell, child))
          if (auto columns = decodeRecord(*payload))
            if (auto row = storeRow(*columns)) rows_.emplace(std::move(row->key), std::move(row->value));
      }
    }
  }

  std::vector<PrefEntry> entries() {
    std::vector<PrefEntry> out;
    out.reserve(rows_.size());
    for (auto& [key, value] : rows_) out.push_back({key, std::move(value)});
    return out;
  }

 private:
  static constexpr int kMaxDepth = 40;  // SQLite's own trees stay below 20 levels

  // The root page of the store's table, from the schema table on page 1.
  std::optional<std::uint32_t> tableRoot() {
    std::optional<std::uint32_t> root;
    std::set<std::uint32_t> seen;
    schemaWalk(1, 0, seen, root);
    return root;
  }
  void schemaWalk(std::uint32_t number, int depth, std::set<std::uint32_t>& seen,
                  std::optional<std::uint32_t>& root) {
    if (depth > kMaxDepth || !seen.insert(number).second) return;
    Bytes page = image_.page(number);
    auto header = pageHeader(page, number, image_.pageSize());
    if (!header || (header->type != kTableLeaf && header->type != kTableInterior)) return;
    for (std::uint32_t cell = 0; cell < header->cells; ++cell) {
      std::uint32_t child = 0;
      auto payload = cellPayload(page, *header, cell, child);
      if (header->interior()) {
        if (child) schemaWalk(child, depth + 1, seen, root);
        continue;
      }
      if (!payload) continue;
      auto columns = decodeRecord(*payload);
      if (!columns || columns->size() != 5) continue;
      const auto& c = *columns;
      if (c[0].type == SQLITE_TEXT && c[0].bytes == "table" && c[1].type == SQLITE_TEXT &&
          c[1].bytes == "prefs" && c[3].type == SQLITE_INTEGER && c[3].integer > 0 &&
          c[3].integer <= std::numeric_limits<std::uint32_t>::max())
        root = std::uint32_t(c[3].integer);
    }
    if (header->interior()) schemaWalk(header->rightmost, depth + 1, seen, root);
  }

  bool walk(std::uint32_t number, int depth) {
    if (depth > kMaxDepth || !visited_.insert(number).second) return false;
    Bytes page = image_.page(number);
    auto header = pageHeader(page, number, image_.pageSize());
    if (!header || (header->type != kIndexLeaf && header->type != kIndexInterior)) return false;
    bool whole = true;
    std::vector<Span> cells;
    cells.reserve(header->cells);
    for (std::uint32_t cell = 0; cell < header->cells; ++cell) {
      std::uint32_t child = 0;
      Span extent;
      auto payload = cellPayload(page, *header, cell, child, &extent);
      if (header->interior()) whole = (child && walk(child, depth + 1)) && whole;
      auto columns = payload ? decodeRecord(*payload) : std::nullopt;
      if (!columns) {
        whole = false;
        continue;
      }
      cells.push_back(extent);
      if (auto row = storeRow(*columns)) rows_.emplace(std::move(row->key), std::move(row->value));
    }
    if (header->interior()) whole = walk(header->rightmost, depth + 1) && whole;
    return whole && contentAccountedFor(page, *header, usable_, std::move(cells));
  }

  // The payload of cell `index` of `page` (a record; overflow pages followed), for interior
  // pages the child to its left, and for index pages the bytes the cell takes on the page
  // (`extent`, when given). Null when any of it is not there.
  std::optional<std::string> cellPayload(Bytes page, const PageHeader& header, std::uint32_t index,
                                         std::uint32_t& child, Span* extent = nullptr) {
    std::size_t pointer = header.pointers + 2 * std::size_t(index);
    if (pointer + 2 > page.size()) return std::nullopt;
    std::size_t at = be16(page, pointer);
    const std::size_t start = at;
    if (at < header.pointers || at >= usable_) return std::nullopt;
    if (header.interior()) {
      if (at + 4 > page.size()) return std::nullopt;
      child = be32(page, at);
      at += 4;
      if (header.type == kTableInterior) return std::string();  // a key, no payload
    }
    std::uint64_t size = 0;
    if (!varint(page, at, size)) return std::nullopt;
    if (header.type == kTableLeaf) {
      std::uint64_t rowid;
      if (!varint(page, at, rowid)) return std::nullopt;
    }
    const std::uint64_t local = localSize(size, header.type == kTableLeaf);
    if (at + local > page.size() || at + local > usable_) return std::nullopt;
    // A cell spills over with the number of its first overflow page, and takes 4 bytes at least.
    const auto end = std::size_t(std::max<std::uint64_t>(at + local + (local < size ? 4 : 0), start + 4));
    if (extent) *extent = {start, std::min<std::size_t>(end, usable_)};
    std::string payload(page.substr(at, local));
    if (local == size) return payload;
    if (at + local + 4 > page.size()) return std::nullopt;
    std::uint32_t next = be32(page, at + local);
    // Each overflow page holds the next page's number, then up to usable - 4 bytes.
    for (std::uint32_t hops = 0; payload.size() < size; ++hops) {
      Bytes overflow = image_.page(next);
      std::size_t take = std::min<std::uint64_t>(size - payload.size(), usable_ - 4);
      if (hops >= image_.pageCount() || overflow.size() < 4 + take) return std::nullopt;
      payload.append(overflow.substr(4, take));
      next = be32(overflow, 0);
    }
    // The last page of a chain points nowhere: a page that points on is not the one written.
    if (next != 0) return std::nullopt;
    return payload;
  }

  // How much of a payload of `size` bytes stays on the b-tree page, by the format's rule.
  std::uint64_t localSize(std::uint64_t size, bool tableLeaf) const {
    const std::uint64_t maxLocal = tableLeaf ? usable_ - 35 : (usable_ - 12) * 64 / 255 - 23;
    const std::uint64_t minLocal = (usable_ - 12) * 32 / 255 - 23;
    if (size <= maxLocal) return size;
    std::uint64_t local = minLocal + (size - minLocal) % (usable_ - 4);
    return local <= maxLocal ? local : minLocal;
  }

  // The pages on the free list, when the header that leads to it still reads.
  std::set<std::uint32_t> freePages() const {
    std::set<std::uint32_t> free;
    Bytes first = image_.page(1);
    if (first.size() < 100 || first.substr(0, kMagic.size()) != kMagic) return free;
    const std::uint32_t perTrunk = usable_ / 4 - 2;
    for (std::uint32_t trunk = be32(first, 32); trunk && free.insert(trunk).second;) {
      Bytes page = image_.page(trunk);
      if (page.size() < usable_ || be32(page, 4) > perTrunk) break;
      for (std::uint32_t i = 0; i < be32(page, 4); ++i) free.insert(be32(page, 8 + 4 * std::size_t(i)));
      trunk = be32(page, 0);
    }
    return free;
  }

  const StoreImage& image_;
  const std::uint32_t usable_;
  std::set<std::uint32_t> visited_;
  std::map<std::string, PrefValue> rows_;
};

}  // namespace

StoreFileRows readStoreFile(Bytes database, Bytes log) {
  StoreImage image(database, log);
  RowReader reader(image);
  StoreFileRows out;
  out.complete = reader.readTree();
  if (!out.complete) reader.readOtherPages();
  out.entries = reader.entries();
  return out;
}

}  // namespace engine
