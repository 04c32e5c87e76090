#pragma once
// Log lines from the JNI layer.
//
// The engine's Log belongs to the game thread, but messages from Java arrive on any Java
// thread, so problems found there go to the platform's log directly: logcat (tag
// "TwelveHeroes") on a phone, standard error elsewhere. Thread-safe.
#include <string_view>

namespace android_bridge {

void logJniWarning(std::string_view text);

}  // namespace android_bridge
