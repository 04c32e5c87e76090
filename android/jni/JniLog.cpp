/*
 * Writes one warning to the platform log; either branch copes with a view that has no terminating
 * NUL.
 */
#include "android/jni/JniLog.h"

#include <cstdio>
#include <string>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace android_bridge {

void logJniWarning(std::string_view text) {
#ifdef __ANDROID__
  __android_log_write(ANDROID_LOG_WARN, "TwelveHeroes", std::string(text).c_str());
#else
  std::fprintf(stderr, "[warning] %.*s\n", int(text.size()), text.data());
#endif
}

}  // namespace android_bridge
