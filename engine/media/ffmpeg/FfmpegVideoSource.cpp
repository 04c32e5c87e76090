// The video module: VideoSource on FFmpeg (libavformat, libavcodec, libswscale). Built as
// libth_video.so and loaded by VideoLibrary when the first video is opened; its only
// exported symbols are th_video_abi and th_video_open.
#include "engine/media/VideoSource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <SDL_rwops.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

// Pulls compressed packets from the demuxer into the decoder only when the decoder asks for them,
// and keeps one decoded picture in frame_ for toPlanes(). open() is the way to get a usable
// object: the accessors dereference codec_ and format_ without a check.
class FfmpegVideoSource final : public VideoSource {
 public:
  static std::unique_ptr<FfmpegVideoSource> open(const std::string& file, SDL_RWops* input, std::string& error,
                                                  int codecThreads);
  ~FfmpegVideoSource() override;

  Status next(std::string& error) override;
  bool toPlanes(VideoFrame& out, int width, int height) override;
  int width() const override { return codec_->width; }
  int height() const override { return codec_->height; }
  int frameRateNum() const override { return rateNum_; }
  int frameRateDen() const override { return rateDen_; }
  std::int64_t statedFrameCount() const override { return format_->streams[stream_]->nb_frames; }
  std::int64_t countPackets() override;

 private:
  bool readPacket(std::string& error);

  SDL_RWops* input_ = nullptr;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  int stream_ = -1;
  int rateNum_ = 0, rateDen_ = 1;
  std::int64_t packetsRead_ = 0;
  bool draining_ = false;
  bool broken_ = false;
  bool holding_ = false;  // frame_ holds the picture of the last Frame
};

// FFmpeg reads the clip through the engine's asset file interface: an SDL_RWops.
constexpr int kIoBuffer = 64 * 1024;

// FFmpeg's read callbacks must report the end of the data as AVERROR_EOF, not as 0 bytes. A short
// read is fine; FFmpeg calls again for the rest.
int readInput(void* opaque, std::uint8_t* into, int size) {
  std::size_t got = SDL_RWread(static_cast<SDL_RWops*>(opaque), into, 1, std::size_t(size));
  return got == 0 ? AVERROR_EOF : int(got);
}

std::int64_t seekInput(void* opaque, std::int64_t offset, int whence) {
  auto* rw = static_cast<SDL_RWops*>(opaque);
  // AVSEEK_SIZE is a question, not a move: FFmpeg wants the total size back and the read position
  // left alone.
  if (whence & AVSEEK_SIZE) return SDL_RWsize(rw);
  // AVSEEK_FORCE is a flag that may be combined with the whence value; left in, it would make the
  // comparisons below miss SEEK_SET and SEEK_CUR.
  whence &= ~AVSEEK_FORCE;
  int from = whence == SEEK_SET ? RW_SEEK_SET : whence == SEEK_CUR ? RW_SEEK_CUR : RW_SEEK_END;
  Sint64 at = SDL_RWseek(rw, offset, from);
  return at < 0 ? AVERROR(EIO) : at;
}

// Every read of a video file starts here: the container opened on the bytes of `input`
// through a custom AVIOContext; `io` keeps that context for the source to free. `file`
// only helps FFmpeg guess the container.
int openInput(AVFormatContext** format, AVIOContext** io, SDL_RWops* input, const std::string& file) {
  // The buffer must come from av_malloc because FFmpeg may free or replace it. Once the
  // AVIOContext exists it holds the buffer, so only a failure to make that context frees it here;
  // if just the format context fails, the source's destructor cleans up through `io`.
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
  *io = buffer ? avio_alloc_context(buffer, kIoBuffer, 0, input, readInput, nullptr, seekInput) : nullptr;
  *format = *io ? avformat_alloc_context() : nullptr;
  if (!*format) {
    if (!*io) av_free(buffer);
    return AVERROR(ENOMEM);
  }
  (*format)->pb = *io;
  (*format)->flags |= AVFMT_FLAG_CUSTOM_IO;
  // On failure this frees the format context and sets *format to null, so the destructor does not
  // free it twice; the custom AVIOContext is left for the destructor.
  return avformat_open_input(format, file.c_str(), nullptr, nullptr);
}

std::string avError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::unique_ptr<FfmpegVideoSource> FfmpegVideoSource::open(const std::string& file, SDL_RWops* input,
                                                           std::string& error, int codecThreads) {
  auto src = std::make_unique<FfmpegVideoSource>();
  // Stored before anything can fail, so that every failing return closes the input through the
  // destructor, as VideoModuleOpenFn promises.
  src->input_ = input;
  int rc = openInput(&src->format_, &src->io_, input, file);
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
  // Success also means `decoder` is set, which the error text further down relies on when it reads
  // decoder->name.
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
    // Takes effect only if set before avcodec_open2.
    src->codec_->thread_count = codecThreads;
    rc = avcodec_open2(src->codec_, decoder, nullptr);
  }
  if (rc < 0) {
    error = "cannot open its " + std::string(decoder->name) + " decoder (" + avError(rc) + ")";
    return nullptr;
  }
  // The rate stays a fraction, so 30000/1001 is kept exactly rather than rounded to 29.97. An
  // unknown rate leaves the default 0/1.
  AVRational rate = av_guess_frame_rate(src->format_, stream, nullptr);
  if (rate.num > 0 && rate.den > 0) {
    src->rateNum_ = rate.num;
    src->rateDen_ = rate.den;
  }
  return src;
}

// The order matters: closing the format context may still use io_, and io_ reads from input_, so
// they go in that sequence. With a custom AVIOContext avformat_close_input leaves io_ alone, and
// avio_context_free does not free the buffer. The buffer is taken from io_ because FFmpeg may have
// replaced the one allocated in openInput().
FfmpegVideoSource::~FfmpegVideoSource() {
  sws_freeContext(sws_);
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
  if (io_) {
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
  if (input_) SDL_RWclose(input_);
}

bool FfmpegVideoSource::readPacket(std::string& error) {
  for (;;) {
    int rc = av_read_frame(format_, packet_);
    if (rc == AVERROR_EOF) {
      // The end of the file counts as success: next() goes round again and collects the pictures
      // the decoder has held back.
      draining_ = true;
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
    ++packetsRead_;
    // Cannot answer EAGAIN, because next() calls here only after the decoder has given out all it
    // had. The decoder keeps its own reference to the data, so the packet is released at once,
    // before av_read_frame reuses it.
    rc = avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
    if (rc < 0) {
      error = "cannot decode video packet " + std::to_string(packetsRead_ - 1) + " (" + avError(rc) + ")";
      return false;
    }
    return true;
  }
}

VideoSource::Status FfmpegVideoSource::next(std::string& error) {
  // avcodec_receive_frame drops the old picture before it looks for a new one, so after End or
  // Error there is nothing left to copy.
  holding_ = false;
  if (broken_) {
    error = "the file could not be read further";
    return Status::Error;
  }
  for (;;) {
    int rc = avcodec_receive_frame(codec_, frame_);
    if (rc >= 0) {
      holding_ = true;
      return Status::Frame;
    }
    if (rc == AVERROR_EOF) return Status::End;
    if (rc != AVERROR(EAGAIN)) {
      error = "cannot decode a picture (" + avError(rc) + ")";
      broken_ = true;
      return Status::Error;
    }
    // The decoder wants input; once drained, EAGAIN cannot happen again.
    if (draining_ || !readPacket(error)) {
      // Reached with draining_ set and no text, this is a normal end; a failed drain has set
      // `error` and falls through to Error.
      if (draining_ && error.empty()) return Status::End;
      broken_ = true;
      return Status::Error;
    }
  }
}

bool FfmpegVideoSource::toPlanes(VideoFrame& out, int width, int height) {
  if (!holding_) return false;
  const AVFrame* in = frame_;
  // Both sizes must be positive to scale: 1280 x 0 keeps the picture's own size, and so does
  // asking for exactly that size, which leaves the plain copy below possible.
  const bool scaled = width > 0 && height > 0 && (width != in->width || height != in->height);
  out.width = scaled ? width : in->width;
  out.height = scaled ? height : in->height;
  // Resizing may move the storage, so the plane pointers are taken only afterwards.
  out.planes.resize(out.pictureBytes());
  std::uint8_t* dst[4] = {out.y(), out.u(), out.v(), nullptr};
  int dstStride[4] = {out.width, out.chromaWidth(), out.chromaWidth(), 0};
  if (in->format == AV_PIX_FMT_YUV420P && !scaled) {
    // What H.264 clips decode to: the planes as they are, row by row.
    av_image_copy_plane(dst[0], dstStride[0], in->data[0], in->linesize[0], out.width, out.height);
    av_image_copy_plane(dst[1], dstStride[1], in->data[1], in->linesize[1], out.chromaWidth(), out.chromaHeight());
    av_image_copy_plane(dst[2], dstStride[2], in->data[2], in->linesize[2], out.chromaWidth(), out.chromaHeight());
    return true;
  }
  // Growing, the fast bilinear filter looks the same as the exact one at two thirds of its
  // cost; shrinking, the exact one averages over all the pixels a target pixel covers.
  const bool grows = out.width >= in->width && out.height >= in->height;
  // Reuses the context while sizes, format and filter stay the same; otherwise it frees the old
  // one and returns another, so sws_ must take the result.
  sws_ = sws_getCachedContext(sws_, in->width, in->height, AVPixelFormat(in->format), out.width, out.height,
                              AV_PIX_FMT_YUV420P, grows ? SWS_FAST_BILINEAR : SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!sws_) return false;
  // sws_scale returns the number of rows written; fewer than asked for counts as failure.
  return sws_scale(sws_, in->data, in->linesize, 0, in->height, dst, dstStride) == out.height;
}

std::int64_t FfmpegVideoSource::countPackets() {
  holding_ = false;
  broken_ = true;  // the decoder is left behind; nothing more can be decoded in order
  // After a drain nothing is left to read and the count is complete. Packets of other streams,
  // such as sound, are skipped without being counted.
  while (!draining_ && av_read_frame(format_, packet_) >= 0) {
    if (packet_->stream_index == stream_) ++packetsRead_;
    av_packet_unref(packet_);
  }
  return packetsRead_;
}

}  // namespace
}  // namespace engine

// C linkage keeps the name unmangled for the lookup, and default visibility exports it even from a
// build that hides its symbols.
extern "C" __attribute__((visibility("default"))) int th_video_abi() { return engine::kVideoModuleAbi; }

// `file` and `error` must not be null. release() hands the source to the caller, who deletes it
// through VideoSource's virtual destructor; after a failure it yields null.
extern "C" __attribute__((visibility("default"))) engine::VideoSource* th_video_open(const char* file, SDL_RWops* input,
                                                                                   std::string* error,
                                                                                   int codecThreads) {
  return engine::FfmpegVideoSource::open(file, input, *error, codecThreads).release();
}
