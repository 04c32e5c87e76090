#pragma once
// The video module: libth_video.so, FFmpeg's decoders behind the VideoSource interface.
//
// FFmpeg's libraries bring well over a hundred shared libraries with them, and most runs
// never play a video, so the engine does not link them: the module is loaded (dlopen) by
// the first VideoSource::open and stays loaded for the rest of the process.
//
// Where it is looked for, in order: next to the running program; in ../lib/games/twelve-heroes/
// beside the program's folder (an installed game: games/ or bin/, and lib/games/); in the
// folders given to addFolder (tests and benchmarks, which run in folders of their own under
// the build folder, give the build folder); last by bare name, which the dynamic loader
// resolves (LD_LIBRARY_PATH, a phone app's library folder). The first file that exists is the
// one loaded; a module whose version differs from the engine's (kVideoModuleAbi) is refused.
//
// A build that links the module's sources into the program (the phone's and the page's: an Android app
// has no program folder to look in, and its libraries are loaded by the app) defines
// TH_VIDEO_LINKED; then openFunction is the linked one and nothing is loaded.
//
// Threads: any; the load happens once, whichever thread comes first.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/VideoSource.h"

namespace engine {

class VideoLibrary {
 public:
  // The module's open function, loading the module first when this is the first call.
  // Null with `error` naming the module and the fault when it cannot be found or loaded;
  // a failed load is not tried again.
  static VideoModuleOpenFn* openFunction(std::string& error);

  // True once the module is loaded in this process.
  static bool loaded();

  // One more folder to look in, after the program's own; call it before the first video
  // opens (a static initialiser), from programs of the build tree only.
  static void addFolder(const std::filesystem::path& folder);

  // The file names tried, in order (the last one is the bare name).
  static std::vector<std::filesystem::path> candidates();
};

}  // namespace engine
