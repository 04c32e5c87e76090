/*
 * Links the engine's host bridge with Java in both directions. Outgoing calls go through a
 * JniHostBackend given to the bridge; incoming ones enter nativeSendMessage, which finds the
 * bridge through one shared, mutex-guarded pointer. Installation does its lookups and registration
 * first and changes the bridge and the pointer only after they have succeeded, which is what keeps
 * a failed install from leaving a half-made link.
 */
#include "android/jni/JniBridge.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "android/jni/JavaException.h"
#include "android/jni/JniHostBackend.h"
#include "android/jni/JniLog.h"
#include "android/jni/JniStrings.h"
#include "android/jni/JniThreadEnv.h"
#include "android/jni/LocalFrame.h"

namespace android_bridge {

namespace {

// The receiver of messages from Java. A static native method carries no pointer of ours,
// so the receiver has to live at file scope; install and uninstall are the only writers.
struct Receiver {
  std::mutex mutex;
  engine::HostBridge* bridge = nullptr;
};

// The function-local static is built on first use, and C++ makes that thread-safe, so a Java
// thread may be the first to arrive.
Receiver& receiver() {
  static Receiver r;
  return r;
}

void JNICALL nativeSendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring arg) {
  // No C++ exception may unwind into the VM.
  try {
    // The strings are converted before the lock is taken, so JNI work does not hold up install or
    // uninstall.
    engine::HostMessage message{fromJavaString(env, object), fromJavaString(env, method),
                                fromJavaString(env, arg)};
    Receiver& r = receiver();
    // One lock covers both the null check and the post; released in between, it would let
    // uninstall clear the pointer and the bridge be destroyed before post runs.
    std::lock_guard lock(r.mutex);
    if (!r.bridge) {
      logJniWarning("host message " + message.object + "." + message.method +
                    " dropped: the game's host bridge is not installed (installJniBridge)");
      return;
    }
    r.bridge->post(std::move(message));
  } catch (const std::exception& e) {
    logJniWarning(std::string("host message dropped: ") + e.what());
  } catch (...) {
    logJniWarning("host message dropped: unknown error");
  }
}

// Takes the pending exception first, so the C++ throw leaves the env usable; with none pending the
// text has no parentheses.
std::runtime_error installError(JNIEnv* env, const std::string& what) {
  const std::string thrown = takeJavaException(env);
  return std::runtime_error("cannot install the JNI host bridge: " + what +
                            (thrown.empty() ? "" : " (" + thrown + ")"));
}

}  // namespace

void installJniBridge(JavaVM* vm, engine::HostBridge* bridge) {
  if (!vm || !bridge)
    throw std::runtime_error("cannot install the JNI host bridge: it needs the Java VM and the "
                             "game's HostBridge, and one of them is null");
  JNIEnv* env = nullptr;
  try {
    env = envForThisThread(vm);
  } catch (const engine::HostCallError& e) {
    throw std::runtime_error(std::string("cannot install the JNI host bridge: ") + e.what());
  }
  LocalFrame frame(env, 4);
  if (!frame.pushed()) throw installError(env, "no room for local references");

  jclass cls = env->FindClass(kGameBridgeClass);
  if (!cls)
    throw installError(env, std::string("class ") + kGameBridgeClass +
                                " not found; package android/java with the app, and install "
                                "from a thread started by Java (its class loader sees the app)");
  jmethodID current = env->GetStaticMethodID(cls, kCurrentActivityMethod, kCurrentActivitySignature);
  if (!current)
    throw installError(env, std::string("GameBridge has no static ") + kCurrentActivityMethod +
                                kCurrentActivitySignature + "; the Java side and this library differ");
  jmethodID started = env->GetStaticMethodID(cls, kGameStartedMethod, kGameStartedSignature);
  if (!started)
    throw installError(env, std::string("GameBridge has no static ") + kGameStartedMethod +
                                kGameStartedSignature + "; the Java side and this library differ");
  // Some versions of jni.h declare these fields as plain char*, hence the casts; the VM does not
  // write through them.
  const JNINativeMethod natives[] = {
      {const_cast<char*>(kSendMessageMethod), const_cast<char*>(kSendMessageSignature),
       reinterpret_cast<void*>(&nativeSendMessage)}};
  if (env->RegisterNatives(cls, natives, 1) != JNI_OK)
    throw installError(env, std::string("GameBridge has no native ") + kSendMessageMethod +
                                kSendMessageSignature + "; the Java side and this library differ");

  // The backend makes its own global reference to cls, because the local one ends with the frame.
  bridge->setBackend(std::make_unique<JniHostBackend>(vm, env, cls, current));
  Receiver& r = receiver();
  {
    std::lock_guard lock(r.mutex);
    r.bridge = bridge;
  }
  // Called after the lock is released and the receiver is set: Java may answer from inside
  // gameStarted on this same thread, and the mutex is not recursive.
  env->CallStaticVoidMethod(cls, started);
  if (env->ExceptionCheck()) env->ExceptionClear();  // a counter; it does not throw
}

void uninstallJniBridge() {
  Receiver& r = receiver();
  std::lock_guard lock(r.mutex);
  r.bridge = nullptr;
}

}  // namespace android_bridge
