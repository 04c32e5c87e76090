#pragma once
// The host bridge's backend on a phone: calls methods of the current Java activity.
//
// `call(method, args)` runs on the calling thread (the game thread) and returns when the
// Java method returns. The thread is attached to the VM first when it is not yet (see
// JniThreadEnv.h). Each call:
//   1. asks Java for the current activity anew, through the static method given at
//      construction (GameBridge.currentActivity()): the system recreates activities, so a
//      reference kept from an earlier call could be a dead one;
//   2. looks up an instance method named `method` on the activity's class, taking one
//      String per argument and returning void: "()V", "(Ljava/lang/String;)V",
//      "(Ljava/lang/String;Ljava/lang/String;)V", ...;
//   3. calls it with the arguments as Java strings, in order (UTF-8 converted as in
//      JniStrings.h).
// Any failure throws engine::HostCallError with a message that names the method, the
// fault and, for a Java exception, the exception's class and message: a method name that
// is not a Java identifier, a thread that cannot attach, a null activity, no such method,
// an exception thrown by the lookup or by the method. The exception is cleared before
// the throw: no Java exception is ever left pending on the thread. Every local
// reference a call makes is freed before it returns, on success and on failure.
//
// Reentrancy: the Java method may post answers to the HostBridge from within the call
// (HostBridge::post is thread-safe and takes no lock that call() holds).
#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/bridge/HostBridge.h"

namespace android_bridge {

class JniHostBackend : public engine::HostBackend {
 public:
  // `bridgeClass` holds the static method `currentActivity` (signature
  // "()Ljava/lang/Object;"). The backend keeps its own global reference to the class.
  // Construct on a thread attached to `vm`.
  JniHostBackend(JavaVM* vm, JNIEnv* env, jclass bridgeClass, jmethodID currentActivity);
  ~JniHostBackend() override;
  JniHostBackend(const JniHostBackend&) = delete;
  JniHostBackend& operator=(const JniHostBackend&) = delete;

  void call(const std::string& method, const std::vector<std::string>& args) override;

 private:
  jobject currentActivity(JNIEnv* env, const std::string& method);

  JavaVM* vm_;
  jclass bridgeClass_;
  jmethodID currentActivity_;
};

// The JNI signature of a void method taking `stringArgs` String parameters.
std::string stringMethodSignature(std::size_t stringArgs);

// True for a plain ASCII Java identifier: a letter, '_' or '$', then also digits.
bool isJavaMethodName(const std::string& name);

}  // namespace android_bridge
