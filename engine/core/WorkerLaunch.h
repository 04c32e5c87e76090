#pragma once
// How the engine starts work that it hands off with std::async (decoding pictures, sounds
// and fonts while the game goes on).
//
// kWorkerLaunch is std::launch::async: the work runs on a thread of its own. In a build
// without threads (TH_NO_THREADS, the browser's) it is std::launch::deferred: the work runs
// on the caller's thread when its result is first asked for (get, wait), and wait_for
// reports std::future_status::deferred until then, so a poll must treat that as "ask now".
#include <future>

namespace engine {

#ifdef TH_NO_THREADS
inline constexpr std::launch kWorkerLaunch = std::launch::deferred;
#else
inline constexpr std::launch kWorkerLaunch = std::launch::async;
#endif

}  // namespace engine
