/*
 * Answers what kind of network the phone is on by walking from the current activity to its
 * ConnectivityManager, the active network and that network's capabilities. Each step needs the
 * object from the one before, and a failure ends the walk with NotReachable and a text in error.
 * Being offline also gives NotReachable, but with error empty, so the two can be told apart.
 * makeJniReachabilityReader wraps this in a copyable function that returns the state alone and
 * logs the text.
 */
#include "android/jni/JniReachability.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include "android/jni/JavaException.h"
#include "android/jni/JniBridge.h"
#include "android/jni/JniLog.h"
#include "android/jni/JniThreadEnv.h"
#include "android/jni/LocalFrame.h"
#include "engine/bridge/HostBridge.h"

namespace android_bridge {

namespace {

using engine::Reachability;

// The method `name` of `object`'s class; null with `error` set (and nothing pending) when
// the class has none.
jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature, std::string& error) {
  // The class reference is left to the caller's local frame. On success error is not touched.
  jclass cls = env->GetObjectClass(object);
  jmethodID id = env->GetMethodID(cls, name, signature);
  if (!id)
    error = javaClassName(env, cls) + " has no method " + name + signature + " (" + takeJavaException(env) + ")";
  return id;
}

}  // namespace

JniReachability::JniReachability(JavaVM* vm) : vm_(vm) {
  JNIEnv* env = nullptr;
  try {
    env = envForThisThread(vm);
  } catch (const engine::HostCallError& e) {
    throw std::runtime_error(std::string("cannot read the network state through JNI: ") + e.what());
  }
  LocalFrame frame(env, 4);
  // The null checks are chained so that no lookup runs after a failed one, when an exception may
  // be pending; the single test below then covers all three failures.
  jclass cls = frame.pushed() ? env->FindClass(kGameBridgeClass) : nullptr;
  jmethodID current = cls ? env->GetStaticMethodID(cls, kCurrentActivityMethod, kCurrentActivitySignature) : nullptr;
  if (!current) {
    const std::string thrown = takeJavaException(env);
    throw std::runtime_error(std::string("cannot read the network state through JNI: ") + kGameBridgeClass + "." +
                             kCurrentActivityMethod + kCurrentActivitySignature + " not found (" + thrown + ")");
  }
  // The local class reference ends with the frame, while read() needs the class for as long as
  // this object lives.
  bridgeClass_ = static_cast<jclass>(env->NewGlobalRef(cls));
  currentActivity_ = current;
}

JniReachability::~JniReachability() {
  try {
    envForThisThread(vm_)->DeleteGlobalRef(bridgeClass_);
  } catch (const engine::HostCallError&) {
    // The thread cannot reach the VM any more; one class reference stays, as classes do.
  }
}

Reachability JniReachability::read(std::string& error) const {
  JNIEnv* env = nullptr;
  try {
    env = envForThisThread(vm_);
  } catch (const engine::HostCallError& e) {
    error = e.what();
    return Reachability::NotReachable;
  }
  LocalFrame frame(env, 16);
  if (!frame.pushed()) {
    error = "network state not read: no room for local references (" + takeJavaException(env) + ")";
    return Reachability::NotReachable;
  }
  // Used both after an exception and after a plain null result: " threw " and the exception are
  // added only when one was pending.
  auto failed = [&](const std::string& step) {
    const std::string thrown = takeJavaException(env);
    error = "network state not read: " + step + (thrown.empty() ? "" : " threw " + thrown);
    return Reachability::NotReachable;
  };

  jobject activity = env->CallStaticObjectMethod(bridgeClass_, currentActivity_);
  if (env->ExceptionCheck()) return failed("GameBridge.currentActivity()");
  if (!activity) return failed("there is no current activity (GameBridge.currentActivity() returned null)");

  // Looked up on the activity's own class, since Java hands it over as a plain Object.
  jmethodID getService = methodOf(env, activity, "getSystemService", kGetSystemServiceSignature, error);
  if (!getService) return Reachability::NotReachable;
  jstring name = env->NewStringUTF(kConnectivityService);
  if (!name) return failed("the service name could not be made");
  jobject manager = env->CallObjectMethod(activity, getService, name);
  if (env->ExceptionCheck()) return failed("getSystemService(\"connectivity\")");
  if (!manager) return failed("the activity has no ConnectivityManager (getSystemService(\"connectivity\") returned null)");

  // The second lookup is skipped when the first fails, which keeps the first error text.
  jmethodID getActive = methodOf(env, manager, "getActiveNetwork", kGetActiveNetworkSignature, error);
  jmethodID getCaps = getActive ? methodOf(env, manager, "getNetworkCapabilities", kGetNetworkCapabilitiesSignature, error)
                                : nullptr;
  if (!getCaps) return Reachability::NotReachable;
  jobject network = env->CallObjectMethod(manager, getActive);
  if (env->ExceptionCheck()) return failed("ConnectivityManager.getActiveNetwork() (does the app hold ACCESS_NETWORK_STATE?)");
  // Drops any text the caller's string came with, because the plain offline results below must
  // return an empty error.
  error.clear();
  if (!network) return Reachability::NotReachable;  // no network: a state, not a failure
  jobject caps = env->CallObjectMethod(manager, getCaps, network);
  if (env->ExceptionCheck()) return failed("ConnectivityManager.getNetworkCapabilities()");
  if (!caps) return Reachability::NotReachable;  // the network went away meanwhile

  jmethodID hasCapability = methodOf(env, caps, "hasCapability", "(I)Z", error);
  jmethodID hasTransport = hasCapability ? methodOf(env, caps, "hasTransport", "(I)Z", error) : nullptr;
  if (!hasTransport) return Reachability::NotReachable;
  // No call may be made with an exception pending: each answer is checked before the next.
  bool thrown = false;
  // After the first exception the remaining questions answer false without calling Java, and the
  // exception stays pending for failed() to report.
  auto ask = [&](jmethodID id, jint what) {
    if (thrown) return false;
    bool yes = env->CallBooleanMethod(caps, id, what) == JNI_TRUE;
    thrown = env->ExceptionCheck();
    return yes && !thrown;
  };
  bool internet = ask(hasCapability, kCapabilityInternet);
  bool cellular = ask(hasTransport, kTransportCellular);
  bool anyOther = false;
  // ask stands on the left of ||, so each transport is queried even after one has matched.
  for (jint t : {kTransportWifi, kTransportEthernet, kTransportVpn, kTransportBluetooth})
    anyOther = ask(hasTransport, t) || anyOther;
  if (thrown) return failed("NetworkCapabilities.hasCapability/hasTransport");
  if (!internet) return Reachability::NotReachable;
  // A VPN over cellular reports both transports, so anyOther is true and the result is
  // LocalAreaNetwork. A network with internet but none of the listed transports ends there too.
  if (cellular && !anyOther) return Reachability::CarrierData;
  return Reachability::LocalAreaNetwork;
}

std::function<Reachability()> makeJniReachabilityReader(JavaVM* vm) {
  // std::function needs a copyable target, and neither the mutex nor the unique_ptr can be copied.
  // Copies of the function therefore share one Reader, and the last one to go frees the class
  // reference.
  struct Reader {
    std::unique_ptr<JniReachability> jni;
    std::mutex mutex;
    std::string lastError;
  };
  auto reader = std::make_shared<Reader>();
  reader->jni = std::make_unique<JniReachability>(vm);
  return [reader] {
    std::string error;
    Reachability state = reader->jni->read(error);
    // Only the comparison with lastError is guarded; the slower JNI read runs outside the lock.
    std::lock_guard lock(reader->mutex);
    if (!error.empty() && error != reader->lastError) logJniWarning(error);
    // A good read stores an empty text, so the same failure is logged again after a recovery:
    // fail, fail, good, fail gives two log lines.
    reader->lastError = error;
    return state;
  };
}

}  // namespace android_bridge
