#pragma once
// The Java VM of the test process.
//
// A process can create one Java VM only, so every test shares it. It is created on first
// use with the compiled Java classes (the host's GameBridge and the test activity) on its
// class path, with checked JNI on, so that misuse of JNI (a call made with an exception
// pending, a wrong reference) is reported by the VM itself. It is never destroyed.
#include <jni.h>

#include <string>

class TestJvm {
 public:
  // The VM, created on the first call; null when it cannot be created (`error()` says why).
  static JavaVM* vm();
  // The calling thread's environment; the thread must be attached (the first caller of
  // `vm()` is, by creating it).
  static JNIEnv* env();
  static const std::string& error();
};
