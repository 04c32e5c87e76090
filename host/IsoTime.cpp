/*
 * Converts system clock times to whole Unix seconds or UTC text, rounding down in both so that
 * times before 1970 also come out right.
 */
#include "host/IsoTime.h"

#include <cstdio>
#include <ctime>

namespace host {

std::int64_t unixSeconds(std::chrono::system_clock::time_point time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::string isoTimeUtc(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // At 1 ms before 1970 this gives -1 and the second below is -1 too; the wrapped remainder prints
  // .999, so the text ends in 23:59:59.999Z.
  const auto ms = floor<milliseconds>(time.time_since_epoch()).count();
  const std::time_t seconds = std::time_t(floor<std::chrono::seconds>(time.time_since_epoch()).count());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];  // wide enough for any int in each field
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(((ms % 1000) + 1000) % 1000));
  return text;
}

}  // namespace host
