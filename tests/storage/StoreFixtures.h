#pragma once
// Files for store tests: whole files as bytes, real store files with many keys, and the
// kept-aside files a damaged store leaves behind.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileBytes.h"

std::string randomBytes(std::size_t size, unsigned seed);

// A store file written through openSqliteStore with `count` string keys "<prefix>00000"...,
// closed, so that it is one self-contained file (no -wal beside it) of many pages.
void makeStoreFile(const std::filesystem::path& file, const std::string& prefix, int count);
inline constexpr int kFixturePageSize = 4096;  // SQLite's default page size

// The write-ahead log of another database, captured while it was open, whose frames do not
// fit the pages of a store made by makeStoreFile: applied to one, it makes it unreadable.
std::string foreignLog(const std::filesystem::path& scratchDir);

// A valid write-ahead log of a store holding "lost" = 7, never checkpointed.
std::string uncheckpointedLog(const std::filesystem::path& scratchDir);

// The names (not paths) under which files of `fileName` in `dir` were kept aside:
// "<fileName>.broken-...", without the -wal, -shm or -journal ending, sorted.
std::vector<std::string> keptAside(const std::filesystem::path& dir, const std::string& fileName);
