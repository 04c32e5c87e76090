// Compiled into every program that runs from the build folder only (tests, benchmarks): the
// video module is found in the build folder it was built in. (A RUNPATH would not do: under
// AddressSanitizer dlopen is called from the sanitizer's library, whose RUNPATH is empty.)
#include "engine/media/VideoLibrary.h"

namespace {
const bool kBuildFolderKnown = (engine::VideoLibrary::addFolder(TH_BUILD_DIR), true);
}  // namespace
