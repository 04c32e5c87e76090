#pragma once
// Connects the engine's host bridge to the Java side of a phone build.
//
// The Java side is the class org.twelveheroes.host.GameBridge (android/java):
//   static Object currentActivity()      the activity the game calls, looked up per call
//   static void gameStarted()            a game started (called by installJniBridge)
//   static native void nativeSendMessage(String object, String method, String arg)
//                                        how the activity answers the game
//
// installJniBridge(vm, bridge)
//   Call on a thread attached to `vm` whose class loader sees the app's classes: on a
//   phone, the game thread that SDL starts from Java, or JNI_OnLoad. It finds GameBridge,
//   registers its native method, gives `bridge` a JniHostBackend, makes `bridge` the
//   receiver of messages from Java and tells Java a game started (GameBridge.gameStarted:
//   what the host owes a game at its start, it sends again to each one). Calling it again (a new bridge, a new run in the same
//   process) replaces the receiver. Throws std::runtime_error naming the missing class or
//   method and the fix; `bridge` and the receiver are then unchanged, and the game runs
//   on with the bridge's previous backend (without a host, every call fails and is logged).
//
// Messages from Java
//   nativeSendMessage may be called from any Java thread at any time. Each call posts
//   HostMessage{object, method, arg} to the receiver with no delay; a null string arrives
//   as "". The engine delivers it later on the game thread (HostBridge.h). With no
//   receiver installed the message is dropped with a warning in the platform log.
//
// uninstallJniBridge()
//   Drops the receiver; call it before the HostBridge given to install is destroyed. It
//   waits for a post that is in progress, so no Java thread touches the bridge after it
//   returns. The backend stays with the HostBridge until the HostBridge replaces or
//   destroys it.
#include <jni.h>

#include "engine/bridge/HostBridge.h"

namespace android_bridge {

// JNI names of the Java side, said once.
inline constexpr const char* kGameBridgeClass = "org/twelveheroes/host/GameBridge";
inline constexpr const char* kCurrentActivityMethod = "currentActivity";
inline constexpr const char* kCurrentActivitySignature = "()Ljava/lang/Object;";
inline constexpr const char* kGameStartedMethod = "gameStarted";
inline constexpr const char* kGameStartedSignature = "()V";
inline constexpr const char* kSendMessageMethod = "nativeSendMessage";
inline constexpr const char* kSendMessageSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

void installJniBridge(JavaVM* vm, engine::HostBridge* bridge);
void uninstallJniBridge();

}  // namespace android_bridge
