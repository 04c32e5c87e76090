#pragma once
// A frame of JNI local references, popped when the scope ends, also by an exception.
//
// The game thread is a native thread that never returns to Java, so local references it
// makes are never freed by the VM on its own: every JNI entry of the bridge opens a frame.
// Popping is allowed with a Java exception pending, so the frame may close on any path.
#include <jni.h>

namespace android_bridge {

class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
  ~LocalFrame() {
    if (pushed_) env_->PopLocalFrame(nullptr);
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  // False when the VM could not make room; an OutOfMemoryError is then pending.
  bool pushed() const { return pushed_; }

 private:
  JNIEnv* env_;
  bool pushed_;
};

}  // namespace android_bridge
