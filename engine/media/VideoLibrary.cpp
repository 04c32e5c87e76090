/*
 * Finds the video module, loads it at most once and opens video sources through it.
 * VideoSource::open asks openFunction, whose first call runs load; that walks candidates() and
 * leaves either a function pointer or an error text in the one Module of the process. Either
 * result is final, so folders must be added before the first open. When the module is linked in,
 * the pointer is set without a search.
 */
#include "engine/media/VideoLibrary.h"

#include <dlfcn.h>

#include "engine/core/AssetFiles.h"

#include <atomic>
#include <mutex>
#include <system_error>

#ifdef TH_VIDEO_LINKED
extern "C" engine::VideoModuleOpenFn th_video_open;
#endif

namespace engine {
namespace {

#ifndef TH_VIDEO_MODULE_NAME
#define TH_VIDEO_MODULE_NAME "libth_video.so"
#endif

struct Module {
  std::once_flag once;
  // Atomic because loaded() reads it without passing through `once`; `error` needs no such care,
  // being written inside load and read only after call_once has returned.
  std::atomic<VideoModuleOpenFn*> open{nullptr};
  std::string error;
};

Module& module() {
  static Module m;
  return m;
}

// Built on first use, so addFolder works from a static initialiser whichever source file is
// initialised first.
std::vector<std::filesystem::path>& extraFolders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

std::filesystem::path programFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

void load(Module& m) {
#ifdef TH_VIDEO_LINKED
  // Linked into the program (the phone build): nothing to find or load.
  m.open = &th_video_open;
  return;
#endif
  std::string tried;
  for (const auto& file : VideoLibrary::candidates()) {
    bool bare = !file.has_parent_path();
    std::error_code ec;
    // A bare name cannot be tested as a path, since the dynamic loader searches its own folders
    // for it; it goes straight to dlopen.
    if (!bare && !std::filesystem::is_regular_file(file, ec)) continue;
    // RTLD_NOW makes a missing function fail here, with a message, instead of in the middle of a
    // video; RTLD_LOCAL keeps the module's symbols out of later libraries' lookups.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      if (!bare) {
        m.error = "the video module " + file.string() + " cannot be loaded (" + (why ? why : "unknown error") +
                  "); rebuild or reinstall the game";
        return;
      }
      tried = why ? why : "not found";
      break;
    }
    auto* abi = reinterpret_cast<VideoModuleAbiFn*>(dlsym(handle, "th_video_abi"));
    auto* open = reinterpret_cast<VideoModuleOpenFn*>(dlsym(handle, "th_video_open"));
    if (!abi || !open || abi() != kVideoModuleAbi) {
      m.error = "the video module " + file.string() + " is not the one this game was built with; rebuild or reinstall the game";
      dlclose(handle);
      return;
    }
    m.open = open;  // never unloaded: sources may live until the process ends
    return;
  }
  m.error = std::string("the video module " TH_VIDEO_MODULE_NAME " is missing (") + tried +
            "); it belongs next to the program or in ../lib/games/twelve-heroes/, reinstall the game";
}

}  // namespace

std::vector<std::filesystem::path> VideoLibrary::candidates() {
  std::vector<std::filesystem::path> files;
  auto folder = programFolder();
  if (!folder.empty()) {
    files.push_back(folder / TH_VIDEO_MODULE_NAME);
    // A program in /opt/x/games also looks in /opt/x/lib/games/twelve-heroes.
    files.push_back(folder.parent_path() / "lib" / "games" / "twelve-heroes" / TH_VIDEO_MODULE_NAME);
  }
  for (const auto& extra : extraFolders()) files.push_back(extra / TH_VIDEO_MODULE_NAME);
  files.push_back(TH_VIDEO_MODULE_NAME);
  return files;
}

void VideoLibrary::addFolder(const std::filesystem::path& folder) { extraFolders().push_back(folder); }

VideoModuleOpenFn* VideoLibrary::openFunction(std::string& error) {
  Module& m = module();
  std::call_once(m.once, [&] { load(m); });
  VideoModuleOpenFn* open = m.open.load();
  if (!open) error = m.error;
  return open;
}

bool VideoLibrary::loaded() { return module().open.load() != nullptr; }

std::unique_ptr<VideoSource> VideoSource::open(const std::filesystem::path& file, std::string& error,
                                               int codecThreads) {
  VideoModuleOpenFn* openFn = VideoLibrary::openFunction(error);
  if (!openFn) return nullptr;
  // Opened only once the module is there, so a missing module leaves no stream to close.
  SDL_RWops* input = openAssetFile(file, error);
  if (!input) return nullptr;
  return std::unique_ptr<VideoSource>(openFn(file.c_str(), input, &error, codecThreads));
}

}  // namespace engine
