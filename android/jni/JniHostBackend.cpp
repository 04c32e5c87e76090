/*
 * Turns a method name and a list of strings into a call on the current activity. The name is
 * checked first; then the thread's env, a local frame, the activity and the method ID are obtained
 * in that order, each needing the one before. Arguments are converted last, just before the call.
 * A Java failure is turned into text and cleared before HostCallError is thrown. Between calls the
 * object keeps only the VM, a global class reference and a method ID.
 */
#include "android/jni/JniHostBackend.h"

#include "android/jni/JavaException.h"
#include "android/jni/JniStrings.h"
#include "android/jni/JniThreadEnv.h"
#include "android/jni/LocalFrame.h"

namespace android_bridge {

namespace {

using engine::HostCallError;

// The method as a Java reader would write it: "SendLogin(String, String)".
std::string javaForm(const std::string& method, std::size_t stringArgs) {
  std::string out = method + "(";
  for (std::size_t i = 0; i < stringArgs; ++i) out += i ? ", String" : "String";
  return out + ")";
}

// Names that are not identifiers are shown escaped so that a log line stays readable.
std::string printable(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += char(c);
    } else {
      out += "\\x";
      // The high four bits come first, so byte 0xE9 becomes \xe9. Quotes and backslashes are
      // escaped too, which keeps the quoted name in the message unambiguous.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

// JNI matches this text exactly, return type included, so an activity method that returns a value
// is not found.
std::string stringMethodSignature(std::size_t stringArgs) {
  std::string sig = "(";
  for (std::size_t i = 0; i < stringArgs; ++i) sig += "Ljava/lang/String;";
  return sig + ")V";
}

// An empty name is refused before name[0] is looked at. Plain ASCII without NUL reads the same in
// modified UTF-8, so an accepted name can go to GetMethodID as it is.
bool isJavaMethodName(const std::string& name) {
  auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
  };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// The global reference outlives the caller's frame and keeps the class loaded, which in turn keeps
// currentActivity_ valid.
JniHostBackend::JniHostBackend(JavaVM* vm, JNIEnv* env, jclass bridgeClass, jmethodID currentActivity)
    : vm_(vm),
      bridgeClass_(static_cast<jclass>(env->NewGlobalRef(bridgeClass))),
      currentActivity_(currentActivity) {}

// The last owner may be on another thread than the constructor was, so the env is asked for again.
// The exception is swallowed because one leaving a destructor would end the process.
JniHostBackend::~JniHostBackend() {
  try {
    envForThisThread(vm_)->DeleteGlobalRef(bridgeClass_);
  } catch (const HostCallError&) {
    // The thread cannot reach the VM any more; one class reference stays, as classes do.
  }
}

void JniHostBackend::call(const std::string& method, const std::vector<std::string>& args) {
  // GetMethodID would be handed bytes that are not modified UTF-8, which aborts the
  // process on a phone with checked JNI; refuse such names before they reach the VM.
  if (!isJavaMethodName(method))
    throw HostCallError("host method name \"" + printable(method) +
                        "\" is not a Java method name; host methods are named with ASCII "
                        "letters, digits, '_' and '$'");
  JNIEnv* env = envForThisThread(vm_);
  // One slot for each argument string, plus 8 for the activity, its class and what error reporting
  // needs: two arguments ask for 10.
  LocalFrame frame(env, jint(args.size()) + 8);
  if (!frame.pushed())
    throw HostCallError("host method " + javaForm(method, args.size()) +
                        " not called: no room for its arguments (" + takeJavaException(env) + ")");

  jobject activity = currentActivity(env, method);
  jclass activityClass = env->GetObjectClass(activity);
  const std::string signature = stringMethodSignature(args.size());
  jmethodID id = env->GetMethodID(activityClass, method.c_str(), signature.c_str());
  if (!id) {
    // Taken before javaClassName, whose JNI calls may not run with an exception pending.
    const std::string thrown = takeJavaException(env);
    throw HostCallError("host activity " + javaClassName(env, activityClass) + " has no method " +
                        javaForm(method, args.size()) + " (" + thrown +
                        "); add it as a public void method with that many String parameters");
  }

  // The number of arguments is known only at run time, so they go in a jvalue array instead of C
  // varargs.
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    values[i].l = toJavaString(env, args[i]);
    if (!values[i].l)
      throw HostCallError("host method " + javaForm(method, args.size()) + " not called: argument " +
                          std::to_string(i + 1) + " could not be made (" + takeJavaException(env) + ")");
  }
  env->CallVoidMethodA(activity, id, values.data());
  if (const std::string thrown = takeJavaException(env); !thrown.empty())
    throw HostCallError("host method " + javaForm(method, args.size()) + " threw " + thrown);
}

// Returns a local reference that belongs to the caller's frame, so it must not be kept after
// call() ends.
jobject JniHostBackend::currentActivity(JNIEnv* env, const std::string& method) {
  jobject activity = env->CallStaticObjectMethod(bridgeClass_, currentActivity_);
  if (const std::string thrown = takeJavaException(env); !thrown.empty())
    throw HostCallError("host method " + method + " not called: GameBridge.currentActivity() threw " +
                        thrown);
  if (!activity)
    throw HostCallError("host method " + method +
                        " not called: there is no current activity (GameBridge.currentActivity() "
                        "returned null); the activity registers itself with "
                        "GameBridge.setCurrentActivity(this) when it is created");
  return activity;
}

}  // namespace android_bridge
