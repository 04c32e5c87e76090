#pragma once
// Times as ISO-8601 text in UTC with milliseconds: "2026-01-02T03:04:05.678Z".
#include <chrono>
#include <cstdint>
#include <string>

namespace host {

std::string isoTimeUtc(std::chrono::system_clock::time_point time);

// Whole seconds since 1970-01-01 UTC (rounded down).
std::int64_t unixSeconds(std::chrono::system_clock::time_point time);

}  // namespace host
