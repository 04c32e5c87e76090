#pragma once
// Turning a pending Java exception into text for an error message.
#include <jni.h>

#include <string>

namespace android_bridge {

// When a Java exception is pending on `env`: clears it and returns its class name and
// message as "java.lang.IllegalStateException: the message" (only the class name when
// it has no message). Returns "" when none is pending. Never leaves an exception pending,
// also when describing it fails. Local references it makes are freed.
std::string takeJavaException(JNIEnv* env);

// The binary name of `cls` ("org.example.Activity"), or "(unknown class)" when it cannot
// be read. Never leaves an exception pending.
std::string javaClassName(JNIEnv* env, jclass cls);

}  // namespace android_bridge
