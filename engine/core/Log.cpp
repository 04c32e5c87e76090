#include "engine/core/Log.h"

#include <cstdio>
#include <system_error>

namespace engine {

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::write(LogLevel level, std::string_view text) {
  if (lines_.size() >= kKeep) lines_.pop_front();
  lines_.push_back({level, std::string(text)});
  if (echo_) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
  if (file_.is_open()) {
    file_ << '[' << levelName(level) << "] " << text << '\n';
    file_.flush();
  }
}

void Log::setFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  file_.close();
  file_.open(file, std::ios::app);
  if (!file_.is_open()) std::fprintf(stderr, "[warning] cannot open log file %s\n", file.c_str());
}

bool Log::has(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text == text) return true;
  return false;
}

std::size_t Log::countStartingWith(std::string_view prefix) const {
  std::size_t n = 0;
  for (const auto& l : lines_)
    if (std::string_view(l.text).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace engine
