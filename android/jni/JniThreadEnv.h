#pragma once
// The JNI environment of the calling thread.
#include <jni.h>

namespace android_bridge {

// The JNIEnv of this thread, attaching the thread to `vm` on its first use when it is a
// native thread the VM does not know yet (a desktop game thread, a test's thread). A
// thread attached here is detached when it ends, so the VM must outlive it. Threads the
// VM started or already attached are used as they are and never detached here.
// Throws engine::HostCallError when the thread cannot be attached.
JNIEnv* envForThisThread(JavaVM* vm);

}  // namespace android_bridge
