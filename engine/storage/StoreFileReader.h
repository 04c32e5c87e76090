#pragma once
// Reads the rows of a damaged store file straight from SQLite's documented file format, for
// SqliteStore::salvage.
//
// Why not SQLite itself: its reader refuses a file whose first 100 bytes (the header) are
// damaged, and a scan stops at the first page it cannot use, so every row behind that page
// is lost; SQLite's recovery extension, which reads past such damage, reads pages through
// the sqlite_dbpage table, and the system library (3.40 as Debian ships it) is built
// without it; and reading a file with its write-ahead log needs a writable copy of both.
// The store has one table of four columns in a format that has been stable since 2004, so
// this reader is small: it needs table b-tree pages only for the schema, index b-tree pages
// (a WITHOUT ROWID table is one) for the rows, overflow pages and the record format.
//
// What it reads: the database's pages, with the committed transactions of the write-ahead
// log laid over them (frames are checked by their salts and checksums; frames after the
// last commit frame are left out, as SQLite leaves them out). The page size comes from the
// log's header when the log has a commit, else from the page size that makes the most
// pages read as b-tree pages (so a damaged header costs nothing). The table is found by
// name in the schema on page 1 and its b-tree walked from the root. When that walk meets
// damage (a page that does not read, a cell that does not decode, a missing root, a page
// that lists fewer cells than it holds: below), every other page that reads as a page of an
// index b-tree and is not on the free list is read too, and each key not found yet is taken
// from it: this finds the rows behind a damaged interior page or header. A page cut off by
// the end of the file gives the cells that lie wholly in the bytes that are there.
// A page of the table whose content area holds bytes that neither its listed cells, its
// freeblocks nor its count of fragmented bytes account for (as when damage lowers its cell
// count) has lost rows; bytes below its lowest cell count only when the first pointer past
// the listed ones points among them, so that a damaged start of the area loses nothing.
// Those bytes are not read as rows, since the cell of a deleted row can look the same. A
// sound file accounts for every byte, also after deletes, with overflow pages and in its log.
//
// Rows that a store does not write (another number of columns, an unknown kind, a value of
// the wrong type, an integer beyond 32 bits) are left out, as the store leaves them out
// when it reads the file. Text is read as UTF-8 and every page's bytes as usable: the store
// never changes the encoding or reserves bytes at the end of a page.
// Reads only the bytes given; never throws for any input.
#include <string_view>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace engine {

struct StoreFileRows {
  std::vector<PrefEntry> entries;  // sorted by key, each key once
  // The table's b-tree read from its root to every leaf without a fault, every byte of its
  // pages accounted for: no row was lost.
  bool complete = false;
};

// `database`: the bytes of the database file (any length, also none); `log`: the bytes of
// its write-ahead log, empty when there is none.
StoreFileRows readStoreFile(std::string_view database, std::string_view log);

}  // namespace engine
