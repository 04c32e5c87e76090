// Decoding one video frame through the engine's decoder, against FFmpeg's own command line
// tool decoding the same clip on one thread, measured in the same run.
//
// Both sides go through the whole course video and are divided by its frame count: ours
// opens the file, decodes every frame and copies out its planes (what the renderer gets);
// `ffmpeg -threads 1 -i CLIP -f null -` starts a process, opens the file and decodes every
// frame. Each side is the best of its runs. Counters: ns_per_frame
// (ours), ffmpeg_ns_per_frame, ratio (ours / ffmpeg; the goal is at most 1.3) and
// queue_bytes (the most picture memory the decoder held).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoDecoder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFfmpegRuns = 5;

std::filesystem::path benchClip() {
  return std::filesystem::path(TH_SOURCE_DIR) / "assets" / "Texture" / "TrainVideo1.mp4";
}

// Seconds per frame of the ffmpeg command, best of kFfmpegRuns; negative when it fails.
double ffmpegSecondsPerFrame(const engine::VideoClip& clip) {
  const std::string command =
      "ffmpeg -hide_banner -loglevel error -threads 1 -i '" + clip.file().string() + "' -f null - > /dev/null 2>&1";
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < kFfmpegRuns; ++run) {
    auto start = Clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best / clip.frameCount();
}

void BM_DecodeConvertFrame(benchmark::State& state) {
  engine::Log log;
  auto clip = engine::VideoClip::open(benchClip(), log);
  if (!clip) {
    state.SkipWithError("the course video cannot be opened; see the log line above");
    return;
  }
  const int frames = clip->frameCount();
  double best = std::numeric_limits<double>::infinity();
  std::size_t queueBytes = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    engine::VideoDecoder decoder(clip);
    for (int n = 0; n < frames; ++n) {
      decoder.frameFor(n);
      decoder.waitFor(n, std::chrono::seconds(30));
      const engine::VideoFrame* f = decoder.frameFor(n);
      if (!f || f->index != n) {
        state.SkipWithError("the decoder lost a frame");
        return;
      }
      benchmark::DoNotOptimize(f->planes.data());
    }
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / frames);
    queueBytes = std::max(queueBytes, decoder.pictureBytes());
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * frames);
  state.counters["ns_per_frame"] = best * 1e9;
  state.counters["queue_bytes"] = double(queueBytes);
  double ffmpeg = ffmpegSecondsPerFrame(*clip);
  if (ffmpeg <= 0) {
    state.SkipWithError("the ffmpeg command failed; install it (apt-get install ffmpeg)");
    return;
  }
  state.counters["ffmpeg_ns_per_frame"] = ffmpeg * 1e9;
  state.counters["ratio"] = best / ffmpeg;
}
BENCHMARK(BM_DecodeConvertFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
