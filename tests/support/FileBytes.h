#pragma once
// Whole files as bytes, for tests that damage, compare or copy files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The file's bytes; "" when it is missing.
inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's contents with `bytes`.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}
