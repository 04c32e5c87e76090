/*
 * Starts the Java VM on first use and keeps the outcome, a VM or an error text, in one
 * function-local static that the accessors read. A failed start is kept too and not tried again.
 */
#include "TestJvm.h"

#include <vector>

namespace {

struct Created {
  JavaVM* vm = nullptr;
  std::string error;
};

Created create() {
  Created out;
  // Needs a name of its own: the first option points into this string until JNI_CreateJavaVM
  // returns.
  std::string classPath = std::string("-Djava.class.path=") + TH_JNI_TEST_CLASSPATH;
  std::vector<JavaVMOption> options = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      // The test's signals stay the test's (ctest stops a hung run with them).
      {const_cast<char*>("-Xrs"), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
      {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = jint(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  const jint rc = JNI_CreateJavaVM(&out.vm, reinterpret_cast<void**>(&env), &args);
  if (rc != JNI_OK) {
    out.vm = nullptr;
    out.error = "JNI_CreateJavaVM failed with " + std::to_string(rc);
  }
  return out;
}

const Created& created() {
  static const Created c = create();
  return c;
}

}  // namespace

JavaVM* TestJvm::vm() { return created().vm; }

JNIEnv* TestJvm::env() {
  void* env = nullptr;
  // GetEnv fails on a thread that is not attached, so such a caller gets null too.
  if (!vm() || vm()->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

const std::string& TestJvm::error() { return created().error; }
