/*
 * Gathers a clip's facts through one VideoSource: it checks the stated rate and size, decodes the
 * first picture as a trial, then compares the stated frame count with the packets present. A fault
 * found on the way is logged and gives null, while a file that is merely short gets a warning and
 * still opens.
 */
#include "engine/media/VideoClip.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/media/VideoSource.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::open(const std::filesystem::path& file, Log& log) {
  const std::string name = "\"" + file.string() + "\"";
  if (!assetFileExists(file)) {
    log.error("VideoClip: cannot open " + name + ": it is missing or not a file; check the path and that the clip was installed");
    return nullptr;
  }
  auto fail = [&](const std::string& why) {
    log.error("VideoClip: cannot play " + name + ": " + why + "; replace it with an H.264 video (MP4)");
    return nullptr;
  };

  std::string error;
  auto src = VideoSource::open(file, error);
  if (!src) return fail(error);
  if (src->frameRateNum() <= 0) return fail("it states no frame rate");
  if (src->width() <= 0 || src->height() <= 0) return fail("it states no picture size");
  if (src->next(error) != VideoSource::Status::Frame)
    return fail(error.empty() ? "it holds no picture" : "its first picture cannot be decoded: " + error);

  std::int64_t stated = src->statedFrameCount();
  std::int64_t packets = src->countPackets();
  // The stated count wins: 300 stated with 250 packets gives frameCount 300 and readableFrames
  // 250, and 310 packets would give 300 for both. With nothing stated, the packets are the count.
  std::int64_t count = stated > 0 ? stated : packets;
  if (count <= 0 || count > INT_MAX) return fail("its frame count cannot be read");
  if (packets < count)
    log.warn("VideoClip: " + name + " ends after " + std::to_string(packets) + " of its " + std::to_string(count) +
             " frames; the rest cannot be shown");

  Info info;
  info.file = file;
  info.frameRateNum = src->frameRateNum();
  info.frameRateDen = src->frameRateDen();
  info.frameCount = int(count);
  info.readableFrames = int(std::min(packets, count));
  info.width = src->width();
  info.height = src->height();
  return std::make_shared<VideoClip>(std::move(info));
}

}  // namespace engine
