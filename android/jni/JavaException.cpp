/*
 * Describes Java exceptions and classes by calling back into Java, which works only once the
 * pending exception is cleared. takeJavaException saves the throwable, clears it, then asks for
 * its class name and message; both go through callStringGetter, which turns any new exception into
 * an empty string.
 */
#include "android/jni/JavaException.h"

#include "android/jni/JniStrings.h"
#include "android/jni/LocalFrame.h"

namespace android_bridge {

namespace {

// Calls a no-argument String method of `object`; "" on any failure, nothing left pending.
std::string callStringGetter(JNIEnv* env, jobject object, jclass cls, const char* name) {
  // A failed lookup leaves a NoSuchMethodError pending, which must be cleared before the next JNI
  // call.
  jmethodID id = env->GetMethodID(cls, name, "()Ljava/lang/String;");
  if (!id) {
    env->ExceptionClear();
    return {};
  }
  auto text = static_cast<jstring>(env->CallObjectMethod(object, id));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  return fromJavaString(env, text);
}

}  // namespace

std::string takeJavaException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return {};
  jthrowable thrown = env->ExceptionOccurred();
  // The local reference keeps the throwable alive after the clear.
  env->ExceptionClear();
  LocalFrame frame(env, 8);
  if (!frame.pushed()) {
    env->ExceptionClear();
    env->DeleteLocalRef(thrown);
    return "a Java exception (out of memory while reading it)";
  }
  jclass thrownClass = env->GetObjectClass(thrown);
  std::string text = javaClassName(env, thrownClass);
  // The ID comes from Throwable, so the virtual call still reaches a subclass's own getMessage.
  jclass throwable = env->FindClass("java/lang/Throwable");
  if (!throwable) {
    env->ExceptionClear();
  } else if (std::string message = callStringGetter(env, thrown, throwable, "getMessage");
             !message.empty()) {
    text += ": " + message;
  }
  env->DeleteLocalRef(thrown);  // made outside the frame
  return text;
}

std::string javaClassName(JNIEnv* env, jclass cls) {
  LocalFrame frame(env, 4);
  if (!frame.pushed()) {
    env->ExceptionClear();
    return "(unknown class)";
  }
  jclass classClass = env->FindClass("java/lang/Class");
  if (!classClass) {
    env->ExceptionClear();
    return "(unknown class)";
  }
  // The class object itself is the receiver here, since getName is an instance method of Class.
  std::string name = callStringGetter(env, cls, classClass, "getName");
  return name.empty() ? "(unknown class)" : name;
}

}  // namespace android_bridge
