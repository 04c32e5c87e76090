// VideoDecoder for a build without threads: decoding happens inside frameFor and waitFor.
#include "engine/media/VideoDecoder.h"

#ifdef TH_NO_THREADS
#include <algorithm>

#include "engine/media/VideoClip.h"
#include "engine/media/VideoSource.h"

namespace engine {
namespace {
// Shared by every decoder in the program, so pictures of two clips never get the same number;
// starting at 1 leaves 0 to a VideoFrame that was never filled.
std::uint64_t nextSerial = 1;
}

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip) : clip_(std::move(clip)) {}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::restart() {
  source_.reset();
  nextIndex_ = 0;
  // The picture's memory is kept for reuse, and the move leaves shown_ null; otherwise decodeTo
  // could find the old picture's index high enough and return without decoding.
  if (shown_) spare_.push_back(std::move(shown_));
  wanted_ = 0;
  ended_ = false;
  error_.clear();
}

const VideoFrame* VideoDecoder::frameFor(int index) {
  wanted_ = std::clamp(index, 0, std::max(0, clip_->frameCount() - 1));
  // decodeTo copies out only the frame equal to its argument, so a request past the end must be
  // cut to the last frame: with 100 frames, 500 becomes 99. The min below lets a negative index
  // through uncut, and no frame is decoded for it.
  decodeTo(std::min(index, wanted_));
  return shown_ && shown_->index <= index ? shown_.get() : nullptr;
}

bool VideoDecoder::waitFor(int index, std::chrono::milliseconds) {
  decodeTo(index);
  return shown_ && shown_->index >= index;
}

bool VideoDecoder::failed() const { return !error_.empty(); }

std::string VideoDecoder::error() const { return error_; }

void VideoDecoder::setPictureSize(int width, int height) { pictureSizeFor(*clip_, width, height, width_, height_); }

std::size_t VideoDecoder::pictureBytes() const { return std::size_t(allocated_) * pictureBytesAt(*clip_, width_, height_); }

std::uint64_t VideoDecoder::picturesMade() const { return made_; }

void VideoDecoder::fail(std::uint64_t, const std::string& why) {
  error_ = "VideoDecoder: \"" + clip_->file().string() + "\": " + why;
  ended_ = true;
}

void VideoDecoder::decodeTo(int index) {
  // Going back needs restart(): with frame 10 shown, a request for 5 returns here and frameFor
  // gives null, as 10 is past 5.
  if (ended_ || (shown_ && shown_->index >= index)) return;
  std::string error;
  if (!source_) {
    source_ = VideoSource::open(clip_->file(), error, 1);
    if (!source_) return fail(0, "cannot open it again (" + error + "); check that the file is still in place");
  }
  const int count = clip_->frameCount();
  // With nextIndex_ 3 and index 6, frames 3 to 5 are decoded and skipped, 6 is copied out and
  // nextIndex_ ends at 7.
  while (nextIndex_ <= index && nextIndex_ < count) {
    VideoSource::Status status = source_->next(error);
    if (status == VideoSource::Status::Error)
      return fail(0, "decoding stopped at frame " + std::to_string(nextIndex_) + " (" + error +
                         "); replace the file with an H.264 video (MP4)");
    if (status == VideoSource::Status::End)
      return fail(0, "the file ends after " + std::to_string(nextIndex_) + " of its " + std::to_string(count) +
                         " frames; it is damaged, replace it");
    int at = nextIndex_++;
    if (at < index) continue;  // passed already: decoded for the frames after it, not copied out
    Picture picture;
    if (!spare_.empty()) {
      picture = std::move(spare_.back());
      spare_.pop_back();
    } else if (shown_) {
      // Overwrites the picture handed out last, so moving forward needs no second one; a pointer
      // from an earlier frameFor therefore must not be kept.
      picture = std::move(shown_);
    } else {
      picture = std::make_unique<VideoFrame>();
      ++allocated_;
    }
    if (!source_->toPlanes(*picture, width_, height_))
      return fail(0, "cannot convert frame " + std::to_string(at) +
                         "; replace the file with a yuv420p H.264 video (MP4)");
    picture->index = at;
    picture->serial = nextSerial++;
    ++made_;
    if (shown_) spare_.push_back(std::move(shown_));
    shown_ = std::move(picture);
  }
  if (nextIndex_ >= count) ended_ = true;
}

}  // namespace engine
#endif  // TH_NO_THREADS
