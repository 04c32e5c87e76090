/*
 * Formats each event as one JSON line and appends it to a file, or to a vector once the file is
 * ruled out. The switch is one way: an empty path, a failed open or a failed write sets
 * `toMemory_`, and `append` then no longer touches the file.
 */
#include "host/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "host/IsoTime.h"

namespace host {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& file, engine::Log& log) : path_(file), log_(log) {
  if (file.empty()) {
    toMemory_ = true;
    return;
  }
  file_.open(file, std::ios::out | std::ios::app | std::ios::binary);
  if (!file_.is_open()) fallBackToMemory("cannot open it");
}

std::string AnalyticsLog::line(const std::string& name, const std::string& value,
                               std::chrono::system_clock::time_point time) {
  // ordered_json keeps the fields in the order written, which reads best.
  nlohmann::ordered_json event;
  event["time"] = isoTimeUtc(time);
  event["name"] = name;
  event["value"] = value;
  return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::append(const std::string& name, const std::string& value,
                          std::chrono::system_clock::time_point time) {
  std::string text = line(name, value, time);
  if (!toMemory_) {
    file_ << text << '\n';
    file_.flush();
    // The stream's state covers both the write and the flush. On failure this same event falls
    // through to the memory list, so it is kept.
    if (file_) return;
    fallBackToMemory("writing to it failed");
  }
  inMemory_.push_back(std::move(text));
}

void AnalyticsLog::fallBackToMemory(const std::string& why) {
  toMemory_ = true;
  log_.error("desktop host: analytics file " + path_.string() + ": " + why +
             "; analytics events are kept in memory for this run. Check the data folder's "
             "permissions and free space.");
}

}  // namespace host
