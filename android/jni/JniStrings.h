#pragma once
// Text across the Java boundary.
//
// The game's text is UTF-8; Java strings are UTF-16. The conversion is done here rather
// than with the JNI "UTF" calls, because those speak modified UTF-8 (characters outside the
// BMP as two 3-byte halves, NUL as two bytes): an emoji typed into a name would be mangled,
// and invalid input aborts the process on a phone with checked JNI.
//
// Bad input never fails: each ill-formed UTF-8 sequence (its maximal invalid part) becomes
// one U+FFFD, and so does each unpaired UTF-16 surrogate.
#include <jni.h>

#include <string>
#include <string_view>

namespace android_bridge {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// A new local reference to a Java string with the text of `utf8`; null, with a Java
// exception pending (OutOfMemoryError), only when the VM cannot allocate it.
jstring toJavaString(JNIEnv* env, std::string_view utf8);
// The text of `text` as UTF-8; a null reference reads as "".
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace android_bridge
