#include "android/jni/JniThreadEnv.h"

#include <string>

#include "engine/bridge/HostBridge.h"

namespace android_bridge {

namespace {

// Owns the attachment of one thread; its destructor runs when that thread ends.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

thread_local ThreadAttachment attachment;

// AttachCurrentThread takes JNIEnv** in the NDK's jni.h and void** in the JDK's; this
// converts to whichever the header declares.
struct EnvOut {
  JNIEnv** env;
  operator JNIEnv**() const { return env; }
  operator void**() const { return reinterpret_cast<void**>(env); }
};

}  // namespace

JNIEnv* envForThisThread(JavaVM* vm) {
  void* env = nullptr;
  const jint got = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (got == JNI_OK) return static_cast<JNIEnv*>(env);
  if (got != JNI_EDETACHED)
    throw engine::HostCallError("the Java VM refused this thread (GetEnv error " +
                                std::to_string(got) + "); it needs JNI 1.6 or later");
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("GameThread"), nullptr};
  JNIEnv* attached = nullptr;
  const jint rc = vm->AttachCurrentThread(EnvOut{&attached}, &args);
  if (rc != JNI_OK)
    throw engine::HostCallError("cannot attach the game thread to the Java VM (error " +
                                std::to_string(rc) + "); call the host from a thread that may run Java");
  attachment.vm = vm;
  return attached;
}

}  // namespace android_bridge
