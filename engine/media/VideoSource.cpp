/*
 * Opens a video file with FFmpeg and decodes its best video stream one picture at a time. open()
 * sets up the demuxer, then the decoder; next() asks the decoder for a picture and has
 * readPacket() feed it until one comes out or the stream ends. draining_ records that the input is
 * used up, broken_ that decoding cannot go on. countPackets() shares the demuxer and the packet
 * counter with next(), so calling it ends decoding.
 */
#include "engine/media/VideoSource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

namespace engine {
namespace {

std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

std::unique_ptr<VideoSource> VideoSource::open(const std::filesystem::path& file, std::string& error,
                                               int codecThreads) {
  // The object exists before anything is opened, so each early return lets the destructor free
  // what was made so far; FFmpeg's free functions accept pointers that are still null.
  std::unique_ptr<VideoSource> src(new VideoSource());
  src->file_ = file.string();
  int rc = avformat_open_input(&src->format_, src->file_.c_str(), nullptr, nullptr);
  if (rc < 0) {
    error = avError(rc);
    return nullptr;
  }
  rc = avformat_find_stream_info(src->format_, nullptr);
  if (rc < 0) {
    error = "cannot read the stream information (" + avError(rc) + ")";
    return nullptr;
  }
  const AVCodec* decoder = nullptr;
  src->stream_ = av_find_best_stream(src->format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (src->stream_ < 0) {
    error = src->stream_ == AVERROR_DECODER_NOT_FOUND ? "no decoder for its video codec" : "it holds no video stream";
    return nullptr;
  }
  AVStream* stream = src->format_->streams[src->stream_];
  src->codec_ = avcodec_alloc_context3(decoder);
  src->frame_ = av_frame_alloc();
  src->packet_ = av_packet_alloc();
  if (!src->codec_ || !src->frame_ || !src->packet_) {
    error = "out of memory";
    return nullptr;
  }
  rc = avcodec_parameters_to_context(src->codec_, stream->codecpar);
  if (rc >= 0) {
    // Must be set before avcodec_open2, which sets up the decoder's threads.
    src->codec_->thread_count = codecThreads;
    rc = avcodec_open2(src->codec_, decoder, nullptr);
  }
  if (rc < 0) {
    error = "cannot open its " + std::string(decoder->name) + " decoder (" + avError(rc) + ")";
    return nullptr;
  }
  AVRational rate = av_guess_frame_rate(src->format_, stream, nullptr);
  if (rate.num > 0 && rate.den > 0) {
    src->rateNum_ = rate.num;
    src->rateDen_ = rate.den;
  }
  return src;
}

VideoSource::~VideoSource() {
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

int VideoSource::width() const { return codec_->width; }
int VideoSource::height() const { return codec_->height; }

std::int64_t VideoSource::statedFrameCount() const { return format_->streams[stream_]->nb_frames; }

bool VideoSource::readPacket(std::string& error) {
  for (;;) {
    int rc = av_read_frame(format_, packet_);
    if (rc == AVERROR_EOF) {
      draining_ = true;
      // A null packet tells the decoder that no input follows, so it hands out the pictures it
      // still holds back for reordering; AVERROR_EOF only means it was told before.
      rc = avcodec_send_packet(codec_, nullptr);
      if (rc < 0 && rc != AVERROR_EOF) {
        error = "cannot drain the decoder (" + avError(rc) + ")";
        return false;
      }
      return true;
    }
    if (rc < 0) {
      error = "cannot read from the file (" + avError(rc) + ")";
      return false;
    }
    if (packet_->stream_index != stream_) {
      av_packet_unref(packet_);
      continue;
    }
    // Counted before sending, hence the minus one in the error text: a failure on the first video
    // packet names packet 0.
    ++packetsRead_;
    rc = avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
    if (rc < 0) {
      error = "cannot decode video packet " + std::to_string(packetsRead_ - 1) + " (" + avError(rc) + ")";
      return false;
    }
    return true;
  }
}

VideoSource::Status VideoSource::next(std::string& error) {
  if (broken_) {
    error = "the file could not be read further";
    return Status::Error;
  }
  for (;;) {
    int rc = avcodec_receive_frame(codec_, frame_);
    if (rc >= 0) return Status::Frame;
    if (rc == AVERROR_EOF) return Status::End;
    if (rc != AVERROR(EAGAIN)) {
      error = "cannot decode a picture (" + avError(rc) + ")";
      broken_ = true;
      return Status::Error;
    }
    // The decoder wants input; once drained, EAGAIN cannot happen again.
    if (draining_ || !readPacket(error)) {
      // An empty error separates a drained decoder from a failed readPacket(), which always sets
      // the text; so callers must pass `error` in empty.
      if (draining_ && error.empty()) return Status::End;
      broken_ = true;
      return Status::Error;
    }
  }
}

std::int64_t VideoSource::countPackets() {
  broken_ = true;  // the decoder is left behind; nothing more can be decoded in order
  // Once draining_ is set the file has been read to its end and packetsRead_ is already the total.
  // Otherwise the rest is added: 40 packets read by next() and 60 left give 100.
  while (!draining_ && av_read_frame(format_, packet_) >= 0) {
    if (packet_->stream_index == stream_) ++packetsRead_;
    av_packet_unref(packet_);
  }
  return packetsRead_;
}

}  // namespace engine
