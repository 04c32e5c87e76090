#pragma once
// The network state of a phone, read from Android's ConnectivityManager through JNI.
//
// Each read, on the calling thread (attached to the VM first when it is not yet):
//   1. the current activity from GameBridge.currentActivity(), asked anew each time (the
//      system recreates activities);
//   2. activity.getSystemService("connectivity"), the ConnectivityManager;
//   3. its getActiveNetwork() and getNetworkCapabilities(network) (API level 23 and up);
//   4. without NET_CAPABILITY_INTERNET: not reachable; with it, a network that carries
//      cellular alone is carrier data, any other transport (Wi-Fi, Ethernet, a VPN or a
//      tether) is local area network, as the desktop's readSystem counts interfaces.
// Nothing is contacted. The app needs the ACCESS_NETWORK_STATE permission; without it
// getActiveNetwork throws SecurityException.
//
// Any failure (no activity, no service, an exception thrown by Android, a method missing)
// reads as not reachable, with `error` naming the step and the exception; no Java
// exception is left pending and every local reference is freed.
#include <jni.h>

#include <functional>
#include <string>

#include "engine/core/Providers.h"

namespace android_bridge {

// JNI names of Android's side, said once (Context.CONNECTIVITY_SERVICE and the constants
// of android.net.NetworkCapabilities).
inline constexpr const char* kConnectivityService = "connectivity";
inline constexpr const char* kGetSystemServiceSignature = "(Ljava/lang/String;)Ljava/lang/Object;";
inline constexpr const char* kGetActiveNetworkSignature = "()Landroid/net/Network;";
inline constexpr const char* kGetNetworkCapabilitiesSignature =
    "(Landroid/net/Network;)Landroid/net/NetworkCapabilities;";
inline constexpr jint kTransportCellular = 0;
inline constexpr jint kTransportWifi = 1;
inline constexpr jint kTransportBluetooth = 2;
inline constexpr jint kTransportEthernet = 3;
inline constexpr jint kTransportVpn = 4;
inline constexpr jint kCapabilityInternet = 12;

class JniReachability {
 public:
  // Finds GameBridge and its currentActivity; call on a thread whose class loader sees the
  // app's classes (as installJniBridge). Throws std::runtime_error naming what is missing.
  explicit JniReachability(JavaVM* vm);
  ~JniReachability();
  JniReachability(const JniReachability&) = delete;
  JniReachability& operator=(const JniReachability&) = delete;

  engine::Reachability read(std::string& error) const;

 private:
  JavaVM* vm_;
  jclass bridgeClass_;
  jmethodID currentActivity_;
};

// A reader for engine::Network::setSystemReader. Failures go to the platform log
// (JniLog.h), each distinct text once in a row, so a check repeated every frame does not
// flood it. Throws as the constructor does.
std::function<engine::Reachability()> makeJniReachabilityReader(JavaVM* vm);

}  // namespace android_bridge
